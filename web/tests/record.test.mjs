// The game in progress survives the tab's every end: a reload, the tab closed and opened again, the
// renderer crashing. The next visit shows the title page with the line naming the game that goes on,
// and its key brings the game back as it stood; the keys after it play on exactly as if nothing had
// happened (the desktop game's pictures at the same keys). A record the storage refuses loses only
// that: the game goes on and the line under the picture says so.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdir, writeFile} from 'node:fs/promises';
import {join} from 'node:path';

import {
  canvasPicture,
  differences,
  HalfPlayed,
  headlessPicture,
  openGame,
  runHeadless,
  scoreContext,
  settle,
  sharedBrowser,
  typeKeys,
  waitForFrame,
} from './support.mjs';

const shared = sharedBrowser();

// The keys that lose the half-played game.
const Rest = {
  page: ['ArrowDown', 'Enter', 'ArrowDown', 'Enter', 'End', 'Enter'],
  script: 'Down Enter Down Enter End Enter',
};

const RecordItem = 'korvel-record';

// The ways a tab ends without the game ending; each resolves with the page of the next visit.
const Ends = [
  {
    name: 'a reload',
    async end(page) {
      await page.reload();
      return page;
    },
  },
  {
    name: 'the tab closed and opened again',
    async end(page, context, session) {
      const gone = new Promise((resolve) => page.once('close', resolve));
      await page.close({runBeforeUnload: true});
      await gone;
      return (await openGame(session, {context, wait: false})).page;
    },
  },
  {
    name: 'the renderer crashing',
    async end(page, context, session) {
      const cdp = await context.newCDPSession(page);
      const gone = page.waitForEvent('crash');
      cdp.send('Page.crash').catch(() => {}); // the renderer never answers this one
      await gone;
      await page.close();
      return (await openGame(session, {context, wait: false})).page;
    },
  },
];

// The title page the desktop game shows when it finds this half-played game unfinished in its folder.
async function desktopTitleWithGame(folder, name) {
  const directory = join(folder, name);
  await mkdir(directory, {recursive: true});
  await runHeadless(HalfPlayed.script, {directory});
  return headlessPicture('', {directory});
}

for (const {name, end} of Ends) {
  test(`${name} mid-game: the next visit brings the game back and it plays on`, async () => {
    const {session, folder} = shared;
    const context = await scoreContext(session);
    const {page} = await openGame(session, {context});
    await typeKeys(page, HalfPlayed.page);
    const before = await canvasPicture(page);
    assert.notEqual(await page.evaluate((item) => localStorage.getItem(item), RecordItem), null);
    const next = await end(page, context, session);
    await waitForFrame(next);
    const title = differences(await canvasPicture(next), await desktopTitleWithGame(folder, name.replace(/ /g, '-')));
    assert.equal(title.count, 0, `the title page differs from the desktop's at ${JSON.stringify(title.first)}`);
    // The title page that names the game is its only page: its key brings the game back.
    await typeKeys(next, ['Space']);
    const back = differences(await canvasPicture(next), before);
    assert.equal(back.count, 0, `the game came back otherwise, first at ${JSON.stringify(back.first)}`);
    await typeKeys(next, Rest.page);
    const on = differences(await canvasPicture(next), await headlessPicture(`${HalfPlayed.script} ${Rest.script}`));
    assert.equal(on.count, 0, `the game played on otherwise, first at ${JSON.stringify(on.first)}`);
    // Lost: no unfinished game is left behind.
    assert.equal(await next.evaluate((item) => localStorage.getItem(item), RecordItem), null);
    await context.close();
  });
}

test('a record the storage refuses is said once under the picture, and the game goes on', async () => {
  const {session} = shared;
  const context = await scoreContext(session);
  await context.addInitScript(() => {
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function refuseRecord(key, value) {
      if (key === 'korvel-record') throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      return setItem.call(this, key, value);
    };
  });
  const {page} = await openGame(session, {context});
  await typeKeys(page, HalfPlayed.page);
  assert.match(await page.textContent('#status'), /^The game's record was not saved: the browser's storage is full\./);
  await page.evaluate(() => {
    document.getElementById('status').textContent = '';
  });
  await typeKeys(page, Rest.page);
  assert.equal(await page.textContent('#status'), '', 'the refusal is said once, not at every key');
  const {count} = differences(await canvasPicture(page), await headlessPicture(`${HalfPlayed.script} ${Rest.script}`));
  assert.equal(count, 0);
  await settle(page);
  await context.close();
});

test('a damaged record is kept aside, the title page says the game could not go on, and a new game starts', async () => {
  const {session, folder} = shared;
  const damaged = Buffer.from('KREC\x01\x05nonsense that is no record', 'latin1');
  const context = await scoreContext(session);
  await context.addInitScript((text) => {
    if (!sessionStorage.getItem('planted')) {
      sessionStorage.setItem('planted', 'yes');
      localStorage.setItem('korvel-record', text);
    }
  }, damaged.toString('latin1'));
  const {page} = await openGame(session, {context});
  // The desktop game finding the same bytes in its folder.
  const directory = join(folder, 'damaged');
  await mkdir(directory, {recursive: true});
  await writeFile(join(directory, 'KORVEL.REC'), damaged);
  const title = differences(await canvasPicture(page), await headlessPicture('', {directory}));
  assert.equal(title.count, 0, `the title page differs from the desktop's at ${JSON.stringify(title.first)}`);
  const stored = await page.evaluate(() => [
    localStorage.getItem('korvel-record'),
    localStorage.getItem('korvel-record-damaged'),
  ]);
  assert.deepEqual(stored, [null, damaged.toString('latin1')]);
  await context.close();
});
