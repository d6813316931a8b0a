// The page's layout by screen: on a phone held upright the canvas takes the whole width at 4:3 with the
// on-screen keys below it, held sideways the keys sit beside it, and a wide screen with a mouse keeps
// the page exactly as it was. Where the keys show, a finger neither zooms nor scrolls the page.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';

import {canvasPicture, differences, headlessPicture, openBrowser, openGame} from './support.mjs';
import {Phone, pagePoint} from './phone_support.mjs';

let session;
before(async () => {
  session = await openBrowser();
});
after(async () => {
  await session.close();
});

// Where the page's parts are, in CSS pixels, and what the keys look like.
function layout(page) {
  return page.evaluate(() => {
    const box = (element) => {
      const {left, top, width, height} = element.getBoundingClientRect();
      return {left, top, width, height, right: left + width, bottom: top + height};
    };
    const canvas = document.getElementById('screen');
    const keypad = document.getElementById('keypad');
    return {
      canvas: box(canvas),
      canvasPixels: {width: canvas.width, height: canvas.height},
      keypadShown: getComputedStyle(keypad).display !== 'none',
      keypad: box(keypad),
      line: box(document.getElementById('line')),
      keys: [...keypad.querySelectorAll('.key')].map((key) => ({label: key.textContent, ...box(key)})),
      page: {
        width: innerWidth,
        height: innerHeight,
        scrollHeight: document.scrollingElement.scrollHeight,
        scrollWidth: document.scrollingElement.scrollWidth,
      },
    };
  });
}

const near = (actual, expected, what) => {
  assert.ok(Math.abs(actual - expected) <= 1, `${what}: ${actual}, not ${expected}`);
};

test('on a phone held upright the canvas takes the width at 4:3 and the keys sit below it', async () => {
  const {context, page, errors} = await openGame(session, {context: await session.browser.newContext(Phone)});
  const shown = await layout(page);
  near(shown.canvas.left, 0, 'canvas left');
  near(shown.canvas.top, 0, 'canvas top');
  near(shown.canvas.width, 390, 'canvas width');
  near(shown.canvas.height, (390 * 3) / 4, 'canvas height');
  // The canvas has a pixel for every device pixel of its box.
  assert.equal(shown.canvasPixels.width, 390 * Phone.deviceScaleFactor);
  assert.ok(shown.keypadShown, 'the on-screen keys are hidden');
  assert.ok(shown.keypad.top >= shown.canvas.bottom - 1, 'the keys are not below the picture');
  assert.deepEqual(shown.page, {width: 390, height: 844, scrollHeight: 844, scrollWidth: 390}, 'the page scrolls');
  for (const key of shown.keys) {
    assert.ok(key.width >= 44 && key.height >= 44, `${key.label} is ${key.width} x ${key.height}`);
    assert.ok(
      key.top >= shown.canvas.bottom - 1 && key.bottom <= 844 && key.left >= 0 && key.right <= 390,
      `${key.label} is off the screen`,
    );
    // Each key says what it does: a word, not only the key's name (the digits stand under their title).
    assert.match(key.label, /^[A-Z][a-z]|^[0-9]$/, `${key.label} says only its key`);
  }
  assert.equal(shown.keys.length, 4 + 3 + 4 + 10 + 4);
  const {count} = differences(await canvasPicture(page), await headlessPicture('', {notice: 'touch'}));
  assert.equal(count, 0, 'the title page differs from korvel-headless');
  assert.deepEqual(errors, []);
  await context.close();
});

test('held sideways the keys sit beside the picture, every one of them reachable', async () => {
  const {context, page} = await openGame(session, {
    context: await session.browser.newContext({...Phone, viewport: {width: 844, height: 390}}),
  });
  const shown = await layout(page);
  assert.ok(shown.keypadShown);
  near(shown.canvas.left, 0, 'canvas left');
  near(shown.canvas.width, (shown.canvas.height * 4) / 3, 'canvas width at 4:3');
  assert.ok(shown.keypad.left >= shown.canvas.right - 1, 'the keys are not beside the picture');
  assert.equal(shown.page.scrollHeight, 390, 'the page scrolls');
  // The panel scrolls by itself when the screen is short: the last key is in it, at full size.
  const last = await page.evaluate(() => {
    const keys = document.querySelectorAll('#keypad .key');
    keys[keys.length - 1].scrollIntoView();
    const {top, bottom, height} = keys[keys.length - 1].getBoundingClientRect();
    return {top, bottom, height, scrollY};
  });
  assert.ok(last.bottom <= 390 && last.height >= 44, JSON.stringify(last));
  assert.equal(last.scrollY, 0, 'the page itself scrolled');
  await context.close();
});

// The desktop's page: the canvas fills the window above the quiet line, with no keys.
const Unchanged = [
  {name: '1280 x 1024 with a mouse', options: {viewport: {width: 1280, height: 1024}}},
  {name: 'a square window with a mouse', options: {viewport: {width: 1400, height: 1400}}},
];
for (const {name, options} of Unchanged) {
  test(`a wide screen keeps the page as it was: ${name}`, async () => {
    const {context, page} = await openGame(session, {
      context: await session.browser.newContext({timezoneId: 'UTC', ...options}),
    });
    const shown = await layout(page);
    const {width, height} = options.viewport;
    assert.equal(shown.keypadShown, false);
    assert.deepEqual([shown.canvas.left, shown.canvas.top, shown.canvas.width], [0, 0, width]);
    near(shown.canvas.bottom, shown.line.top, 'the quiet line right under the canvas');
    near(shown.line.bottom, height, 'the quiet line at the bottom');
    assert.ok(shown.line.height < 30, 'the quiet line is one line');
    assert.equal(await page.evaluate(() => getComputedStyle(document.body).userSelect), 'auto');
    const {count} = differences(await canvasPicture(page), await headlessPicture(''));
    assert.equal(count, 0);
    await context.close();
  });
}

test('an upright window shows the keys below the picture, even with a mouse', async () => {
  const {context, page} = await openGame(session, {
    context: await session.browser.newContext({viewport: {width: 700, height: 1100}, timezoneId: 'UTC'}),
  });
  const shown = await layout(page);
  assert.ok(shown.keypadShown);
  near(shown.canvas.height, (700 * 3) / 4, 'canvas height');
  assert.ok(shown.keypad.top >= shown.canvas.bottom - 1);
  await context.close();
});

// Two fingers spread apart, a finger dragged up, a double tap: none of them changes the page's zoom or
// scroll position over the picture or over the keys, and a finger held down selects nothing and opens
// no menu. (Without the page's touch rules the same fingers zoom it: the check can see a zoom.)
test('a finger neither zooms, nor scrolls, nor selects, nor opens a menu', async () => {
  const {context, page} = await openGame(session, {context: await session.browser.newContext(Phone)});
  const cdp = await context.newCDPSession(page);
  const touch = (type, touchPoints = []) => cdp.send('Input.dispatchTouchEvent', {type, touchPoints});
  const spread = async ({x, y}) => {
    await touch('touchStart', [
      {x: x - 10, y, id: 1},
      {x: x + 10, y, id: 2},
    ]);
    for (let i = 1; i <= 10; ++i) {
      await touch('touchMove', [
        {x: x - 10 - 8 * i, y, id: 1},
        {x: x + 10 + 8 * i, y, id: 2},
      ]);
    }
    await touch('touchEnd');
    await page.waitForTimeout(200);
  };
  const view = () => page.evaluate(() => ({scale: visualViewport.scale, scrollY, pageTop: visualViewport.pageTop}));
  const key = await page.locator('#keypad .key').nth(5).boundingBox();
  const places = [await pagePoint(page, 320, 175), {x: key.x + key.width / 2, y: key.y + key.height / 2}];
  for (const {x, y} of places) {
    await spread({x, y});
    await touch('touchStart', [{x, y}]);
    for (let i = 1; i <= 10; ++i) await touch('touchMove', [{x, y: y - 20 * i}]);
    await touch('touchEnd');
    for (const holdMs of [0, 60, 900]) {
      // a double tap, then a finger held down
      await touch('touchStart', [{x, y}]);
      await page.waitForTimeout(holdMs);
      await touch('touchEnd');
    }
    await page.waitForTimeout(200);
    assert.deepEqual(await view(), {scale: 1, scrollY: 0, pageTop: 0});
  }
  assert.equal(await page.evaluate(() => getSelection().toString()), '');
  // A long press asks for the menu with a contextmenu event: over the picture and the keys it is refused.
  const menus = await page.evaluate(() =>
    ['#screen', '#keypad .key', '#keypad .title'].map((selector) => {
      const ask = new MouseEvent('contextmenu', {bubbles: true, cancelable: true});
      document.querySelector(selector).dispatchEvent(ask);
      return ask.defaultPrevented;
    }),
  );
  assert.deepEqual(menus, [true, true, true], 'a menu would open');

  await page.addStyleTag({content: 'body, #screen, #keypad, #keypad .key { touch-action: auto !important; }'});
  await spread(places[1]);
  assert.ok((await view()).scale > 1.2, 'two fingers zoom not even a page that lets them');
  await context.close();
});

test('on a phone the full screen takes the keys along with the picture', async () => {
  const {context, page} = await openGame(session, {context: await session.browser.newContext(Phone)});
  await page.locator('#full-screen').tap();
  await page.waitForFunction(() => document.fullscreenElement !== null);
  assert.equal(await page.evaluate(() => document.fullscreenElement === document.documentElement), true);
  assert.ok((await layout(page)).keypadShown);
  await context.close();
});
