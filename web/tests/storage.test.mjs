// Score files outlive the tab: a reload or a closed tab saves as a closed window does, and the file is
// the desktop's byte for byte; storage that refuses the save gives the failed-save message and the
// game goes on; a second tab of the game waits for the first. Files come in through Import (F9 merges
// a desktop-made one, a damaged one loads as the desktop loads it) and go out through Download.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdir, readFile, rm, writeFile} from 'node:fs/promises';
import {join} from 'node:path';

import {canvasPicture, differences, headlessPicture, LostGame, openBrowser, openGame, runHeadless, scratchFolder,
  settle, ThroughTitle, typeKeys, waitForFrame} from './support.mjs';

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

// KORVEL.SCO as the desktop build writes it after the keys of a script and leaving the game.
async function desktopScoreFile(script, name) {
  const directory = join(folder, name);
  await mkdir(directory, {recursive: true});
  await runHeadless(script, {directory});
  return readFile(join(directory, 'KORVEL.SCO'));
}

function newContext() {
  return session.browser.newContext({viewport: {width: 1280, height: 988}, timezoneId: 'UTC', acceptDownloads: true});
}

// The lost game's entry, then leaving at "Play again?" as the desktop game is left: N and a key.
const Recorded = {page: [...LostGame.page, '"Hal"', 'Enter'], script: `${LostGame.script} "Hal" Enter`};

test('a reload saves the scores, and the page finds them again', async () => {
  const expected = await desktopScoreFile(`${Recorded.script} n Space`, 'reload');
  const context = await newContext();
  const {page} = await openGame(session, {context});
  await typeKeys(page, Recorded.page);
  assert.equal(await storedFile(page), null, 'nothing is saved before the game ends');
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

test('closing the tab saves the scores', async () => {
  const expected = await desktopScoreFile(`${Recorded.script} n Space`, 'close');
  const context = await newContext();
  const {page} = await openGame(session, {context});
  await typeKeys(page, Recorded.page);
  await page.close({runBeforeUnload: true});
  const {page: next} = await openGame(session, {context});
  assert.deepEqual(await storedFile(next), expected);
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
  const context = await newContext();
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
  const context = await newContext();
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
  const context = await newContext();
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

// Puts a file into the game's folder through the page's Import.
async function importFile(page, name, bytes) {
  await page.setInputFiles('#import-file', {name, mimeType: 'application/octet-stream', buffer: bytes});
  await page.waitForFunction((file) => Module.korvel.folder.names().includes(file), name);
}

test('an imported desktop file is merged by F9, and Download gives every file back byte for byte', async () => {
  const desktopFile = await desktopScoreFile(`${LostGame.script} "Ann" Enter n Space`, 'desktop');
  const context = await newContext();
  const {page} = await openGame(session, {context});
  await importFile(page, 'ANN01.SCO', desktopFile);
  assert.match(await page.textContent('#status'), /ANN01\.SCO/);
  const keys = [...Recorded.page, 'y', 'F4', 'F9', '"ANN01.SCO"', 'Enter'];
  await typeKeys(page, keys);
  const directory = join(folder, 'merge');
  await mkdir(directory, {recursive: true});
  await writeFile(join(directory, 'ANN01.SCO'), desktopFile);
  const script = `${Recorded.script} y F4 F9 "ANN01.SCO" Enter`;
  const {count} = differences(await canvasPicture(page), await headlessPicture(script, {directory}));
  assert.equal(count, 0, 'the merged score screen differs from the desktop game\'s');

  // Leaving saves KORVEL.SCO; the folder then holds two files, offered in a list.
  await typeKeys(page, ['Escape', 'F3', 'y', 'n']);
  await runHeadless(`${script} Esc F3 y n`, {directory});
  const download = async (name) => {
    const waiting = page.waitForEvent('download');
    if (name) await page.click(`#files button:text-is("${name}")`); else await page.click('#download');
    const file = await waiting;
    return {name: file.suggestedFilename(), bytes: await readFile(await file.path())};
  };
  await page.click('#download');
  assert.deepEqual(await page.$$eval('#files button', (items) => items.map((item) => item.textContent)),
                   ['ANN01.SCO', 'KORVEL.SCO']);
  const ann = await download('ANN01.SCO');
  assert.equal(ann.name, 'ANN01.SCO');
  assert.deepEqual(ann.bytes, desktopFile, 'the imported file comes back as it went in');
  await page.click('#download');
  const korvel = await download('KORVEL.SCO');
  assert.deepEqual(korvel.bytes, await readFile(join(directory, 'KORVEL.SCO')),
                   'the browser\'s score file is the desktop\'s, byte for byte');
  await context.close();
});

test('damaged and foreign files load as the desktop loads them', async () => {
  const good = await desktopScoreFile(`${LostGame.script} "Ann" Enter n Space`, 'damaged-source');
  const files = {
    'CUT.SCO': good.subarray(0, Math.floor(good.length / 2)),
    'JUNK.SCO': Buffer.from(good.toString('latin1').replace(/0/g, 'x\u00ff"'), 'latin1'),
    'PICTURE.SCO': Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 0x49, 0x48, 0x44, 0x52]),
    'EMPTY.SCO': Buffer.alloc(0),
  };
  for (const [name, bytes] of Object.entries(files)) {
    const context = await newContext();
    const {page, errors} = await openGame(session, {context});
    await importFile(page, name, bytes);
    const keys = [...Recorded.page, 'y', 'F4', 'F9', `"${name}"`, 'Enter'];
    await typeKeys(page, keys);
    const directory = join(folder, `damaged-${name}`);
    await mkdir(directory, {recursive: true});
    await writeFile(join(directory, name), bytes);
    const script = `${Recorded.script} y F4 F9 "${name}" Enter`;
    const {count} = differences(await canvasPicture(page), await headlessPicture(script, {directory}));
    assert.equal(count, 0, `${name}: the score screen differs from the desktop game's`);
    assert.deepEqual(errors, [], name);
    await context.close();
  }
});
