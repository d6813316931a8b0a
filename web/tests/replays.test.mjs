// Finished games are kept and listed under Replays; each is watched again on the canvas (its last
// picture the game's own, and nothing stored meanwhile), downloaded as a record file or shared as a
// link. A record made by the desktop game plays in the page, and one made by the page brings the game
// back in the desktop game: the pictures are the same at the same keys.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdir, readFile, writeFile} from 'node:fs/promises';
import {join} from 'node:path';

import {
  canvasPicture,
  differences,
  HalfPlayed,
  headlessPicture,
  LostGame,
  openGame,
  runHeadless,
  scoreContext,
  settle,
  sharedBrowser,
  typeKeys,
  waitForFrame,
} from './support.mjs';

const shared = sharedBrowser();

function base64Url(bytes) {
  return Buffer.from(bytes).toString('base64url');
}
// Everything the page keeps in the browser's storage.
function storageOf(page) {
  return page.evaluate(() =>
    Object.fromEntries(Object.keys(localStorage).map((key) => [key, localStorage.getItem(key)])),
  );
}
// Waits for the watched game to have been played to its end.
async function watchedToEnd(page) {
  await page.waitForFunction(() => Module.korvel.replays && Module.korvel.replays.state === 'ended', null, {
    timeout: 60000,
  });
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
}

test('a finished game is listed under Replays, watched to its last picture, and nothing is stored meanwhile', async () => {
  const {session} = shared;
  const context = await scoreContext(session);
  const {page} = await openGame(session, {context});
  await typeKeys(page, [...LostGame.page, '"Hal"', 'Enter']);
  // The same game on the desktop with the score it left in the folder: the panel shows the folder's.
  const directory = join(shared.folder, 'watched');
  await mkdir(directory, {recursive: true});
  await runHeadless(`${LostGame.script} "Hal" Enter n Space`, {directory});
  const lost = await headlessPicture(LostGame.script, {directory});
  await page.click('#replays');
  const rows = await page.$$eval('#replay-list .replay .what', (spans) => spans.map((span) => span.textContent));
  assert.deepEqual(rows, ['01-01-2000 · difficulty 0 · lost · 1 point']);
  const stored = await storageOf(page);
  const reloaded = page.waitForEvent('load');
  await page.click('#replay-list .replay button:text("Watch")');
  await reloaded;
  assert.match(page.url(), /#replay=[A-Za-z0-9_-]+$/);
  await watchedToEnd(page);
  // The picture of the game's losing step; the desktop game asks for the name below it then.
  const {count, first} = differences(await canvasPicture(page), lost);
  assert.ok(count === 0 || first.y >= 22 * 14, `the last picture differs at ${JSON.stringify(first)}`);
  assert.deepEqual(await storageOf(page), stored, 'watching stored something');
  // A key goes on to the player's own run, and the address no longer names the game.
  await typeKeys(page, ['Space']);
  assert.equal(await page.evaluate(() => Module.korvel.replays.state), 'over');
  assert.doesNotMatch(page.url(), /#replay=/);
  assert.equal(differences(await canvasPicture(page), await headlessPicture('')).count, 0);
  await context.close();
});

test('Download gives the kept record and Copy link a link that watches it', async () => {
  const {session} = shared;
  const context = await scoreContext(session);
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const {page} = await openGame(session, {context});
  await typeKeys(page, [...LostGame.page, '"Hal"', 'Enter']);
  await page.click('#replays');
  const downloading = page.waitForEvent('download');
  await page.click('#replay-list .replay button:text("Download")');
  const download = await downloading;
  assert.equal(download.suggestedFilename(), 'KORVEL-01-01-2000-1.REC');
  const bytes = await readFile(await download.path());
  assert.equal(bytes.subarray(0, 4).toString('latin1'), 'KREC');
  await page.click('#replays');
  await page.click('#replay-list .replay button:text("Copy link")');
  const link = await page.evaluate(() => navigator.clipboard.readText());
  assert.equal(link, `${session.url}#replay=${base64Url(bytes)}`);
  const {page: other} = await openGame(session, {wait: false});
  await other.goto(link);
  await watchedToEnd(other);
  const {count, first} = differences(await canvasPicture(other), await headlessPicture(LostGame.script));
  assert.ok(count === 0 || first.y >= 22 * 14, `the linked game's last picture differs at ${JSON.stringify(first)}`);
  await other.context().close();
  await context.close();
});

test("a desktop game's record plays in the page, and the page's brings the game back on the desktop", async () => {
  const {session, folder} = shared;
  // The desktop's record of the half-played game, as it keeps it beside the score file.
  const directory = join(folder, 'desktop-record');
  await mkdir(directory, {recursive: true});
  await runHeadless(HalfPlayed.script, {directory});
  const desktopRecord = await readFile(join(directory, 'KORVEL.REC'));
  const expected = await headlessPicture(HalfPlayed.script);
  const {page, context} = await openGame(session, {wait: false});
  await page.goto(`${session.url}#replay=${base64Url(desktopRecord)}`);
  await watchedToEnd(page);
  const watched = differences(await canvasPicture(page), expected);
  assert.equal(
    watched.count,
    0,
    `the desktop's game shows otherwise in the page, first at ${JSON.stringify(watched.first)}`,
  );
  // The same file opened from the computer under Replays.
  await typeKeys(page, ['Space']);
  await page.click('#replays');
  const reloaded = page.waitForEvent('load');
  await page.setInputFiles('#replay-file', {
    name: 'KORVEL.REC',
    mimeType: 'application/octet-stream',
    buffer: desktopRecord,
  });
  await reloaded;
  await watchedToEnd(page);
  assert.equal(differences(await canvasPicture(page), expected).count, 0, 'the opened file shows otherwise');
  await context.close();

  // The page's record of the same game, put where the desktop game keeps its own: it goes on there.
  const pageContext = await scoreContext(session);
  const {page: player} = await openGame(session, {context: pageContext});
  await typeKeys(player, HalfPlayed.page);
  const pageRecord = Buffer.from(await player.evaluate(() => localStorage.getItem('korvel-record')), 'latin1');
  const elsewhere = join(folder, 'page-record');
  await mkdir(elsewhere, {recursive: true});
  await writeFile(join(elsewhere, 'KORVEL.REC'), pageRecord);
  const resumed = differences(await headlessPicture('Space', {directory: elsewhere}), await canvasPicture(player));
  assert.equal(
    resumed.count,
    0,
    `the page's game comes back otherwise on the desktop, first at ${JSON.stringify(resumed.first)}`,
  );
  // And watched there as a replay, up to its last turn: the same picture again.
  const replayed = differences(
    await headlessPicture('', {atEnd: true, options: ['--replay', join(elsewhere, 'KORVEL.REC')]}),
    await canvasPicture(player),
  );
  assert.equal(
    replayed.count,
    0,
    `the page's game replays otherwise on the desktop, first at ${JSON.stringify(replayed.first)}`,
  );
  await settle(player);
  await pageContext.close();
});

test('a link that holds no whole record says so and the game starts as usual', async () => {
  const {session} = shared;
  const {page, context} = await openGame(session, {wait: false});
  await page.goto(`${session.url}#replay=S1JFQwE`);
  await waitForFrame(page);
  assert.equal(await page.textContent('#status'), 'The link holds no game to watch: it is not a whole record of one.');
  assert.doesNotMatch(page.url(), /#replay=/);
  assert.equal(differences(await canvasPicture(page), await headlessPicture('')).count, 0);
  await context.close();
});

// Fifty kept games, as many as the list holds.
function fiftyGames() {
  return JSON.stringify(
    Array.from({length: 50}, (unused, index) => ({
      date: '12-30-2026',
      difficulty: index % 10,
      outcome: 1 + (index % 3),
      score: index * 37,
      record: Buffer.from('KREC').toString('base64'),
    })),
  );
}

for (const {name, options, touch} of [
  {name: 'a window of 640 x 480 with a mouse', options: {viewport: {width: 640, height: 480}}, touch: false},
  {
    name: 'a phone of 390 x 844',
    options: {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
    touch: true,
  },
]) {
  test(`the Replays list fits ${name}, every control whole and reachable`, async () => {
    const {session} = shared;
    const context = await session.browser.newContext({...options, timezoneId: 'UTC'});
    const {page} = await openGame(session, {context});
    await page.evaluate((games) => localStorage.setItem('korvel-replays', games), fiftyGames());
    const replays = page.locator('#replays');
    if (touch) await replays.tap();
    else await replays.click();
    const view = page.viewportSize();
    const list = await page.locator('#replay-list').boundingBox();
    assert.ok(list.x >= 0 && list.y >= 0, 'the list starts inside the page');
    assert.ok(
      list.x + list.width <= view.width && list.y + list.height <= view.height,
      'the list ends inside the page',
    );
    const buttons = page.locator('#replay-list button');
    assert.equal(await buttons.count(), 50 * 3 + 1);
    // The newest first; the last of them is reached by scrolling the list, which then shows it whole.
    const last = buttons.nth(50 * 3 - 1);
    await last.scrollIntoViewIfNeeded();
    for (const button of [buttons.first(), last, buttons.last()]) {
      await button.scrollIntoViewIfNeeded();
      const box = await button.boundingBox();
      assert.ok(box.x >= list.x - 0.5 && box.x + box.width <= list.x + list.width + 0.5, 'a control is cut off');
      if (touch) assert.ok(box.width >= 44 && box.height >= 44, `a control of ${box.width} x ${box.height} CSS px`);
    }
    const rows = await page.$$eval('#replay-list .replay .what', (spans) => spans.map((span) => span.textContent));
    assert.equal(rows[0], '12-30-2026 · difficulty 9 · lost · 1813 points');
    const button = await replays.boundingBox();
    assert.ok(button.x >= 0 && button.x + button.width <= view.width && button.y + button.height <= view.height);
    if (touch) assert.ok(button.width >= 44 && button.height >= 44);
    await context.close();
  });
}

// CRC-8, polynomial 0x07: each part of a record ends in it.
function check(bytes) {
  let crc = 0;
  for (const byte of bytes) {
    crc ^= byte;
    for (let bit = 0; bit < 8; ++bit) crc = crc & 0x80 ? ((crc << 1) ^ 0x07) & 0xff : (crc << 1) & 0xff;
  }
  return crc;
}
function readVarint(bytes, at) {
  let value = 0;
  let shift = 0;
  for (;;) {
    const byte = bytes[at++];
    value += (byte & 0x7f) * 2 ** shift;
    shift += 7;
    if (byte < 0x80) return [value, at];
  }
}
function varint(value) {
  const out = [];
  do {
    out.push((value % 128) | (value >= 128 ? 0x80 : 0));
    value = Math.floor(value / 128);
  } while (value > 0);
  return out;
}
// The record with a pause of gapMs more before its key number slowKey: each entry written anew.
function slowed(record, slowKey, gapMs) {
  // magic, format, version, position, difficulty, flags, date, what the game before left, check
  const header = 4 + 1 + 1 + record[5] + 8 + 8 + 1 + 1 + 4 + 8 + 1;
  const out = [...record.subarray(0, header)];
  let key = 0;
  for (let at = header; at < record.length;) {
    const kind = record[at];
    const [length, bodyAt] = readVarint(record, at + 1);
    const body = record.subarray(bodyAt, bodyAt + length);
    const trailer = kind === 'E'.charCodeAt(0) ? 5 : 2;
    const keys = [];
    for (let k = 0; k < body.length - trailer;) {
      const [time, next] = readVarint(body, k);
      const ms = key++ === slowKey ? time + gapMs : time;
      const size = body[next] === 0 ? 2 : 1;
      keys.push(...varint(ms), ...body.subarray(next, next + size));
      k = next + size;
    }
    const entry = [kind, ...varint(keys.length + trailer), ...keys, ...body.subarray(body.length - trailer)];
    out.push(...entry, check(entry));
    at = bodyAt + length + 1;
  }
  return Buffer.from(out);
}

test('watching: Space pauses and goes on, Right plays faster, Esc ends at once', async () => {
  const {session} = shared;
  const context = await scoreContext(session);
  const {page} = await openGame(session, {context});
  await typeKeys(page, HalfPlayed.page);
  const record = Buffer.from(await page.evaluate(() => localStorage.getItem('korvel-record')), 'latin1');
  // A minute's thought before the game's third key: at the game's pace it would hold the watcher that long.
  const link = `${session.url}#replay=${base64Url(slowed(record, 2, 60000))}`;
  const expected = await headlessPicture(HalfPlayed.script);
  await context.close();

  const watcher = await scoreContext(session);
  const {page: watching} = await openGame(session, {context: watcher, wait: false});
  await watching.goto(link);
  await watching.waitForFunction(() => Module.korvel.replays && Module.korvel.replays.state === 'watching');
  await watching.keyboard.press('Space');
  for (let faster = 0; faster < 4; ++faster) await watching.keyboard.press('ArrowRight');
  // Paused, sixteen times faster: the minute would take under 4 s, and it does not pass while paused.
  await watching.waitForTimeout(6000);
  assert.equal(await watching.evaluate(() => Module.korvel.replays.state), 'watching');
  await watching.keyboard.press('Space');
  await watching.waitForFunction(() => Module.korvel.replays.state === 'ended', null, {timeout: 40000});
  await watching.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
  assert.equal(differences(await canvasPicture(watching), expected).count, 0);

  // Esc in the middle of the minute: the player's own run starts at once, at its title page.
  await watching.goto('about:blank');
  await watching.goto(link);
  await watching.waitForFunction(() => Module.korvel.replays && Module.korvel.replays.state === 'watching');
  await watching.keyboard.press('Escape');
  await watching.waitForFunction(() => Module.korvel.replays.state === 'over');
  await settle(watching);
  assert.equal(differences(await canvasPicture(watching), await headlessPicture('')).count, 0);
  await watcher.close();
});
