// A save the browser's storage refuses is named under the picture with its reason and what to do.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';

import {LostGame, openBrowser, openGame, typeKeys, waitForFrame} from './support.mjs';

let session;
before(async () => {
  session = await openBrowser();
});
after(async () => {
  await session.close();
});

test('a save refused by a full storage says so under the picture', async () => {
  const context = await session.browser.newContext({timezoneId: 'UTC'});
  await context.addInitScript(() => {
    if (sessionStorage.getItem('full') !== 'yes') return;
    Storage.prototype.setItem = function full() {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    };
  });
  const {page} = await openGame(session, {context});
  await page.evaluate(() => sessionStorage.setItem('full', 'yes'));
  await page.reload();
  await waitForFrame(page);
  // The score file is written once the scores have been seen, after No to another game.
  await typeKeys(page, [...LostGame.page, '"Hal"', 'Enter', 'n', 'Space']);
  assert.equal(
    await page.textContent('#status'),
    "KORVEL.SCO was not saved: the browser's storage is full: " +
      "download your files, then clear this site's data in the browser and import the ones to keep.",
  );
  assert.ok(await page.isVisible('#status'));
  await context.close();
});
