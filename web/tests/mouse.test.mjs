// The mouse and touch as on the desktop: the page reports where a button went down, in screen pixels,
// and the game reads the press as the keys it stands for; korvel-headless's click tokens are the same
// presses, so the canvas after a click shows what the runner shows after the token.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';

import {canvasPicture, canvasPoint, differences, headlessPicture, openBrowser, openGame, settle, ThroughTitle,
  typeKeys} from './support.mjs';

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

// The centre of a cell of the board in screen pixels.
const cell = (row, column) => ({x: 35 * column + 17, y: 26 * row + 13});

const Presses = [
  {name: 'a left click on a reachable cell moves there, a click on the cursor steps',
   presses: [['left', cell(1, 1)], ['left', cell(1, 1)]], script: 'click:52,39 click:52,39'},
  {name: 'a right click marks death, a middle click marks life',
   presses: [['right', cell(0, 1)], ['middle', cell(1, 0)]], script: 'rclick:52,13 mclick:17,39'},
  {name: 'a left click on a cell marked death is refused, never a step onto it',
   presses: [['right', cell(0, 1)], ['left', cell(0, 1)]], script: 'Right F6'},
  {name: 'a click at an any-key prompt is a key', presses: [['left', {x: 300, y: 200}]], script: 'click:300,200',
   title: true},
];

for (const press of Presses) {
  test(press.name, async () => {
      const {context, page} = await openGame(session);
    if (!press.title) await typeKeys(page, ThroughTitle.page);
    for (const [button, point] of press.presses) {
      const at = await canvasPoint(page, point.x, point.y);
      await page.mouse.click(at.x, at.y, {button});
      await settle(page);
    }
    const script = press.title ? press.script : `${ThroughTitle.script} ${press.script}`;
    const {count} = differences(await canvasPicture(page), await headlessPicture(script));
    assert.equal(count, 0);
    await context.close();
  });
}

test('the wheel changes layers, one step a notch however finely it is reported', async () => {
  // At "Play again?" after a layered game the wheel shows the layers below and above.
  const {context, page} = await openGame(session);
  await typeKeys(page, [...ThroughTitle.page, '9', 'F3', 'y']);
  const at = await canvasPoint(page, 200, 200);
  await page.mouse.move(at.x, at.y);
  for (const [steps, script] of [[[25, 25, 25, 25], 'wheel:down'], [[100, 100], 'wheel:down wheel:down wheel:down'],
                                 [[-40, -60], 'wheel:down wheel:down wheel:down wheel:up']]) {
    for (const step of steps) await page.mouse.wheel(0, step);  // 4 x 25 is a touchpad's notch
    await settle(page);
    const expected = await headlessPicture(`${ThroughTitle.script} 9 F3 y ${script}`);
    assert.equal(differences(await canvasPicture(page), expected).count, 0, script);
  }
  await context.close();
});

test('during a game the wheel brings the cursor where it turns, then changes layer', async () => {
  const {context, page} = await openGame(session);
  await typeKeys(page, ThroughTitle.page);
  // Over (1, 1), away from the cursor on the start cell: PgDn, then F8 (refused there: no link).
  const at = await canvasPoint(page, cell(1, 1).x, cell(1, 1).y);
  await page.mouse.move(at.x, at.y);
  await page.mouse.wheel(0, 100);
  await settle(page);
  const {count} = differences(await canvasPicture(page), await headlessPicture(`${ThroughTitle.script} PgDn F8`));
  assert.equal(count, 0);
  await context.close();
});

test('a tap on a touch screen is a left click', async () => {
  // A touch screen shows the on-screen keys; held upright it leaves the canvas the whole width.
  const context = await session.browser.newContext({viewport: {width: 1280, height: 1400}, timezoneId: 'UTC',
                                                    hasTouch: true});
  const {page} = await openGame(session, {context});
  const at = await canvasPoint(page, 300, 200);
  await page.touchscreen.tap(at.x, at.y);
  await settle(page);
  const {count} = differences(await canvasPicture(page), await headlessPicture('click:300,200'));
  assert.equal(count, 0);
  await context.close();
});

test('a press outside the picture is no press', async () => {
  const context = await session.browser.newContext({viewport: {width: 2000, height: 1000}, timezoneId: 'UTC'});
  const {page} = await openGame(session, {context});
  // The picture is letterboxed left and right: a click on the black bar leaves the title page as it is.
  await page.mouse.click(5, 300);
  await page.waitForTimeout(200);
  assert.equal(await page.evaluate(() => Module.korvel.page.events.length), 0);
  const {count} = differences(await canvasPicture(page), await headlessPicture(''));
  assert.equal(count, 0);
  await context.close();
});
