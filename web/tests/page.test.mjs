// The page itself: four files and nothing else, the game's name and icon, the game letterboxed on
// black over the whole window, one quiet line under it.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';

import {openBrowser, openGame} from './support.mjs';

let session;
before(async () => {
  session = await openBrowser();
});
after(async () => {
  await session.close();
});

test("the page loads its four files and nothing else, with the game's name and icon", async () => {
  const context = await session.browser.newContext({viewport: {width: 1280, height: 988}, timezoneId: 'UTC'});
  const requested = [];
  // What the service worker (sw.js) fetches to keep the page offline is the phone checks' concern.
  context.on('request', (request) => {
    if (!request.serviceWorker()) requested.push(new URL(request.url()).pathname);
  });
  const {page, errors} = await openGame(session, {context});
  // The icon comes once the title page is painted.
  await page.waitForFunction(() => document.querySelector('link[rel="icon"]').href.startsWith('data:image/svg+xml,'));
  assert.deepEqual(requested.filter((path) => !path.startsWith('data:') && path !== '/sw.js').sort(), [
    '/',
    '/korvel.js',
    '/korvel.wasm',
    '/phone.css',
  ]);
  assert.equal(await page.title(), 'KORVEL');
  const icon = await page.evaluate(async () => {
    const link = document.querySelector('link[rel="icon"]');
    const image = new Image();
    image.src = link.href;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = 35;
    canvas.height = 26;
    const context2d = canvas.getContext('2d');
    context2d.drawImage(image, 0, 0, 35, 26);
    const [red, green, blue] = context2d.getImageData(17, 3, 1, 1).data;
    return {type: link.type, red, green, blue};
  });
  // The stepped-on death cell: its box is the dark red of a death the player walked into.
  assert.deepEqual(icon, {type: 'image/svg+xml', red: 0xaa, green: 0, blue: 0});
  assert.deepEqual(errors, []);
  await context.close();
});

test('the game fills the window, letterboxed on black, over one quiet line', async () => {
  const context = await session.browser.newContext({viewport: {width: 1600, height: 700}, timezoneId: 'UTC'});
  const {page} = await openGame(session, {context});
  const layout = await page.evaluate(() => {
    const canvas = document.getElementById('screen').getBoundingClientRect();
    const line = document.getElementById('line').getBoundingClientRect();
    const pixels = document.getElementById('screen').getContext('2d');
    const corner = Array.from(pixels.getImageData(2, 2, 1, 1).data);
    return {
      canvas: [canvas.left, canvas.top, canvas.width],
      line: [line.top, line.height, line.bottom],
      text: document.getElementById('line').textContent.replace(/\s+/g, ' '),
      corner,
      background: getComputedStyle(document.body).backgroundColor,
    };
  });
  assert.deepEqual(layout.canvas, [0, 0, 1600]);
  assert.ok(layout.line[1] < 30, 'the line under the picture is one line');
  assert.equal(layout.line[2], 700);
  assert.equal(layout.background, 'rgb(0, 0, 0)');
  assert.deepEqual(layout.corner, [0, 0, 0, 255], 'the bar beside the picture is black');
  for (const word of ['Keys as on the PC', 'Full screen', 'Import', 'Download'])
    assert.ok(layout.text.includes(word), word);
  await context.close();
});
