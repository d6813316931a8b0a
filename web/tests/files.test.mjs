// Score files in and out: Import puts a file from the computer into the game's folder (F9 merges a
// desktop-made one, a damaged or foreign one loads as the desktop loads it), Download gives the
// folder's files back byte for byte.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdir, readFile, rm, writeFile} from 'node:fs/promises';
import {join} from 'node:path';

import {canvasPicture, desktopScoreFile, differences, headlessPicture, LostGame, openBrowser, openGame,
  runHeadless, scoreContext, scratchFolder, typeKeys} from './support.mjs';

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

const Recorded = {page: [...LostGame.page, '"Hal"', 'Enter'], script: `${LostGame.script} "Hal" Enter`};

// Puts a file into the game's folder through the page's Import.
async function importFile(page, name, bytes) {
  await page.setInputFiles('#import-file', {name, mimeType: 'application/octet-stream', buffer: bytes});
  await page.waitForFunction((file) => Module.korvel.folder.names().includes(file), name);
}

test('an imported desktop file is merged by F9, and Download gives every file back byte for byte', async () => {
  const desktopFile = await desktopScoreFile(folder, `${LostGame.script} "Ann" Enter n Space`, 'desktop');
  const context = await scoreContext(session);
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

  // Leaving saves KORVEL.SCO; the folder's files are then offered in a list. The desktop game leaves
  // from a folder of its own: the one above holds the scores its run saved.
  await typeKeys(page, ['Escape', 'F3', 'y', 'n']);
  const left = join(folder, 'merge-left');
  await mkdir(left, {recursive: true});
  await writeFile(join(left, 'ANN01.SCO'), desktopFile);
  await runHeadless(`${script} Esc F3 y n`, {directory: left});
  const download = async (name) => {
    const waiting = page.waitForEvent('download');
    if (name) await page.click(`#files button:text-is("${name}")`); else await page.click('#download');
    const file = await waiting;
    return {name: file.suggestedFilename(), bytes: await readFile(await file.path())};
  };
  await page.click('#download');
  // F9 kept the table from before the merge beside the score file, as the desktop game does.
  assert.deepEqual(await page.$$eval('#files button', (items) => items.map((item) => item.textContent)),
                   ['ANN01.SCO', 'KORVEL.SCO', 'KORVEL.SCO.bak']);
  const ann = await download('ANN01.SCO');
  assert.equal(ann.name, 'ANN01.SCO');
  assert.deepEqual(ann.bytes, desktopFile, 'the imported file comes back as it went in');
  await page.click('#download');
  const korvel = await download('KORVEL.SCO');
  assert.deepEqual(korvel.bytes, await readFile(join(left, 'KORVEL.SCO')),
                   'the browser\'s score file is the desktop\'s, byte for byte');
  await page.click('#download');
  const backup = await download('KORVEL.SCO.bak');
  assert.deepEqual(backup.bytes, await readFile(join(left, 'KORVEL.SCO.bak')));
  await context.close();
});

test('damaged and foreign files load as the desktop loads them', async () => {
  const good = await desktopScoreFile(folder, `${LostGame.script} "Ann" Enter n Space`, 'damaged-source');
  const files = {
    'CUT.SCO': good.subarray(0, Math.floor(good.length / 2)),
    'JUNK.SCO': Buffer.from(good.toString('latin1').replace(/0/g, 'x\u00ff"'), 'latin1'),
    'PICTURE.SCO': Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 0x49, 0x48, 0x44, 0x52]),
    'EMPTY.SCO': Buffer.alloc(0),
  };
  for (const [name, bytes] of Object.entries(files)) {
    const context = await scoreContext(session);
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
