// Typed text on a phone: while the game asks for a name or a file name, a text box beside the canvas
// has the focus (so that the phone's keyboard opens) and what is typed into it reaches the game as
// typed keys, Backspace and Enter included; a character the game refuses does not stay in the box.
// Phone keyboards type through input events, not key presses: insertText and a composition stand for
// them here.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';

import {canvasPicture, differences, headlessPicture, LostGame, openBrowser, settle, typeKeys} from './support.mjs';
import {key, openPhone, tapKeys} from './phone_support.mjs';

let session;
before(async () => {
  session = await openBrowser();
});
after(async () => {
  await session.close();
});

// The text box as the page shows it.
function textBox(page) {
  return page.evaluate(() => {
    const box = document.getElementById('typing-box');
    const {top, height, width} = box.getBoundingClientRect();
    return {
      shown: box.offsetParent !== null,
      focused: document.activeElement === box,
      value: box.value,
      top,
      height,
      width,
    };
  });
}

async function expectCanvas(page, script, what) {
  const {count} = differences(await canvasPicture(page), await headlessPicture(script));
  assert.equal(count, 0, `${what}: ${count} pixels differ from korvel-headless after ${script}`);
}

test('the name of a lost game goes in through the text box and is recorded', async () => {
  const {context, page} = await openPhone(session);
  assert.equal((await textBox(page)).shown, false, 'the box shows before the game asks for text');
  await typeKeys(page, LostGame.page);
  const asked = await textBox(page);
  assert.ok(asked.shown && asked.focused, `the box at the name prompt: ${JSON.stringify(asked)}`);
  assert.ok(asked.height >= 44 && asked.width >= 200, 'the box is too small for a thumb');
  // Right under the picture, where a phone's keyboard does not cover it.
  assert.ok(Math.abs(asked.top - (390 * 3) / 4) < 60, `the box is at ${asked.top}`);

  await page.keyboard.insertText('Hax');
  await settle(page);
  await page.keyboard.press('Backspace');
  await settle(page);
  await page.keyboard.insertText('l');
  await settle(page);
  assert.equal((await textBox(page)).value, 'Hal');
  await expectCanvas(page, `${LostGame.script} "Hal"`, 'the name as typed');
  await page.keyboard.press('Enter');
  await settle(page);
  const after = await textBox(page);
  assert.equal(after.shown, false, 'the box stays after the name');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
  // The score screen lists the entry under its name.
  await tapKeys(page, ['Yes (Y)', 'Scores (F4)']);
  await expectCanvas(page, `${LostGame.script} "Hal" Enter y F4`, 'the score screen');
  await context.close();
});

test('a refused character leaves the box, an empty line is asked again, Enter on the keys ends it', async () => {
  const {context, page} = await openPhone(session);
  await typeKeys(page, LostGame.page);
  // The name entry refuses a double quote: the box shows the line the game took.
  await page.keyboard.insertText('A"b');
  await settle(page);
  assert.equal((await textBox(page)).value, 'Ab');
  // Emptied with the box's own Backspace, then one more on the empty box: nothing left to take away.
  for (let i = 0; i < 3; ++i) {
    await page.keyboard.press('Backspace');
    await settle(page);
  }
  assert.equal((await textBox(page)).value, '');
  await key(page, 'Step, OK (Enter)').tap();
  await settle(page);
  const again = await textBox(page);
  assert.ok(again.shown && again.value === '', 'the name is not asked again');
  await page.keyboard.insertText('Bo');
  await key(page, 'Step, OK (Enter)').tap();
  await settle(page);
  await expectCanvas(page, `${LostGame.script} "Ab" Backspace Backspace Backspace Enter "Bo" Enter`, 'after the name');
  await context.close();
});

test("a phone keyboard's composed word reaches the game as its last text", async () => {
  const {context, page} = await openPhone(session);
  await typeKeys(page, LostGame.page);
  const cdp = await context.newCDPSession(page);
  // Word by word, as a keyboard with suggestions types: the word grows and is then put in whole.
  for (const text of ['H', 'Ha', 'Hak']) {
    await cdp.send('Input.imeSetComposition', {text, selectionStart: text.length, selectionEnd: text.length});
  }
  await cdp.send('Input.insertText', {text: 'Hal'});
  await settle(page);
  assert.equal((await textBox(page)).value, 'Hal');
  await expectCanvas(page, `${LostGame.script} "Hal"`, 'the composed name');
  await context.close();
});

test('the file names of F9 and F8 go in through the text box', async () => {
  const {context, page} = await openPhone(session);
  await typeKeys(page, [...LostGame.page, '"Hal"', 'Enter', 'y', 'F4']);
  let script = `${LostGame.script} "Hal" Enter y F4`;
  // F9 from a file that is not there merges nothing and shows the list again; F8 to a new file empties
  // the table and closes the screen.
  for (const [name, file, fKey] of [
    ['Merge a file (F9)', 'X.SCO', 'F9'],
    ['Other file (F8)', 'B.SCO', 'F8'],
  ]) {
    await tapKeys(page, [name]);
    assert.ok((await textBox(page)).focused, `no box for the file name of ${fKey}`);
    await page.keyboard.insertText(file);
    await page.keyboard.press('Enter');
    await settle(page);
    script = `${script} ${fKey} "${file}" Enter`;
  }
  await expectCanvas(page, script, 'after F9 and F8');
  assert.equal((await textBox(page)).shown, false);
  await context.close();
});

test('on a wide screen with a keyboard the game takes typed text as before, with no box', async () => {
  const {context, page} = await openPhone(session, {
    viewport: {width: 1280, height: 988},
    isMobile: false,
    hasTouch: false,
    deviceScaleFactor: 1,
  });
  await typeKeys(page, LostGame.page);
  assert.deepEqual(await textBox(page), {shown: false, focused: false, value: '', top: 0, height: 0, width: 0});
  await page.keyboard.type('Hal');
  await settle(page);
  await expectCanvas(page, `${LostGame.script} "Hal"`, 'the name typed on the keyboard');
  await context.close();
});

test("with the phone's keyboard open the question and the typed line stay readable", async () => {
  const {context, page} = await openPhone(session);
  await typeKeys(page, LostGame.page);
  // The keyboard takes the lower half of the screen.
  await page.setViewportSize({width: 390, height: 450});
  await settle(page);
  const shown = await page.evaluate(() => {
    const canvas = document.getElementById('screen').getBoundingClientRect();
    const box = document.getElementById('typing-box').getBoundingClientRect();
    return {canvas: {width: canvas.width, height: canvas.height}, box: {top: box.top, bottom: box.bottom}};
  });
  assert.ok(shown.canvas.width >= 389 && shown.canvas.height >= 290, `the picture is ${JSON.stringify(shown.canvas)}`);
  assert.ok(
    shown.box.top >= shown.canvas.height - 1 && shown.box.bottom <= 450,
    `the box is at ${JSON.stringify(shown.box)}`,
  );
  await page.keyboard.insertText('Hal');
  await settle(page);
  await expectCanvas(page, `${LostGame.script} "Hal"`, 'the name typed with the keyboard open');
  await context.close();
});
