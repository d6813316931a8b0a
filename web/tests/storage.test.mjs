// Score files outlive the tab: a reload or a closed tab saves as a closed window does, and the file is
// the desktop's byte for byte; storage that refuses the save gives the failed-save message and the
// game goes on; a second tab of the game waits for the first.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdir, rm} from 'node:fs/promises';
import {join} from 'node:path';

import {canvasPicture, desktopScoreFile, differences, headlessPicture, LostGame, openBrowser, openGame,
  scoreContext, scratchFolder, settle, ThroughTitle, typeKeys, waitForFrame} from './support.mjs';

let session;
let folder;
before(async () => {
  session = await openBrowser();
  folder = await scratchFolder();
});
after(async () => {
  await session.close();
  await rm(folder, {recursive: true, force: true});
});

const ScoreItem = 'korvel:/korvel/KORVEL.SCO';

// The bytes of a file as the page's storage holds it (null when it holds none).
async function storedFile(page, item = ScoreItem) {
  const text = await page.evaluate((key) => localStorage.getItem(key), item);
  return text === null ? null : Buffer.from(text, 'latin1');
}

// The lost game's entry, then leaving at "Play again?" as the desktop game is left: N and a key.
const Recorded = {page: [...LostGame.page, '"Hal"', 'Enter'], script: `${LostGame.script} "Hal" Enter`};

test('a reload saves the scores, and the page finds them again', async () => {
  const expected = await desktopScoreFile(folder, `${Recorded.script} n Space`, 'reload');
  const context = await scoreContext(session);
  const {page} = await openGame(session, {context});
  await typeKeys(page, Recorded.page);
  assert.deepEqual(await storedFile(page), expected, 'the game is saved as soon as it is recorded');
  await page.reload();
  await waitForFrame(page);
  assert.deepEqual(await storedFile(page), expected);
  // The next run of the program loads them: the score screen opens on them.
  await typeKeys(page, [...ThroughTitle.page, 'F4']);
  const directory = join(folder, 'reload');
  const {count} = differences(await canvasPicture(page), await headlessPicture(`${ThroughTitle.script} F4`, {directory}));
  assert.equal(count, 0);
  await context.close();
});

test('a reload at the name prompt keeps the entry with the name typed so far', async () => {
  const expected = await desktopScoreFile(folder, `${LostGame.script} "Ha" close`, 'name-prompt');
  const context = await scoreContext(session);
  const {page} = await openGame(session, {context});
  await typeKeys(page, [...LostGame.page, '"Ha"']);
  await page.reload();
  await waitForFrame(page);
  assert.deepEqual(await storedFile(page), expected);
  // With nothing typed the entry takes the game's own name for a player: a page has no account.
  await typeKeys(page, LostGame.page);
  await page.reload();
  await waitForFrame(page);
  assert.match((await storedFile(page)).toString('latin1'), /^"Player",0,1,"01-01-2000"\r$/m);
  await context.close();
});

test('closing the tab saves the scores', async () => {
  const expected = await desktopScoreFile(folder, `${Recorded.script} n Space`, 'close');
  const context = await scoreContext(session);
  const {page} = await openGame(session, {context});
  await typeKeys(page, Recorded.page);
  // With its unload handlers run, the close is not waited for: the next tab opens once it is gone.
  const gone = new Promise((resolve) => page.once('close', resolve));
  await page.close({runBeforeUnload: true});
  await gone;
  const {page: next} = await openGame(session, {context});
  assert.deepEqual(await storedFile(next), expected);
  await context.close();
});

// Takes the tab out of sight (or back) as the browser does when another tab or app comes to the front;
// resolves with the stored score file as the next task of the page finds it.
async function setHidden(page, hidden) {
  const text = await page.evaluate(async ([item, state]) => {
    Object.defineProperty(document, 'visibilityState', {value: state, configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
    await new Promise((resolve) => setTimeout(resolve, 0));
    return localStorage.getItem(item);
  }, [ScoreItem, hidden ? 'hidden' : 'visible']);
  return text === null ? null : Buffer.from(text, 'latin1');
}

test('a tab going out of sight saves the scores at once, the game being named too, and play goes on', async () => {
  const named = await desktopScoreFile(folder, `${LostGame.script} "Ha" close`, 'hidden-naming');
  const recorded = await desktopScoreFile(folder, `${Recorded.script} n Space`, 'hidden-recorded');
  const context = await scoreContext(session);
  const {page} = await openGame(session, {context});
  // Before the score file is loaded there is nothing to save: no empty table is written.
  assert.equal(await setHidden(page, true), null);
  await setHidden(page, false);
  await typeKeys(page, [...LostGame.page, '"Ha"']);
  assert.equal(await storedFile(page), null, 'the game being named is in memory alone');
  assert.deepEqual(await setHidden(page, true), named);
  await setHidden(page, false);
  // The game goes on where it was: the entry is made once, under the whole name.
  await typeKeys(page, ['l', 'Enter']);
  assert.deepEqual(await storedFile(page), recorded);
  const {count} = differences(await canvasPicture(page), await headlessPicture(Recorded.script));
  assert.equal(count, 0);
  await context.close();
});

// Makes every write to the page's storage fail while the tab's session says "refuse".
async function refuseStorage(context) {
  await context.addInitScript(() => {
    if (sessionStorage.getItem('refuse') !== 'yes') return;
    Storage.prototype.setItem = function refuse() {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    };
  });
}

test('a save the browser refuses says so as the desktop does, and the game goes on', async () => {
  const context = await scoreContext(session);
  await refuseStorage(context);
  const {page} = await openGame(session, {context});
  await page.evaluate(() => sessionStorage.setItem('refuse', 'yes'));
  await page.reload();
  await waitForFrame(page);
  await typeKeys(page, [...Recorded.page, 'n', 'Space']);
  // The desktop game when its score file cannot be written: here a folder stands in its place.
  const directory = join(folder, 'refused');
  await mkdir(join(directory, 'KORVEL.SCO'), {recursive: true});
  const script = `${Recorded.script} n Space`;
  const {count} = differences(await canvasPicture(page), await headlessPicture(script, {directory}));
  assert.equal(count, 0, 'the canvas does not show the failed save as the desktop does');
  assert.deepEqual(await page.evaluate(() => Module.korvel.folder.names()), [], 'a refused file is no file');
  // A key, and the farewell follows.
  await typeKeys(page, ['Space']);
  const farewell = await canvasPicture(page);
  const expected = await headlessPicture(`${script} Space`, {directory, atEnd: true});
  assert.equal(differences(farewell.subarray(0, 640 * 14 * 22 * 3), expected.subarray(0, 640 * 14 * 22 * 3)).count, 0);
  await context.close();
});

test('a refused save keeps the file saved before, in the storage and in the folder', async () => {
  const context = await scoreContext(session);
  await refuseStorage(context);
  const {page} = await openGame(session, {context});
  await typeKeys(page, Recorded.page);
  await page.reload();
  await waitForFrame(page);
  const first = await storedFile(page);
  assert.notEqual(first, null);
  await page.evaluate(() => sessionStorage.setItem('refuse', 'yes'));
  await page.reload();
  await waitForFrame(page);
  await typeKeys(page, [...Recorded.page, 'n', 'Space']);
  assert.deepEqual(await storedFile(page), first);
  assert.deepEqual(Buffer.from(await page.evaluate(() => Array.from(Module.korvel.folder.read('KORVEL.SCO')))), first);
  await context.close();
});

test('a second tab of the game waits for the first one and starts when it closes', async () => {
  const context = await scoreContext(session);
  const {page: first} = await openGame(session, {context});
  const second = await context.newPage();
  await second.clock.setFixedTime(new Date('2000-01-01T12:00:00.003Z'));
  await second.goto(session.url);
  await second.waitForFunction(() => Module.korvel.page.firstFrameMs !== null);
  await second.waitForTimeout(500);
  assert.equal(await second.evaluate(() => Module.korvel.lock.held), false);
  // Its canvas shows the text screen's two lines (rows 12 and 14), not the game; keys change nothing.
  const before = await canvasPicture(second);
  const rowsWithText = new Set();
  for (let i = 0; i < before.length; i += 3) {
    if (before[i] || before[i + 1] || before[i + 2]) rowsWithText.add(Math.floor(i / 3 / 640 / 14) + 1);
  }
  assert.deepEqual([...rowsWithText].sort((a, b) => a - b), [12, 14]);
  await second.keyboard.press('Space');
  await second.waitForTimeout(200);
  assert.equal(differences(await canvasPicture(second), before).count, 0);
  // The first tab goes: the second one starts with the title page.
  await first.close({runBeforeUnload: true});
  await second.waitForFunction(() => Module.korvel.lock.held);
  await settle(second);
  assert.equal(differences(await canvasPicture(second), await headlessPicture('')).count, 0);
  await context.close();
});
