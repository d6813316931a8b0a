// One tap does not throw a game away: during a game an on-screen digit asks first, over the picture,
// and only Yes starts the new game; outside a game, and from the keyboard, a digit acts at once.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';

import {openBrowser, settle} from './support.mjs';
import {key, openPhone, sameAs, tapKeys, TitleTaps as Title} from './phone_support.mjs';

let session;
before(async () => {
  session = await openBrowser();
});
after(async () => {
  await session.close();
});

// The question's box and its answers: whole on the screen, the answers keys a finger can hit.
function question(page) {
  return page.evaluate(() => {
    const box = document.getElementById('confirm');
    const boxes = [box, ...box.querySelectorAll('button')].map((element) => element.getBoundingClientRect());
    return {
      shown: !box.hidden,
      text: document.getElementById('confirm-question').textContent,
      answers: [...box.querySelectorAll('button')].map((button) => button.textContent),
      boxes: boxes.map((b) => ({
        left: b.left,
        top: b.top,
        right: b.right,
        bottom: b.bottom,
        width: b.width,
        height: b.height,
      })),
    };
  });
}

test('during a game a tapped digit asks before it ends the game; No keeps it, Yes starts anew', async () => {
  const {context, page} = await openPhone(session);
  await tapKeys(page, Title);
  await key(page, 'New game at difficulty 8').tap();
  await settle(page);
  const asked = await question(page);
  assert.equal(asked.shown, true);
  assert.equal(asked.text, 'Start a new game at difficulty 8? The game in progress ends.');
  assert.deepEqual(asked.answers, ['Yes', 'No']);
  for (const box of asked.boxes) assert.ok(box.left >= 0 && box.top >= 0 && box.right <= 390 && box.bottom <= 844);
  for (const box of asked.boxes.slice(1)) assert.ok(box.width >= 44 && box.height >= 44);
  await sameAs(page, 'Enter Enter Enter', 'the question');
  await tapKeys(page, ['No']);
  assert.equal((await question(page)).shown, false);
  await sameAs(page, 'Enter Enter Enter', 'after No');
  await tapKeys(page, ['New game at difficulty 8', 'Yes']);
  assert.equal((await question(page)).shown, false);
  await sameAs(page, 'Enter Enter Enter 8', 'after Yes');
  // The keyboard's digit keeps the game's rule: the new game at once.
  await page.keyboard.press('5');
  await settle(page);
  assert.equal((await question(page)).shown, false);
  await sameAs(page, 'Enter Enter Enter 8 5', "after the keyboard's 5");
  await context.close();
});

test('outside a game a tapped digit asks nothing', async () => {
  const {context, page} = await openPhone(session);
  await tapKeys(page, [...Title, 'Quit (F3)']);
  // At the quit question the digit is no turn's key.
  await tapKeys(page, ['New game at difficulty 3']);
  assert.equal((await question(page)).shown, false);
  await sameAs(page, 'Enter Enter Enter F3 3', 'a digit outside a turn');
  await context.close();
});
