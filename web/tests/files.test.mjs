// Score files in and out: Import puts a file from the computer into the game's folder (F9 merges a
// desktop-made one, a damaged or foreign one loads as the desktop loads it), Download gives the
// folder's files back byte for byte.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdir, readFile, rm, writeFile} from 'node:fs/promises';
import {join} from 'node:path';

import {canvasPicture, desktopScoreFile, differences, headlessPicture, LostGame, openBrowser, openGame,
  runHeadless, scoreContext, scratchFolder, ThroughTitle, typeKeys, waitForFrame} from './support.mjs';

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

// Puts a file into the game's folder through the page's Import; resolves with what the page said.
async function importFile(page, name, bytes) {
  await page.evaluate(() => { document.getElementById('status').textContent = ''; });
  await page.setInputFiles('#import-file', {name, mimeType: 'application/octet-stream', buffer: bytes});
  await page.waitForFunction(() => document.getElementById('status').textContent !== '');
  return page.textContent('#status');
}

// The bytes the page's storage holds for a file of the game's folder (null when none).
async function storedFile(page, name) {
  const text = await page.evaluate((item) => localStorage.getItem(item), `korvel:/korvel/${name}`);
  return text === null ? null : Buffer.from(text, 'latin1');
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

  // Leaving saves KORVEL.SCO; the folder's files are then offered in a list.
  await typeKeys(page, ['Escape', 'F3', 'y', 'n']);
  // The picture's run saved its recorded game already: the whole run starts again from the files before it.
  await rm(join(directory, 'KORVEL.SCO'), {force: true});
  await rm(join(directory, 'KORVEL.SCO.bak'), {force: true});
  await runHeadless(`${script} Esc F3 y n`, {directory});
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
  assert.deepEqual(korvel.bytes, await readFile(join(directory, 'KORVEL.SCO')),
                   'the browser\'s score file is the desktop\'s, byte for byte');
  await page.click('#download');
  const backup = await download('KORVEL.SCO.bak');
  assert.deepEqual(backup.bytes, await readFile(join(directory, 'KORVEL.SCO.bak')));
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

test('an import never replaces a file: KORVEL.SCO comes in beside the score file in use', async () => {
  const ann = await desktopScoreFile(folder, `${LostGame.script} "Ann" Enter n Space`, 'beside-ann');
  const hal = await desktopScoreFile(folder, `${Recorded.script} n Space`, 'beside-hal');
  const context = await scoreContext(session);
  const {page} = await openGame(session, {context});
  await typeKeys(page, Recorded.page);
  await page.reload();
  await waitForFrame(page);
  // At the title page, before the program has loaded the score file, and again during the game.
  assert.equal(await importFile(page, 'KORVEL.SCO', ann), 'KORVEL.SCO is in the game\'s folder as KORVEL1.SCO: ' +
               'name it at F8 or F9 on the score screen (F4).');
  await typeKeys(page, [...ThroughTitle.page, 'F4']);
  assert.match(await importFile(page, 'KORVEL.SCO', ann), /folder as KORVEL2\.SCO:/);
  assert.deepEqual(await storedFile(page, 'KORVEL.SCO'), hal, 'the score file in use is kept as it was');
  assert.deepEqual(await storedFile(page, 'KORVEL1.SCO'), ann);
  assert.deepEqual(await storedFile(page, 'KORVEL2.SCO'), ann);
  // The table shown is the one in use; F9 merges the import into it, as the desktop game does.
  const directory = join(folder, 'beside');
  await mkdir(directory, {recursive: true});
  await writeFile(join(directory, 'KORVEL.SCO'), hal);
  await writeFile(join(directory, 'KORVEL1.SCO'), ann);
  assert.equal(differences(await canvasPicture(page), await headlessPicture(`${ThroughTitle.script} F4`, {directory})).count, 0);
  await typeKeys(page, ['F9', '"KORVEL1.SCO"', 'Enter']);
  const script = `${ThroughTitle.script} F4 F9 "KORVEL1.SCO" Enter`;
  assert.equal(differences(await canvasPicture(page), await headlessPicture(script, {directory})).count, 0);
  await context.close();
});

test('imports take names the game can type, each its own, and F8 or F9 reach them as on the desktop', async () => {
  const files = {};
  for (const player of ['Ann', 'Bob', 'Cy']) {
    files[player] = await desktopScoreFile(folder, `${LostGame.script} "${player}" Enter n Space`, `names-${player}`);
  }
  const context = await scoreContext(session);
  // A lock file an older page imported stays in the storage, but out of the folder.
  await context.addInitScript(() => localStorage.setItem('korvel:/korvel/KORVEL.SCO.lock', ''));
  const {page} = await openGame(session, {context});
  // Given name, file, the name it is stored as (or why it is refused).
  const imports = [
    ['\u00e91.SCO', 'Ann', '\u00e91.SCO'],
    ['\u00e81.SCO', 'Bob', '\u00e81.SCO'],
    ['ABCDEFGHIJKLMNOPQRSTUVWXYZ.SCO', 'Cy', 'ABCDEFGHIJKLMNOP.SCO'],
    ['\u00e9\u20ac.SCO', 'Ann', '\u00e9.SCO'],          // the euro sign is not in the code page
    ['\u00e9\u20ac\u20ac.SCO', 'Bob', '\u00e92.SCO'],     // \u00e9.SCO and \u00e91.SCO are taken
    ['\u20ac.SCO', 'Cy', 'IMPORT.SCO'],
    ['../x.SCO', 'Ann', 'x.SCO'],
    ['.KORVEL.SCO.a1B2c3', 'Ann', 'KORVEL.SCO.a1B2c3'],   // never one of the game's temporaries
    ['A LONG NAME, WITH A COMMA.SCO', 'Ann', 'A LONG NAME, W.SCO'],  // typed in quotes
    ['KORVEL.SCO.lock', 'Ann', {refused: 'KORVEL.SCO.lock is the game\'s lock, not a score file'}],
    ['korvel.sco.LOCK', 'Ann', {refused: 'KORVEL.SCO.lock is the game\'s lock, not a score file'}],
  ];
  for (const [name, player, stored] of imports) {
    const said = await importFile(page, name, files[player]);
    if (stored.refused) {
      assert.match(said, new RegExp(`was not imported: ${stored.refused}\\.$`), name);
    } else {
      // The name it is stored as is said, and no folder.
      const named = said.startsWith(`${stored} is in the game's folder:`) || said.includes(`folder as ${stored}:`);
      assert.ok(named && !said.includes('/'), `${name}: ${said}`);
      assert.deepEqual(await storedFile(page, stored), files[player], name);
    }
  }
  const expected = imports.filter(([, , stored]) => !stored.refused).map(([, , stored]) => stored);
  assert.deepEqual(await page.evaluate(() => Module.korvel.folder.names()), [...expected].sort());
  // Names typed at F9 reach the files the desktop game would, its names in code page 437 bytes.
  const directory = join(folder, 'names');
  await mkdir(directory, {recursive: true});
  const cp437 = {'\u00e9': 0x82, '\u00e8': 0x8a};
  const diskName = (name) => Buffer.from([...name].map((character) => cp437[character] || character.charCodeAt(0)));
  for (const [, player, stored] of imports) {
    if (!stored.refused) await writeFile(Buffer.concat([Buffer.from(directory + '/'), diskName(stored)]), files[player]);
  }
  const merges = ['\u00e81.SCO', 'ABCDEFGHIJKLMNOP.SCO', '\u00e91.SCO'];
  const keys = [...ThroughTitle.page, 'F4', ...merges.flatMap((name) => ['F9', `"${name}"`, 'Enter'])];
  await typeKeys(page, keys);
  const script = `${ThroughTitle.script} F4 ${merges.map((name) => `F9 "${name}" Enter`).join(' ')}`;
  assert.equal(differences(await canvasPicture(page), await headlessPicture(script, {directory})).count, 0);
  await context.close();
});

// Fills the page's storage up to its quota, as years of other use of the site could.
async function fillStorage(page) {
  await page.evaluate(() => {
    let size = 1 << 20;
    for (let item = 0; size > 0; ++item) {
      try {
        localStorage.setItem(`filler-${item}`, 'x'.repeat(size));
      } catch (error) {
        size >>= 1;
      }
    }
  });
}

test('an import the game could never open, or that the storage cannot hold, is refused saying why', async () => {
  const ann = await desktopScoreFile(folder, `${LostGame.script} "Ann" Enter n Space`, 'refused-ann');
  const context = await scoreContext(session);
  const {page} = await openGame(session, {context});
  const large = Buffer.concat([ann, Buffer.alloc(1024 * 1024 + 1 - ann.length, 0x20)]);
  assert.equal(await importFile(page, 'BIG.SCO', large),
               'BIG.SCO was not imported: it is larger than the 1 MB a score file can be.');
  assert.match(await importFile(page, 'ANN.SCO', large.subarray(0, 1024 * 1024)), /^ANN\.SCO is in the game's folder:/);
  await fillStorage(page);
  assert.equal(await importFile(page, 'BOB.SCO', ann),
               'BOB.SCO was not imported: the browser\'s storage is full: download your files, then clear this ' +
               'site\'s data in the browser and import the ones to keep.');
  assert.deepEqual(await page.evaluate(() => Module.korvel.folder.names()), ['ANN.SCO']);
  assert.equal(await storedFile(page, 'BOB.SCO'), null);
  await context.close();
});

// Downloads one file of the folder through the page's Download: from the list where it shows one.
async function download(page, name) {
  const waiting = page.waitForEvent('download');
  await page.click('#download');
  if (name) {
    await page.click(`#files button:text-is("${name}")`);
  }
  const file = await waiting;
  return {name: file.suggestedFilename(), bytes: await readFile(await file.path())};
}

test('Download saves the table first: a merge just done is in the file, or the page says it could not be', async () => {
  const ann = await desktopScoreFile(folder, `${LostGame.script} "Ann" Enter n Space`, 'save-first-ann');
  const context = await scoreContext(session);
  const {page} = await openGame(session, {context});
  await importFile(page, 'ANN01.SCO', ann);
  await typeKeys(page, [...Recorded.page, 'y', 'F4', 'F9', '"ANN01.SCO"', 'Enter']);
  const before = await storedFile(page, 'KORVEL.SCO');
  // The desktop game's file with this table: the same keys, then the window closed.
  const directory = join(folder, 'save-first');
  await mkdir(directory, {recursive: true});
  await writeFile(join(directory, 'ANN01.SCO'), ann);
  await runHeadless(`${Recorded.script} y F4 F9 "ANN01.SCO" Enter close`, {directory});
  const merged = await readFile(join(directory, 'KORVEL.SCO'));
  assert.notDeepEqual(before, merged, 'the merge is in memory alone until a save');
  // The storage full: the files go out as they are, and the page says why this run's games are not in them.
  await fillStorage(page);
  assert.deepEqual((await download(page, 'KORVEL.SCO')).bytes, before);
  assert.equal(await page.textContent('#status'), 'The scores were not saved first: the browser\'s storage is full: ' +
               'download your files, then clear this site\'s data in the browser and import the ones to keep.');
  await page.evaluate(() => {
    for (const key of Object.keys(localStorage)) if (key.startsWith('filler-')) localStorage.removeItem(key);
  });
  assert.deepEqual((await download(page, 'KORVEL.SCO')).bytes, merged);
  // The game goes on, showing what it showed.
  const script = `${Recorded.script} y F4 F9 "ANN01.SCO" Enter`;
  await mkdir(join(folder, 'save-first-2'), {recursive: true});
  await writeFile(join(folder, 'save-first-2', 'ANN01.SCO'), ann);
  const shown = await headlessPicture(script, {directory: join(folder, 'save-first-2')});
  assert.equal(differences(await canvasPicture(page), shown).count, 0);
  await context.close();
});
