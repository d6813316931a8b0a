// What the phone checks share: a phone's tab (390 x 844 CSS pixels, touch, mobile), fingers on the
// canvas (taps, long presses, moves) at the centres of screen pixels, and the on-screen keys.
import assert from 'node:assert/strict';

import {canvasPicture, canvasPoint, differences, headlessPicture, openGame, settle} from './support.mjs';

// A phone held upright. Four device pixels to the CSS pixel put more than two on each screen pixel, so
// the centre of every screen pixel shows its own colour and the canvas compares exactly with
// korvel-headless (a phone's usual three would blend the pixels at every edge).
export const Phone = {
  viewport: {width: 390, height: 844},
  deviceScaleFactor: 4,
  isMobile: true,
  hasTouch: true,
  timezoneId: 'UTC',
};

// A phone's tab of the game, waiting at the title page; options are added to the phone's.
export async function openPhone(session, options = {}) {
  const context = await session.browser.newContext({...Phone, ...options});
  return openGame(session, {context});
}

export {canvasPoint as pagePoint};

// The centre of a cell of the board in screen pixels (cells are 35 x 26 from the top left).
export const cell = (row, column) => ({x: 35 * column + 17, y: 26 * row + 13});

// A finger through the browser's own touch input: down, held or moved, up.
async function finger(page, points, holdMs) {
  const cdp = await page.context().newCDPSession(page);
  const [first, ...rest] = points;
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [first]});
  if (holdMs > 0) await page.waitForTimeout(holdMs);
  for (const point of rest) await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: [point]});
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await cdp.detach();
}

// A tap on a screen pixel, then the program's answer.
export async function tap(page, point) {
  const at = await canvasPoint(page, point.x, point.y);
  await page.touchscreen.tap(at.x, at.y);
  await settle(page);
}

// A finger held still on a screen pixel for holdMs.
export async function hold(page, point, holdMs = 600) {
  const at = await canvasPoint(page, point.x, point.y);
  await finger(page, [at], holdMs);
  await settle(page);
}

// A finger that lands on a screen pixel and slides by (dx, dy) CSS pixels before it lifts.
export async function slide(page, point, dx, dy) {
  const at = await canvasPoint(page, point.x, point.y);
  const steps = [1, 2, 3, 4].map((i) => ({x: at.x + (dx * i) / 4, y: at.y + (dy * i) / 4}));
  await finger(page, [at, ...steps], 0);
  await settle(page);
}

// The on-screen key of that name (its label and key, as "Help (F1)"; a digit's is its own).
export function key(page, name) {
  return page.getByRole('button', {name, exact: true});
}

// Taps on-screen keys one after the other, then lets the program answer.
export async function tapKeys(page, names) {
  for (const name of names) {
    await key(page, name).first().tap();
    await settle(page);
  }
}

// Records the buttons of the presses the page hands on to the program: what a finger stood for.
export async function watchPresses(page) {
  await page.evaluate(() => {
    window.presses = [];
    const pass = Module.korvel.page.press;
    Module.korvel.page.press = (event, button) => {
      window.presses.push(button);
      pass(event, button);
    };
  });
}

// The on-screen keys through the title pages.
export const TitleTaps = ['Step, OK (Enter)', 'Step, OK (Enter)', 'Step, OK (Enter)'];

// Asserts that the canvas shows what korvel-headless shows after the script (the browser's title lines).
export async function sameAs(page, script, what) {
  const {count} = differences(await canvasPicture(page), await headlessPicture(script));
  assert.equal(count, 0, `${what}: ${count} pixels differ`);
}
