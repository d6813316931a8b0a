// The page until the program shows its first picture: the game's name and how much of it has arrived,
// or, when it cannot start, what went wrong and what to do. The program's code (korvel.wasm) is asked
// for at once, beside korvel.js, and compiled while it arrives; the controls under the picture say they
// are not ready until the program runs (Import and Download until this tab holds the game's folder).
// This script is written into the head of index.html itself, ahead of the style sheets, so that the
// wasm's download, its compilation and the request for the game's folder start with the page's first
// bytes; what it says is put on the page once the page's body is there.
'use strict';
var Module = {korvel: {}};
Module.korvel.loading = (() => {
  const WasmBytes = Number('@KORVEL_WASM_BYTES@') || 0; // the size of korvel.wasm, from the build
  const Reload = 'Reload the page to try again.';
  let said = 'Loading the game';
  let failed = false;
  let shown = false;
  let letFolderGo = false; // the program cannot be running: another tab may have the folder
  let bodyReady = document.readyState !== 'loading';

  // The panel says what it has to say, once the body holds it.
  function render() {
    if (!bodyReady) return;
    const panel = document.getElementById('loading');
    const line = document.getElementById('loading-line');
    if (!panel || !line) return;
    panel.hidden = shown;
    panel.classList.toggle('failed', failed);
    line.textContent = said;
  }

  // What waits until the frame that shows the title page (or the failure) is painted: the tab's icon,
  // and what a later module asks for (the service worker's registration).
  const afterTitle = [];
  let titlePainted = false;
  function afterPaint(what) {
    requestAnimationFrame(() => setTimeout(what, 0));
  }
  function showIcon() {
    const icon = document.getElementById('icon');
    if (icon && icon.dataset.icon) icon.href = icon.dataset.icon;
  }

  // started: the program may be running (an error while it starts), and keeps the folder it may use.
  function fail(what, advice = Reload, started = false) {
    if (failed || shown) return;
    failed = true;
    said = `The game could not be loaded: ${what}. ${advice}`;
    render();
    letFolderGo = !started;
    if (letFolderGo) releaseFolder();
    afterPaint(showIcon);
  }
  function progress(bytes) {
    if (failed) return;
    const kB = (count) => Math.round(count / 1000);
    said =
      WasmBytes > 0
        ? `Loading the game: ${kB(Math.min(bytes, WasmBytes))} of ${kB(WasmBytes)} kB`
        : `Loading the game: ${kB(bytes)} kB`;
    render();
  }

  // The game's folder: one tab of the browser plays (lock.js), and asking at once saves the program the
  // browser's answer at its start. A page that cannot start lets the folder go to a tab that can.
  let releaseFolder = () => {};
  const folderGranted =
    navigator.locks && location.protocol !== 'file:'
      ? new Promise((granted) => {
          navigator.locks
            .request('korvel-folder', () => {
              granted();
              return new Promise((release) => {
                releaseFolder = release; // held for as long as the page lives, or until it fails to load
                if (letFolderGo) release();
              });
            })
            .catch(() => {});
        })
      : null;

  // The wasm, compiled as it arrives and counted on a copy of its stream (the response itself goes to
  // the compiler, which can then keep the compiled code with the cached file for the next visit).
  function fetchProgram() {
    return fetch('korvel.wasm').then(
      (response) => {
        if (!response.ok) throw new Error(`the server answered ${response.status} for korvel.wasm`);
        const reader = response.clone().body.getReader();
        let bytes = 0;
        const count = () =>
          reader.read().then(
            (part) => {
              if (part.done) return;
              bytes += part.value.byteLength;
              progress(bytes);
              count();
            },
            () => {},
          );
        count();
        return WebAssembly.compileStreaming(response);
      },
      () => {
        throw new Error('the network failed');
      },
    );
  }

  let compiled = null;
  if (location.protocol === 'file:') {
    fail(
      'a page opened from a file cannot load the game',
      'Serve its folder instead: scripts/setup.sh web, or any static web host.',
    );
  } else {
    progress(0);
    compiled = fetchProgram();
    compiled.catch((error) =>
      fail(error.message.startsWith('the ') ? error.message : `this browser cannot run it (${error.message})`),
    );
  }
  // korvel.js asks for its wasm here instead of fetching it again.
  Module.instantiateWasm = (imports, receive) => {
    if (compiled) {
      compiled
        .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
        .catch((error) => fail(`this browser cannot run it (${error.message})`));
    }
    return {};
  };
  // korvel.js itself missing, or the program stopping before its first picture.
  addEventListener(
    'error',
    (event) => {
      if (event.target && event.target.tagName === 'SCRIPT') {
        fail('the network failed');
      } else if (!shown) {
        fail(`it stopped while starting (${event.message})`, Reload, true);
      }
    },
    true,
  );

  // Each control: ready, or not and why.
  function ready(id, isReady, why) {
    const button = document.getElementById(id);
    if (!button) return;
    button.disabled = !isReady;
    button.title = isReady ? '' : why;
  }
  const loading = {
    // Called at the program's first picture and whenever this tab comes to hold the game's folder.
    update() {
      if (Module.korvel.page && Module.korvel.page.firstFrameMs !== null && !shown) {
        shown = true;
        render();
        afterPaint(() => {
          titlePainted = true;
          showIcon();
          afterTitle.splice(0).forEach((what) => what());
        });
      }
      const held = Module.korvel.lock && Module.korvel.lock.held;
      const files = shown && held;
      const why = shown
        ? 'Not while KORVEL plays in another tab of this browser'
        : 'Not ready: the game is still loading';
      ready('full-screen', shown, 'Not ready: the game is still loading');
      ready('import', files, why);
      ready('download', files, why);
      ready('replays', shown, 'Not ready: the game is still loading');
    },
    failed: () => failed,
    // Runs what once the title page is painted (at once if it has been).
    afterTitlePainted(what) {
      if (titlePainted) what();
      else afterTitle.push(what);
    },
    // Resolves when this tab holds the game's folder; null where the browser has no locks to share.
    folderGranted,
  };
  if (!bodyReady) {
    document.addEventListener('DOMContentLoaded', () => {
      bodyReady = true;
      render();
      loading.update();
    });
  }
  render();
  loading.update();
  return loading;
})();
