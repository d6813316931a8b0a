// The renderer crashing at any moment of a run of recorded games loses none of them: each game is in
// the browser's storage once its name is entered (the page saves after every game), and what the
// storage holds is always one whole score file, the desktop game's byte for byte.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdir, readFile} from 'node:fs/promises';
import {join} from 'node:path';

import {LostGame, openGame, runHeadless, scoreContext, settle, sharedBrowser} from './support.mjs';

const shared = sharedBrowser();

const ScoreItem = 'korvel:/korvel/KORVEL.SCO';

// Game number of the run: the lost game named Gnumber, then leaving, and the next run of the program
// (the clock stands still, so every run plays the same maze).
function gameKeys(number) {
  return [...LostGame.page, `"G${number}"`, 'Enter', 'n', 'Space', 'Space'];
}
const NameEnter = LostGame.page.length + 1; // where a game's name is entered, within its keys

async function press(page, key) {
  if (key.startsWith('"')) await page.keyboard.type(key.slice(1, -1));
  else await page.keyboard.press(key);
}

// A small generator of its own, so that a failing run can be played again from its seed.
function randomFrom(seed) {
  let state = Math.imul(seed, 2654435761) >>> 0;
  return (limit) => {
    state = (state * 1664525 + 1013904223) >>> 0;
    return Math.floor((state / 2 ** 32) * limit);
  };
}

// The score file in the storage as a tab of the browser opened now finds it (null when none).
async function storedFile(page) {
  const text = await page.evaluate((item) => localStorage.getItem(item), ScoreItem);
  return text === null ? null : Buffer.from(text, 'latin1');
}

test('the renderer crashed after any key of a run, at rest or while it answers, loses no recorded game', async () => {
  const {session, folder} = shared;
  // KORVEL.SCO as the desktop game leaves it after each game of the same run, made when first needed.
  const directory = join(folder, 'desktop');
  await mkdir(directory, {recursive: true});
  const expected = [null];
  async function desktopFile(games) {
    while (expected.length <= games) {
      await runHeadless(`${LostGame.script} "G${expected.length}" Enter n Space`, {directory});
      expected.push(await readFile(join(directory, 'KORVEL.SCO')));
    }
    return expected[games];
  }
  // After every key of a game once (the moments that matter are few: a name just entered, say), in an
  // order of the seed's, the crash coming when the program has answered the key or while it may be at it.
  const seed = Number(process.env.KORVEL_CRASH_SEED || Date.now() % 100000);
  const random = randomFrom(seed);
  const moments = gameKeys(1).map((key, at) => ({at, atRest: random(2) === 0}));
  for (let at = moments.length - 1; at > 0; --at) {
    const other = random(at + 1);
    [moments[at], moments[other]] = [moments[other], moments[at]];
  }
  // The run goes on in the next tab after each crash, from the game the storage holds last.
  const context = await scoreContext(session);
  // Each tab goes on with the run from a new title page: a game the crash cut short would go on instead
  // (record.test.mjs checks that), so its record goes before the program starts.
  await context.addInitScript(() => localStorage.removeItem('korvel-record'));
  let recorded = 0;
  let crashed = null;
  for (let crash = 0; crash <= moments.length; ++crash) {
    const {page} = await openGame(session, {context});
    if (crashed) {
      const stored = await storedFile(page);
      const {where, least, most} = crashed;
      const matching = [];
      for (let games = least; games <= most; ++games) {
        const file = await desktopFile(games);
        if (file === null ? stored === null : stored !== null && file.equals(stored)) matching.push(games);
      }
      assert.equal(
        matching.length,
        1,
        `${where}: the storage holds no score file with ${least} to ${most} games of the run`,
      );
      recorded = matching[0];
    }
    if (crash === moments.length) break;
    const {at: moment, atRest} = moments[crash];
    const keys = gameKeys(recorded + 1);
    for (let at = 0; at < moment; ++at) await press(page, keys[at]);
    await settle(page);
    await press(page, keys[moment]);
    if (atRest) await settle(page);
    // The game is recorded once its name is entered, surely so once the program has answered the Enter.
    const entered = moment > NameEnter || (moment === NameEnter && atRest);
    crashed = {
      where: `seed ${seed}, crash ${crash} after key ${moment} (${keys[moment]})${atRest ? ' at rest' : ''}`,
      least: recorded + (entered ? 1 : 0),
      most: recorded + (moment >= NameEnter ? 1 : 0),
    };
    const cdp = await context.newCDPSession(page);
    const gone = page.waitForEvent('crash');
    // The renderer never answers this one.
    cdp.send('Page.crash').catch(() => {});
    await gone;
    await page.close();
  }
  assert.ok(recorded >= 1, 'the run recorded games');
  await context.close();
});
