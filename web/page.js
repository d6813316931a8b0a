// The page around the program: the canvas and its size in device pixels, keys and clicks collected
// for the program, the full screen, and the page's closing. The program takes what happens here from
// Module.korvel.page.events when it reads keys; a wait of the program is a promise that the next event
// (or its timer) resolves, so nothing calls into the program while it is suspended.
'use strict';
Module.korvel.define('page', ['loading', 'protocol', 'sound'], (loading, protocol, sound) => {
  const PageEvent = protocol.Event; // page_protocol.h's names
  const PageButton = protocol.Button;
  const canvas = document.getElementById('screen');
  let context = null;
  let wake = null;

  // Keys the game reads by their code: the browser's own use of them (help, find, reload, caret
  // browsing, the menu, full screen, developer tools, going back, moving the focus) is kept from it.
  const gameCodes = new Set(protocol.KeptCodes);

  const page = {
    events: [],
    width: 0, // the canvas's box in device pixels
    height: 0,
    firstFrameMs: null, // performance.now() when the first picture was put on the canvas
    lastFrameMs: null,
    waitingForKey: false, // the program waits for a key now (not for a tune to end)
    gameInProgress: false, // the program waits for a turn's key: a digit would end the game
    cursor: {row: 0, column: 0}, // the cursor's cell at the last turn

    // Resolves at the next event or after the given time.
    wait(seconds, forKey) {
      if (page.events.length > 0) return Promise.resolve();
      page.waitingForKey = forKey;
      return new Promise((resolve) => {
        const timer = setTimeout(finish, Math.max(0, seconds * 1000));
        function finish() {
          clearTimeout(timer);
          wake = null;
          page.waitingForKey = false;
          resolve();
        }
        wake = finish;
      });
    },
    // Ends a wait without an event (the folder came free, say).
    nudge() {
      if (wake) wake();
    },
    push(event) {
      page.events.push(event);
      page.nudge();
    },
    saving: null, // the answer to the save request the program is handling
    // Asks the program to save the scores now, between two of its steps; resolves with 'saved',
    // 'failed' or 'none' (nothing to save yet or any more, or no program to answer within the patience).
    save(patienceMs = 2000) {
      return new Promise((resolve) => {
        const timer = setTimeout(() => resolve('none'), patienceMs);
        page.push({
          kind: PageEvent.Save,
          done(outcome) {
            clearTimeout(timer);
            resolve(outcome);
          },
        });
      });
    },
    // Puts rows fromRow up to toRow of the picture on the canvas; the program draws the whole picture
    // whenever the canvas has a new size.
    show(pixels, x, y, width, height, fromRow, toRow, canvasWidth, canvasHeight) {
      if (canvas.width !== canvasWidth || canvas.height !== canvasHeight || !context) {
        canvas.width = canvasWidth;
        canvas.height = canvasHeight;
        context = canvas.getContext('2d', {alpha: false});
      }
      context.putImageData(new ImageData(pixels, width, height), x, y, 0, fromRow, width, toRow - fromRow);
      page.lastFrameMs = performance.now();
      if (page.firstFrameMs === null) {
        page.firstFrameMs = page.lastFrameMs;
        loading.update(); // the loading line goes
      }
    },
    // What goes full screen: the picture, or what a later module (the on-screen keys) says.
    fullScreenElement: () => canvas,
    toggleFullScreen() {
      if (document.fullscreenElement) {
        document.exitFullscreen().catch(() => {});
      } else if (canvas.requestFullscreen) {
        page
          .fullScreenElement()
          .requestFullscreen({navigationUI: 'hide'})
          .catch(() => {});
      }
    },
  };

  // The canvas's box in device pixels. The observer's own count of them is exact where the box sits
  // between two device pixels; an emulated density it does not know of is taken from the ratio.
  // announce: tell the program, which draws the whole picture anew at the new size.
  function measure(entry, announce = true) {
    const box = entry ? entry.contentRect : canvas.getBoundingClientRect();
    let width = Math.round(box.width * devicePixelRatio);
    let height = Math.round(box.height * devicePixelRatio);
    const exact = entry && entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
    if (exact && Math.abs(exact.inlineSize - width) <= 1 && Math.abs(exact.blockSize - height) <= 1) {
      width = exact.inlineSize;
      height = exact.blockSize;
    }
    if (width === page.width && height === page.height) return;
    page.width = width;
    page.height = height;
    if (announce) page.push({kind: PageEvent.Repaint});
  }
  // The program has drawn nothing yet: its first picture takes this size, and a repaint on top of it
  // would draw the same picture twice before the first is painted.
  measure(null, false);
  const observer = new ResizeObserver((entries) => measure(entries[entries.length - 1]));
  observer.observe(canvas);
  // Zooming changes the density without changing the box.
  (function watchDensity() {
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener(
      'change',
      () => {
        measure(null);
        watchDensity();
      },
      {once: true},
    );
  })();

  // The first key or click lets the page play sound.
  function gesture() {
    sound.allow();
  }

  document.addEventListener('keydown', (event) => {
    const typed = event.key.length === 1 || (event.key.length === 2 && event.key.codePointAt(0) > 0xffff);
    const shortcut = (event.ctrlKey || event.metaKey) && !event.getModifierState('AltGraph');
    if (gameCodes.has(event.code) || (typed && !shortcut)) event.preventDefault();
    page.push({
      kind: PageEvent.Key,
      code: event.code,
      key: event.key,
      ctrl: event.ctrlKey,
      alt: event.altKey,
      shift: event.shiftKey,
      meta: event.metaKey,
      altGraph: event.getModifierState('AltGraph'),
    });
    gesture();
  });

  // Canvas pixels of a pointer event: the backend turns them into screen pixels.
  function press(event, button) {
    const box = canvas.getBoundingClientRect();
    if (box.width <= 0 || box.height <= 0) return;
    page.push({
      kind: PageEvent.Press,
      x: Math.floor(((event.clientX - box.left) * page.width) / box.width),
      y: Math.floor(((event.clientY - box.top) * page.height) / box.height),
      button,
      shift: event.shiftKey,
    });
  }
  const buttons = {0: PageButton.Left, 1: PageButton.Middle, 2: PageButton.Right}; // the browser's numbers
  page.press = press; // a finger's taps and long presses are touch.js's
  canvas.addEventListener('pointerdown', (event) => {
    canvas.focus({preventScroll: true});
    gesture();
    if (event.pointerType === 'mouse') {
      if (event.button in buttons) press(event, buttons[event.button]);
      event.preventDefault();
    }
  });
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  // A canvas whose pixels the browser dropped (its graphics memory was reset) is painted anew.
  canvas.addEventListener('contextrestored', () => page.push({kind: PageEvent.Repaint}));
  // One wheel notch is one step, however finely a touchpad reports it.
  let wheelTravel = 0;
  canvas.addEventListener(
    'wheel',
    (event) => {
      event.preventDefault();
      wheelTravel += event.deltaY * (event.deltaMode === 1 ? 40 : event.deltaMode === 2 ? 800 : 1);
      while (Math.abs(wheelTravel) >= 100) {
        press(event, wheelTravel < 0 ? PageButton.WheelUp : PageButton.WheelDown);
        wheelTravel -= Math.sign(wheelTravel) * 100;
      }
    },
    {passive: false},
  );

  // Closing or reloading the tab is closing the window: the game saves, then the page may go.
  addEventListener('pagehide', () => page.push({kind: PageEvent.Closing}));
  // A hidden tab may be discarded (phones do) or its renderer may crash without a pagehide: the scores
  // are saved as the tab goes out of sight. The program answers within this event's task: the wait it
  // is in ends at once, and the save is done before the browser moves on.
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') page.save();
  });
  // A page brought back from the back/forward cache has ended its run: it starts afresh.
  addEventListener('pageshow', (event) => {
    if (event.persisted) location.reload();
  });
  canvas.focus({preventScroll: true});
  return page;
});
