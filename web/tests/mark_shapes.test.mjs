// The mark-shapes switch beside Full screen: off, the marks are their colours alone; on, the canvas
// shows what korvel-headless --mark-shapes shows for the same keys, and the browser remembers it.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';

import {canvasPicture, differences, headlessPicture, openBrowser, openGame, typeKeys, waitForFrame} from './support.mjs';

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

// Through the title pages, a death mark below the start and a life mark beside that.
const Marks = {page: ['Space', 'Space', 'Space', 'ArrowDown', 'F6', 'ArrowRight', 'F5'],
               script: 'Space Space Space Down F6 Right F5'};

test('the switch gives the marks their shapes, and the browser keeps it for the next visit', async () => {
  const {context, page, errors} = await openGame(session);
  const button = page.locator('#mark-shapes');
  assert.equal(await button.textContent(), 'Mark shapes: off');
  assert.equal(await button.getAttribute('aria-pressed'), 'false');
  await typeKeys(page, Marks.page);
  const plain = await headlessPicture(Marks.script);
  const shaped = await headlessPicture(Marks.script, {options: ['--mark-shapes']});
  assert.ok(differences(plain, shaped).count > 0, 'the shapes change the picture');
  assert.equal(differences(await canvasPicture(page), plain).count, 0, 'off: the marks by their colours alone');

  await page.reload();
  await waitForFrame(page);
  await button.click();
  assert.equal(await button.textContent(), 'Mark shapes: on');
  assert.equal(await button.getAttribute('aria-pressed'), 'true');
  // The keys still go to the game, not to the switch.
  await typeKeys(page, Marks.page);
  assert.equal(differences(await canvasPicture(page), shaped).count, 0, 'on: the canvas differs from --mark-shapes');

  await page.reload();
  await waitForFrame(page);
  assert.equal(await button.textContent(), 'Mark shapes: on', 'the switch was forgotten');
  await typeKeys(page, Marks.page);
  assert.equal(differences(await canvasPicture(page), shaped).count, 0, 'after a reload');

  await button.click();
  await page.reload();
  await waitForFrame(page);
  assert.equal(await button.textContent(), 'Mark shapes: off');
  await typeKeys(page, Marks.page);
  assert.equal(differences(await canvasPicture(page), plain).count, 0, 'switched off again');
  assert.deepEqual(errors, []);
  await context.close();
});
