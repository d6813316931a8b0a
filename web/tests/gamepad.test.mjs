// The gamepad on the page, through a scripted navigator.getGamepads: every button and direction does
// what the key it stands for does (the canvas shows what korvel-headless shows for those keys), A and B
// answer the yes-or-no questions, a held direction repeats, and a pad may go and come back.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';

import {canvasPicture, differences, headlessPicture, openBrowser, openGame, settle, typeKeys} from './support.mjs';

let session;
before(async () => {
  session = await openBrowser();
});
after(async () => {
  await session.close();
});

// One standard pad the test holds the buttons and the stick of; the browser hears of it as connected.
async function withPad(context) {
  await context.addInitScript(() => {
    const pad = {
      id: 'test pad',
      index: 0,
      connected: true,
      mapping: 'standard',
      timestamp: 0,
      axes: [0, 0, 0, 0],
      buttons: Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0})),
    };
    window.testPad = pad;
    Object.defineProperty(navigator, 'getGamepads', {value: () => [pad.connected ? pad : null]});
  });
}
async function plugIn(page) {
  await page.evaluate(() => {
    window.testPad.connected = true;
    dispatchEvent(new Event('gamepadconnected'));
  });
}
// Buttons by the standard mapping's numbers, or the stick as [x, y]; held for ms, then let go.
async function hold(page, what, ms = 120) {
  await page.evaluate((what) => {
    if (Array.isArray(what[0])) [window.testPad.axes[0], window.testPad.axes[1]] = what[0];
    else for (const b of what) Object.assign(window.testPad.buttons[b], {pressed: true, value: 1});
  }, what);
  await page.waitForTimeout(ms);
  await page.evaluate(() => {
    window.testPad.axes.fill(0);
    for (const button of window.testPad.buttons) Object.assign(button, {pressed: false, value: 0});
  });
  await page.waitForTimeout(80);
}
const A = 0,
  B = 1,
  X = 2,
  Y = 3,
  LB = 4,
  RB = 5,
  Back = 8,
  Start = 9,
  Up = 12,
  Down = 13,
  Left = 14;

// With the pad's buttons listed the line under the picture takes two rows: the window is that much
// taller, so that the canvas still holds the picture at twice its size.
const PadViewport = {width: 1280, height: 1008};

async function sameAs(page, script, what) {
  await settle(page);
  const {count, first} = differences(await canvasPicture(page), await headlessPicture(script));
  assert.equal(count, 0, `${what}: the canvas differs from the keys ${script} (first at ${JSON.stringify(first)})`);
}

test('each button and direction is the key it stands for, and A and B answer the questions', async () => {
  const context = await session.browser.newContext({viewport: PadViewport, timezoneId: 'UTC'});
  await withPad(context);
  const {page, errors} = await openGame(session, {context});
  const line = () => page.evaluate(() => document.getElementById('line').innerText.replace(/\s+/g, ' '));
  assert.ok((await line()).startsWith('Keys as on the PC'), await line());
  await plugIn(page);
  await page.waitForTimeout(50);
  assert.ok((await line()).startsWith('Gamepad: d-pad or stick moves, A Enter (yes), B Esc (no)'), await line());
  assert.ok(!(await line()).includes('Keys as on the PC'), await line());
  // Through the title pages with three different buttons: any of them goes on.
  for (const button of [A, Y, Back]) await hold(page, [button]);
  await sameAs(page, 'Enter F5 F4', 'the title pages');
  await hold(page, [Down]);
  await hold(page, [A]);
  await hold(page, [[1, 1]]);
  await hold(page, [X]);
  await sameAs(page, 'Enter F5 F4 Down Enter PgDn F6', 'a step, a diagonal of the stick and a death mark');
  await hold(page, [Y]);
  await hold(page, [A]);
  await hold(page, [Up, Left]);
  await hold(page, [[0, -1]]);
  await hold(page, [RB]);
  await hold(page, [LB]);
  const play = 'Enter F5 F4 Down Enter PgDn F6 F5 Enter Home Up F8 F7';
  await sameAs(page, play, "a life mark, a step, the d-pad's diagonal and the layer keys");
  await hold(page, [Start]);
  await sameAs(page, `${play} F1`, 'Start shows the help');
  await hold(page, [B]);
  await hold(page, [Back]);
  await sameAs(page, `${play} F1 Esc F4`, 'Back shows the scores');
  await hold(page, [B]);
  await typeKeys(page, ['F3']);
  await hold(page, [A]);
  await sameAs(page, `${play} F1 Esc F4 Esc F3 y`, 'A answers yes to "Are you sure?"');
  await hold(page, [B]);
  await settle(page);
  // The farewell, above the page's own offer to play again on row 23.
  const farewellRows = (picture) => {
    const top = Buffer.alloc(picture.length);
    picture.copy(top, 0, 0, 22 * 14 * 640 * 3);
    return top;
  };
  const farewell = await headlessPicture(`${play} F1 Esc F4 Esc F3 y n`, {atEnd: true});
  assert.equal(
    differences(farewellRows(await canvasPicture(page)), farewellRows(farewell)).count,
    0,
    'B answers no to "Play again?"',
  );
  assert.deepEqual(errors, []);
  await context.close();
});

test('a held direction repeats, and a pad that goes and comes back plays on', async () => {
  const context = await session.browser.newContext({viewport: PadViewport, timezoneId: 'UTC'});
  await withPad(context);
  const {page, errors} = await openGame(session, {context});
  const walk = [
    'Space',
    'Space',
    'Space',
    'ArrowRight',
    'Enter',
    'ArrowRight',
    'Enter',
    'ArrowRight',
    'Enter',
    'ArrowRight',
    'Enter',
  ];
  await typeKeys(page, walk);
  await plugIn(page);
  // Held for 1.3 s, left steps back over the four cells of the walk and on against the edge.
  await hold(page, [Left], 1300);
  const back = 'Space Space Space Right Enter Right Enter Right Enter Right Enter Left Left Left Left';
  await sameAs(page, back, 'a held direction');
  await page.evaluate(() => {
    window.testPad.connected = false;
  });
  await page.waitForTimeout(100);
  assert.ok(await page.evaluate(() => document.getElementById('pad-keys').hidden), "the pad's buttons still listed");
  await hold(page, [Down]);
  await sameAs(page, back, 'a pad gone');
  await plugIn(page);
  await hold(page, [Down]);
  await sameAs(page, `${back} Down`, 'the pad back');
  assert.deepEqual(errors, []);
  await context.close();
});
