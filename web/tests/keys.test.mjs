// Keys reach the game as on the desktop, and the browser keeps none of the ones the game uses: F1 opens
// no help, F5 does not reload the page, Backspace does not go back. Alt+Enter is the full screen.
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

// Every key press as the window (the last to hear of it) sees it: whether the page took it from the browser.
async function watchKeys(context) {
  await context.addInitScript(() => {
    window.seenKeys = [];
    addEventListener('keydown', (event) => window.seenKeys.push([event.code, event.defaultPrevented]));
    window.pageLoads = (Number(sessionStorage.getItem('loads')) || 0) + 1;
    sessionStorage.setItem('loads', String(window.pageLoads));
  });
}

test('the keys the game uses are kept from the browser, and reach the game', async () => {
  const context = await session.browser.newContext({viewport: {width: 1280, height: 988}, timezoneId: 'UTC'});
  await watchKeys(context);
  const {page} = await openGame(session, {context});
  const keys = [
    'Space',
    'Space',
    'Space',
    'F1',
    'Escape',
    'F3',
    'n',
    'F5',
    'F6',
    'F7',
    'F10',
    'F11',
    'F12',
    'Control+F12',
    'Backspace',
    'Tab',
    'F2',
    'F8',
    'F9',
    'F4',
    'Escape',
  ];
  await typeKeys(page, keys);
  const seen = await page.evaluate(() => window.seenKeys);
  // Ctrl held down on its own is no key of the game's.
  const kept = seen.filter(([code, prevented]) => !prevented && !code.startsWith('Control')).map(([code]) => code);
  assert.deepEqual(kept, [], 'keys the browser was left to act on');
  assert.equal(await page.evaluate(() => window.pageLoads), 1, 'the page was loaded again');
  const script = 'Space Space Space F1 Esc F3 n F5 F6 F7 F10 F11 F12 CtrlF12 Backspace Tab F2 F8 F9 F4 Esc';
  const {count} = differences(await canvasPicture(page), await headlessPicture(script));
  assert.equal(count, 0, 'the canvas differs from the headless runner given the same keys');
  await context.close();
});

test('the keypad moves the cursor whatever NumLock says, and typed text arrives as typed', async () => {
  const {context, page} = await openGame(session);
  // Playwright's keypad keys type their digits, as with NumLock on.
  await typeKeys(page, [
    'Space',
    'Space',
    'Space',
    'Numpad6',
    'NumpadEnter',
    'Numpad2',
    'Enter',
    'Numpad3',
    'F4',
    'F8',
  ]);
  await page.keyboard.type('Hal é.SCO');
  await typeKeys(page, ['Enter']);
  const {count} = differences(
    await canvasPicture(page),
    await headlessPicture('Space Space Space Right Enter Down Enter PgDn F4 F8 "Hal \u00e9.SCO" Enter'),
  );
  assert.equal(count, 0);
  await context.close();
});

test('keys typed while the program is busy wait their turn', async () => {
  const {context, page} = await openGame(session);
  // All at once, with no pause for the program between them.
  await page.evaluate(() => {
    for (const [code, key] of [
      ['Space', ' '],
      ['Space', ' '],
      ['Space', ' '],
      ['Digit9', '9'],
      ['ArrowRight', 'ArrowRight'],
      ['Enter', 'Enter'],
      ['ArrowDown', 'ArrowDown'],
      ['Enter', 'Enter'],
    ]) {
      document.dispatchEvent(new KeyboardEvent('keydown', {code, key, bubbles: true, cancelable: true}));
    }
  });
  await settle(page);
  const {count} = differences(
    await canvasPicture(page),
    await headlessPicture('Space Space Space 9 Right Enter Down Enter'),
  );
  assert.equal(count, 0);
  await context.close();
});

test('Alt+Enter switches the full screen and never reaches the game', async () => {
  const {context, page} = await openGame(session);
  await typeKeys(page, ['Alt+Enter']);
  assert.equal(await page.evaluate(() => document.fullscreenElement && document.fullscreenElement.id), 'screen');
  const {count} = differences(await canvasPicture(page), await headlessPicture(''));
  assert.equal(count, 0, 'the title page went on');
  await typeKeys(page, ['Alt+Enter']);
  assert.equal(await page.evaluate(() => document.fullscreenElement), null);
  await context.close();
});
