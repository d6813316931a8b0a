// The end of a run: the farewell on the canvas in the text mode, then "Any key to play again" starts
// the program anew; a page brought back from the history starts afresh too.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';

import {rm} from 'node:fs/promises';

import {
  canvasPicture,
  differences,
  headlessPicture,
  openBrowser,
  openGame,
  runHeadless,
  scratchFolder,
  ThroughTitle,
  typeKeys,
  waitForFrame,
} from './support.mjs';

let session;
before(async () => {
  session = await openBrowser();
});
after(async () => {
  await session.close();
});

const RowBytes = 640 * 14 * 3;

// The screen's text rows from first to last (1-based, inclusive) as RGB bytes.
function rows(picture, first, last) {
  return picture.subarray((first - 1) * RowBytes, last * RowBytes);
}

test('the farewell stays on the canvas, and any key plays again', async () => {
  const context = await session.browser.newContext({viewport: {width: 1280, height: 988}, timezoneId: 'UTC'});
  await context.addInitScript(() => {
    window.pageLoads = (Number(sessionStorage.getItem('loads')) || 0) + 1;
    sessionStorage.setItem('loads', String(window.pageLoads));
  });
  const {page} = await openGame(session, {context});
  const quit = [...ThroughTitle.page, 'F3', 'y', 'n'];
  await typeKeys(page, quit);
  const shown = await canvasPicture(page);
  const farewell = await headlessPicture(`${ThroughTitle.script} F3 y n`, {atEnd: true});
  // The farewell as the program left it, and under it, on row 23, the offer to play again.
  assert.equal(differences(rows(shown, 1, 22), rows(farewell, 1, 22)).count, 0);
  assert.equal(differences(rows(shown, 24, 25), rows(farewell, 24, 25)).count, 0);
  const offer = rows(shown, 23, 23);
  const lit = new Set();
  for (let i = 0; i < offer.length; i += 3) if (offer[i] === 0xaa) lit.add(Math.floor(((i / 3) % 640) / 8) + 1);
  assert.equal(Math.min(...lit), 1);
  assert.equal(Math.max(...lit), 'Any key to play again'.length);
  // The program starts anew in the page: the title page, with the scores it saved loaded later.
  await typeKeys(page, ['x']);
  assert.equal(differences(await canvasPicture(page), await headlessPicture('')).count, 0);
  assert.equal(await page.evaluate(() => window.pageLoads), 1, 'the page was loaded again');
  await typeKeys(page, [...ThroughTitle.page, 'F4']);
  const directory = await scratchFolder();
  await runHeadless(`${ThroughTitle.script} F3 y n`, {directory});
  assert.equal(
    differences(await canvasPicture(page), await headlessPicture(`${ThroughTitle.script} F4`, {directory})).count,
    0,
  );
  await rm(directory, {recursive: true, force: true});
  await context.close();
});

test('a page brought back from the history starts afresh, the game left in it going on', async () => {
  const {context, page} = await openGame(session);
  await typeKeys(page, [...ThroughTitle.page, '5']);
  await page.goto('data:text/html,elsewhere');
  await page.goBack();
  await page.waitForFunction(() => window.Module && Module.korvel && Module.korvel.page.firstFrameMs !== null);
  await waitForFrame(page);
  // The desktop game started again in a folder where that game was left: its title page names it.
  const directory = await scratchFolder();
  try {
    await runHeadless(`${ThroughTitle.script} 5`, {directory});
    assert.equal(differences(await canvasPicture(page), await headlessPicture('', {directory})).count, 0);
  } finally {
    await rm(directory, {recursive: true, force: true});
  }
  await context.close();
});
