// The on-screen keys: each one types exactly what its key on the keyboard types, they reach the game
// (F1 shows help, a digit starts a game at that difficulty, Y and N answer, the layer keys change
// layers), and they leave the focus where it was.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';

import {canvasPicture, differences, headlessPicture, openBrowser, settle} from './support.mjs';
import {key, openPhone, tapKeys} from './phone_support.mjs';

let session;
before(async () => {
  session = await openBrowser();
});
after(async () => {
  await session.close();
});

// Each on-screen key and the keyboard's key it stands for (playwright's name).
const Keys = [
  ['Help (F1)', 'F1'],
  ['Sound (F2)', 'F2'],
  ['Quit (F3)', 'F3'],
  ['Scores (F4)', 'F4'],
  ['Layer up (F7)', 'F7'],
  ['Layer down (F8)', 'F8'],
  ['Yes (Y)', 'y'],
  ['No (N)', 'n'],
  ['Back (Esc)', 'Escape'],
  ['Step, OK (Enter)', 'Enter'],
  ['Split by name (F6)', 'F6'],
  ['Other file (F8)', 'F8'],
  ['Merge a file (F9)', 'F9'],
  ['Delete all (F10)', 'F10'],
  ...[...'0123456789'].map((digit) => [`New game at difficulty ${digit}`, digit]),
];

test('each on-screen key types what its key on the keyboard types', async () => {
  const {context, page} = await openPhone(session);
  // What the page hands to the program, kept from it here.
  await page.evaluate(() => {
    window.typed = [];
    Module.korvel.page.push = (event) => window.typed.push(event);
  });
  const typed = async (act) => {
    await page.evaluate(() => {
      window.typed = [];
    });
    await act();
    return page.evaluate(() => window.typed);
  };
  for (const [name, keyboard] of Keys) {
    const fromScreen = await typed(() => key(page, name).tap());
    const fromKeyboard = await typed(() => page.keyboard.press(keyboard));
    assert.equal(fromScreen.length, 1, name);
    assert.deepEqual(fromScreen, fromKeyboard, name);
  }
  await context.close();
});

// Keys tapped on the screen one after the other, and what korvel-headless shows after the same keys.
const Steps = [
  {
    name: 'the title pages',
    taps: ['Step, OK (Enter)', 'Step, OK (Enter)', 'Step, OK (Enter)'],
    script: 'Enter Enter Enter',
  },
  {
    name: 'a digit, and Yes to its question: a new game at difficulty 8',
    taps: ['New game at difficulty 8', 'Yes'],
    script: '8',
  },
  {name: 'F1: the help', taps: ['Help (F1)'], script: 'F1'},
  {name: 'Esc: back to the game', taps: ['Back (Esc)'], script: 'Esc'},
  {name: 'F2: the sound off', taps: ['Sound (F2)'], script: 'F2'},
  {
    name: 'Enter, then F8: a step, and a layer down refused or taken',
    taps: ['Step, OK (Enter)', 'Layer down (F8)'],
    script: 'Enter F8',
  },
  {name: 'F7: a layer up refused or taken', taps: ['Layer up (F7)'], script: 'F7'},
  {name: 'F3: the question', taps: ['Quit (F3)'], script: 'F3'},
  {name: 'N: the game goes on', taps: ['No (N)'], script: 'n'},
  {name: 'F3 and Y: the game given up, the question of another', taps: ['Quit (F3)', 'Yes (Y)'], script: 'F3 y'},
];

test('the on-screen keys reach the game as its keys', async () => {
  const {context, page} = await openPhone(session);
  let script = '';
  for (const step of Steps) {
    await tapKeys(page, step.taps);
    script = `${script} ${step.script}`;
    const {count} = differences(await canvasPicture(page), await headlessPicture(script));
    assert.equal(count, 0, `after ${step.name}: ${count} pixels differ`);
  }
  await context.close();
});

test('the keys leave the focus on the game', async () => {
  const {context, page} = await openPhone(session);
  await page.locator('#screen').focus();
  await key(page, 'Step, OK (Enter)').tap();
  await page.locator('#keypad .key.mark').tap();
  await settle(page);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
  await context.close();
});
