// The renderer crashing at any moment of a run of recorded games loses none of them: each game is in
// the browser's storage once its name is entered (the page saves after every game), and what the
// storage holds is always one whole score file, the desktop game's byte for byte.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdir, readFile} from 'node:fs/promises';
import {join} from 'node:path';

import {LostGame, openGame, runHeadless, scoreContext, settle, sharedBrowser} from './support.mjs';

const shared = sharedBrowser();

const Games = 2;
const ScoreItem = 'korvel:/korvel/KORVEL.SCO';

// One game of the run: the lost game named Gn, then leaving, and the next run of the program (the
// clock stands still, so every run plays the same maze).
function gameKeys(number) {
  return [...LostGame.page, `"G${number}"`, 'Enter', 'n', 'Space', 'Space'];
}
const NameEnter = LostGame.page.length + 1;  // where a game's name is entered, within its keys

async function press(page, key) {
  if (key.startsWith('"')) await page.keyboard.type(key.slice(1, -1)); else await page.keyboard.press(key);
}

// A small generator of its own, so that a failing run can be played again from its seed.
function randomFrom(seed) {
  let state = seed >>> 0;
  return (limit) => {
    state = (state * 1664525 + 1013904223) >>> 0;
    return Math.floor(state / 2 ** 32 * limit);
  };
}

test('the renderer crashed after any key of a run, at rest or while it answers, leaves every recorded game in storage',
     async () => {
  // KORVEL.SCO as the desktop game leaves it after 0, 1, ... recorded games of the same run.
  const expected = [null];
  const {session, folder} = shared;
  const directory = join(folder, 'desktop');
  await mkdir(directory, {recursive: true});
  for (let game = 1; game <= Games; ++game) {
    await runHeadless(`${LostGame.script} "G${game}" Enter n Space`, {directory});
    expected.push(await readFile(join(directory, 'KORVEL.SCO')));
  }
  const keys = [];
  for (let game = 1; game <= Games; ++game) keys.push(...gameKeys(game));
  const seed = Number(process.env.KORVEL_CRASH_SEED || Date.now() % 100000);
  const random = randomFrom(seed);
  // Every key of the run once (the moments that matter are few: a name just entered, say), in an
  // order of the seed's.
  const moments = keys.map((key, at) => at);
  for (let at = moments.length - 1; at > 0; --at) {
    const other = random(at + 1);
    [moments[at], moments[other]] = [moments[other], moments[at]];
  }
  for (const [crash, moment] of moments.entries()) {
    const atRest = random(2) === 0;  // the crash when the program has answered the key, or as it may be at it
    const context = await scoreContext(session);
    const {page} = await openGame(session, {context});
    for (let at = 0; at < moment; ++at) await press(page, keys[at]);
    await settle(page);
    await press(page, keys[moment]);
    if (atRest) await settle(page);
    // Names entered before the crash, counting the last key only once the program has answered it.
    const entered = (upTo) => keys.slice(0, upTo).filter((key, at) => at % gameKeys(1).length === NameEnter).length;
    const least = entered(atRest ? moment + 1 : moment);
    const most = entered(moment + 1);
    const cdp = await context.newCDPSession(page);
    const crashed = page.waitForEvent('crash');
    // The renderer never answers this one.
    cdp.send('Page.crash').catch(() => {});
    await crashed;
    // A new tab of the same browser finds what the storage held.
    const next = await context.newPage();
    await next.goto(session.url);
    const text = await next.evaluate((item) => localStorage.getItem(item), ScoreItem);
    const stored = text === null ? null : Buffer.from(text, 'latin1');
    const games = expected.findIndex((file) => (file === null ? stored === null : stored !== null && file.equals(stored)));
    const where = `seed ${seed}, crash ${crash} after key ${moment} (${keys[moment]})${atRest ? ' at rest' : ''}`;
    assert.notEqual(games, -1, `${where}: the storage holds no score file of this run`);
    assert.ok(games >= least && games <= most, `${where}: ${games} games stored, ${least} to ${most} recorded`);
    await context.close();
  }
});
