// A finger on the board, on a phone: a tap is a left click, a finger held still (400 ms, with a buzz) a
// right click, and while the mark mode is on a tap is the click of its mark. What the game does with
// them is what the keys they stand for do: the canvas after the taps shows what korvel-headless shows
// after the cursor keys, Enter, F6 and F5.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';

import {canvasPicture, differences, headlessPicture, openBrowser} from './support.mjs';
import {cell, hold, key, openPhone, pagePoint, slide, tap, tapKeys, watchPresses} from './phone_support.mjs';

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

const Left = 0;
const Right = 1;
const Middle = 2;

// The mark mode switch: each tap moves it on (off, death, life, off).
const MarkSwitch = '#keypad .key.mark';

// Two fingers down on the board and lifted together: a pinch, no press.
async function twoFingers(page) {
  const [a, b] = [await pagePoint(page, cell(3, 3).x, cell(3, 3).y), await pagePoint(page, cell(6, 6).x, cell(6, 6).y)];
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{...a, id: 1}, {...b, id: 2}]});
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await cdp.detach();
  await page.waitForTimeout(600);
}

// What each finger stands for, as the press the page hands to the program.
const Fingers = [
  {name: 'a tap', act: (page) => tap(page, cell(0, 1)), presses: [Left]},
  {name: 'a finger held still', act: (page) => hold(page, cell(0, 1)), presses: [Right], buzzes: 1},
  {name: 'a finger lifted before the moment is up', act: (page) => hold(page, cell(0, 1), 150), presses: [Left]},
  {name: 'a finger that slides away', act: (page) => slide(page, cell(3, 3), 40, 0), presses: []},
  {name: 'a finger that slides a little', act: (page) => slide(page, cell(3, 3), 6, 4), presses: [Left]},
  {name: 'two fingers', act: twoFingers, presses: []},
  {name: 'a tap in the death mark mode', marks: 1, act: (page) => tap(page, cell(0, 1)), presses: [Right]},
  {name: 'a tap in the life mark mode', marks: 2, act: (page) => tap(page, cell(0, 1)), presses: [Middle]},
  {name: 'a tap with the mark mode switched off again', marks: 3, act: (page) => tap(page, cell(0, 1)),
   presses: [Left]},
  {name: 'a finger held still in the life mark mode', marks: 2, act: (page) => hold(page, cell(0, 1)),
   presses: [Right], buzzes: 1},
];

for (const finger of Fingers) {
  const stands = finger.presses.length ? ['a left click', 'a right click', 'a middle click'][finger.presses[0]] : 'no press';
  test(`${finger.name} is ${stands}`, async () => {
    const {context, page} = await openPhone(session);
    await page.evaluate(() => {
      window.buzzes = [];
      navigator.vibrate = (pattern) => window.buzzes.push(pattern) > 0;
    });
    for (let i = 0; i < (finger.marks || 0); ++i) await page.locator(MarkSwitch).tap();
    await watchPresses(page);
    await finger.act(page);
    assert.deepEqual(await page.evaluate(() => window.presses), finger.presses);
    const buzzes = await page.evaluate(() => window.buzzes);
    assert.equal(buzzes.length, finger.buzzes || 0, 'buzzes');
    if (buzzes.length) assert.ok(buzzes[0] > 0 && buzzes[0] <= 50, `a buzz of ${buzzes[0]} ms is not short`);
    await context.close();
  });
}

test('the mark mode is plain to see while it is on', async () => {
  const {context, page} = await openPhone(session);
  const look = () => page.evaluate((selector) => {
    const element = document.querySelector(selector);
    return {text: element.innerText.replace(/\s+/g, ' '), label: element.getAttribute('aria-label'),
            background: getComputedStyle(element).backgroundColor,
            bar: getComputedStyle(document.getElementById('keypad')).borderTopColor};
  }, MarkSwitch);
  const off = await look();
  assert.deepEqual(off.text, 'Taps step Mark: off');
  const seen = [];
  for (let i = 0; i < 3; ++i) {
    await page.locator(MarkSwitch).tap();
    seen.push(await look());
  }
  assert.deepEqual(seen.map(({text, label}) => [text, label]), [
    ['Taps mark death F6', 'Mark mode: taps mark death'],
    ['Taps mark life F5', 'Mark mode: taps mark life'],
    ['Taps step Mark: off', 'Mark mode: taps step'],
  ]);
  // In the colours of the game's marks: red for death, green for life.
  assert.deepEqual(seen.slice(0, 2).map(({background}) => background), ['rgb(170, 0, 0)', 'rgb(0, 170, 0)']);
  assert.ok(!['rgb(170, 0, 0)', 'rgb(0, 170, 0)'].includes(seen[2].background), 'still in a mark colour');
  assert.deepEqual(seen.map(({bar}) => bar), ['rgb(255, 85, 85)', 'rgb(85, 255, 85)', off.bar]);
  await context.close();
});

// The keys a tap sequence stands for on the fixed clock's maze at difficulty 0: the title's any-key
// prompts take a tap as a key (Enter), a tap on a cell brings the cursor there as the cursor keys
// would, and a tap on the cursor's own cell is Enter.
const Steps = {
  taps: [{x: 320, y: 175}, {x: 320, y: 175}, {x: 320, y: 175}, cell(0, 1), cell(0, 1), cell(1, 1), cell(1, 1)],
  script: 'Enter Enter Enter Right Enter Down Enter',
};

test('taps go through the title and move and step as the cursor keys and Enter do', async () => {
  const {context, page} = await openPhone(session);
  for (const point of Steps.taps.slice(0, 3)) await tap(page, point);
  let {count} = differences(await canvasPicture(page), await headlessPicture('Enter Enter Enter'));
  assert.equal(count, 0, 'the taps at the title page');
  for (const point of Steps.taps.slice(3)) await tap(page, point);
  ({count} = differences(await canvasPicture(page), await headlessPicture(Steps.script)));
  assert.equal(count, 0, 'the taps on the board');
  await context.close();
});

test('a long press marks death; the mark mode marks life and death with taps', async () => {
  const {context, page} = await openPhone(session);
  for (const point of Steps.taps) await tap(page, point);
  // The cursor is on (1, 1); (0, 2), (1, 0) and (2, 0) to (2, 2) are open. A finger held on (2, 2) is
  // PgDn and F6.
  await hold(page, cell(2, 2));
  let {count} = differences(await canvasPicture(page), await headlessPicture(`${Steps.script} PgDn F6`));
  assert.equal(count, 0, 'the long press');
  // The life mode's tap on (1, 0): Left, Home and F5; then the death mode's on (0, 2): Right, PgUp, F6
  // (the fewest cursor keys, straight ones first, as the game finds them).
  for (let i = 0; i < 2; ++i) await page.locator(MarkSwitch).tap();
  await tap(page, cell(1, 0));
  for (let i = 0; i < 2; ++i) await page.locator(MarkSwitch).tap();
  await tap(page, cell(0, 2));
  ({count} = differences(await canvasPicture(page),
                         await headlessPicture(`${Steps.script} PgDn F6 Left Home F5 Right PgUp F6`)));
  assert.equal(count, 0, 'the taps in the mark mode');
  await context.close();
});

test('a tap on a cell a long press marked death is refused, never a step onto it', async () => {
  const {context, page} = await openPhone(session);
  for (const point of Steps.taps.slice(0, 3)) await tap(page, point);
  // The held finger brings the cursor onto (0, 1) and marks it; the tap there steps nowhere.
  await hold(page, cell(0, 1));
  await tap(page, cell(0, 1));
  const {count} = differences(await canvasPicture(page), await headlessPicture('Enter Enter Enter Right F6'));
  assert.equal(count, 0);
  await context.close();
});

test('the on-screen keys and the board together: Enter on the keys steps where taps brought the cursor', async () => {
  const {context, page} = await openPhone(session);
  await tapKeys(page, ['Step, OK (Enter)', 'Step, OK (Enter)', 'Step, OK (Enter)']);
  await tap(page, cell(0, 1));
  await tapKeys(page, ['Step, OK (Enter)']);
  await tap(page, cell(1, 1));
  await key(page, 'Step, OK (Enter)').tap();
  const {count} = differences(await canvasPicture(page), await headlessPicture(Steps.script));
  assert.equal(count, 0);
  await context.close();
});
