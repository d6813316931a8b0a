// The board magnified on an upright phone: the Zoom key shows cells of at least 40 CSS pixels around
// the cursor, taps land on the cell under the finger with it on and with it off again, and the view
// follows the cursor. A wide screen with a mouse has no such key.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';

import {canvasPoint, openBrowser, openGame} from './support.mjs';
import {cell, openPhone, sameAs, tap, tapKeys, TitleTaps as Title} from './phone_support.mjs';

let session;
before(async () => {
  session = await openBrowser();
});
after(async () => {
  await session.close();
});

// A cell's size in CSS pixels as the finger meets it, and whether its centre lies in the canvas's own
// box (the part of the page the picture holds).
async function cellOnScreen(page, row, column) {
  const centre = await canvasPoint(page, cell(row, column).x, cell(row, column).y);
  const right = await canvasPoint(page, cell(row, column + 1).x, cell(row, column).y);
  const below = await canvasPoint(page, cell(row, column).x, cell(row + 1, column).y);
  const inView = await page.evaluate(
    ([x, y]) => {
      const canvas = document.getElementById('screen');
      return (
        x >= canvas.offsetLeft &&
        x <= canvas.offsetLeft + canvas.clientWidth &&
        y >= canvas.offsetTop &&
        y <= canvas.offsetTop + canvas.clientHeight &&
        document.elementFromPoint(x, y) === canvas
      );
    },
    [centre.x, centre.y],
  );
  return {width: right.x - centre.x, height: below.y - centre.y, inView};
}

test('with Zoom the cells are 40 px and more, taps land where the finger is, both ways round', async () => {
  const {context, page} = await openPhone(session);
  await tapKeys(page, Title);
  const plain = await cellOnScreen(page, 0, 0);
  assert.ok(plain.width < 40, `unzoomed cells are ${plain.width} px wide`);
  await tapKeys(page, ['Zoom']);
  assert.equal(await page.getAttribute('#zoom', 'aria-pressed'), 'true');
  const zoomed = await cellOnScreen(page, 0, 0);
  assert.ok(zoomed.width >= 40 && zoomed.height >= 40, `zoomed cells are ${zoomed.width} x ${zoomed.height}`);
  assert.ok(zoomed.inView, "the cursor's cell is out of view");
  // Zoomed: a tap moves the cursor, a tap on it steps, as the keys do.
  await tap(page, cell(0, 1));
  await tap(page, cell(0, 1));
  await sameAs(page, 'Enter Enter Enter Right Enter', 'zoomed taps');
  await tap(page, cell(1, 1));
  await tap(page, cell(1, 1));
  await sameAs(page, 'Enter Enter Enter Right Enter Down Enter', 'zoomed taps, the view following');
  assert.ok((await cellOnScreen(page, 1, 1)).inView);
  // And back: the picture whole again, the taps still on their cells.
  await tapKeys(page, ['Zoom']);
  assert.equal(await page.getAttribute('#zoom', 'aria-pressed'), 'false');
  assert.ok(Math.abs((await cellOnScreen(page, 0, 0)).width - plain.width) < 0.01);
  await tap(page, cell(2, 1));
  await sameAs(page, 'Enter Enter Enter Right Enter Down Enter Down', 'taps after the zoom');
  const layout = await page.evaluate(() => ({
    width: document.documentElement.scrollWidth,
    height: document.documentElement.scrollHeight,
  }));
  assert.deepEqual(layout, {width: 390, height: 844}, 'the page scrolls');
  await context.close();
});

test('a wide screen with a mouse and a phone held sideways have no Zoom key', async () => {
  const wide = await openGame(session, {viewport: {width: 1280, height: 800}});
  assert.equal(await wide.page.isVisible('#zoom'), false);
  await wide.context.close();
  const {context, page} = await openPhone(session, {viewport: {width: 844, height: 390}});
  assert.equal(await page.isVisible('#zoom'), false);
  await context.close();
});
