// The page before the program runs: the game's name and the loading line from the first bytes, the
// controls not ready until the program is, a failure said in words with what to do, and a second tab
// that waits for the first without offering the score files.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {readdir, readFile} from 'node:fs/promises';
import {join} from 'node:path';
import {brotliCompressSync} from 'node:zlib';

import {openBrowser, openGame, PageDir, waitForFrame} from './support.mjs';

let session;
before(async () => {
  session = await openBrowser();
});
after(async () => {
  await session.close();
});

const Controls = ['#full-screen', '#import', '#download'];
const controlStates = (page) =>
  page.$$eval(Controls.join(','), (buttons) =>
    buttons.map((button) => ({disabled: button.disabled, title: button.title})),
  );

test('the name and the bytes fetched show until the title page, the controls wait for it', async () => {
  const context = await session.browser.newContext({viewport: {width: 640, height: 480}});
  const page = await context.newPage();
  let release;
  const held = new Promise((resolve) => {
    release = resolve;
  });
  await page.route('**/korvel.wasm', async (route) => {
    await held;
    await route.continue();
  });
  await page.goto(session.url);
  assert.equal(await page.textContent('#loading h1'), 'KORVEL');
  await page.waitForFunction(() =>
    /^Loading the game: 0 of \d+ kB$/.test(document.getElementById('loading-line').textContent),
  );
  assert.ok(await page.isVisible('#loading-line'));
  for (const state of await controlStates(page)) {
    assert.deepEqual(state, {disabled: true, title: 'Not ready: the game is still loading'});
  }
  release();
  await waitForFrame(page);
  assert.equal(await page.isVisible('#loading'), false);
  for (const state of await controlStates(page)) assert.deepEqual(state, {disabled: false, title: ''});
  await context.close();
});

test('a failure says what went wrong and what to do', async (t) => {
  const cases = [
    {
      what: 'the wasm cannot be fetched',
      file: '**/korvel.wasm',
      said: 'The game could not be loaded: the network failed. Reload the page to try again.',
    },
    {
      what: 'korvel.js cannot be fetched',
      file: '**/korvel.js',
      said: 'The game could not be loaded: the network failed. Reload the page to try again.',
    },
    {
      what: 'the server has no wasm',
      file: '**/korvel.wasm',
      status: 404,
      said: 'The game could not be loaded: the server answered 404 for korvel.wasm. Reload the page to try again.',
    },
  ];
  for (const failure of cases) {
    await t.test(failure.what, async () => {
      const context = await session.browser.newContext();
      const page = await context.newPage();
      await page.route(failure.file, (route) =>
        failure.status ? route.fulfill({status: failure.status}) : route.abort('internetdisconnected'),
      );
      await page.goto(session.url);
      const said = () => document.getElementById('loading-line').textContent;
      // A line that never comes is told with what the page said instead.
      await page
        .waitForFunction((expected) => document.getElementById('loading-line').textContent === expected, failure.said)
        .catch(async (error) => assert.fail(`${error.message}; the page says: ${await page.evaluate(said)}`));
      for (const state of await controlStates(page)) assert.equal(state.disabled, true);
      await context.close();
    });
  }
  await t.test('the page is opened from a file', async () => {
    const context = await session.browser.newContext();
    const page = await context.newPage();
    await page.goto(`file://${join(PageDir, 'index.html')}`);
    assert.equal(
      await page.textContent('#loading-line'),
      'The game could not be loaded: a page opened from a file cannot load the game. ' +
        'Serve its folder instead: scripts/setup.sh web, or any static web host.',
    );
    await context.close();
  });
});

test('a second tab waiting for the first offers no Import or Download until it plays', async () => {
  const first = await openGame(session);
  const context = first.context;
  const second = await context.newPage();
  await second.goto(session.url);
  // It shows that it waits for the other tab, and waits for no key.
  await second.waitForFunction(() => Module.korvel.page.firstFrameMs !== null);
  const waiting = await controlStates(second);
  assert.deepEqual(waiting, [
    {disabled: false, title: ''},
    {disabled: true, title: 'Not while KORVEL plays in another tab of this browser'},
    {disabled: true, title: 'Not while KORVEL plays in another tab of this browser'},
  ]);
  await first.page.close();
  await second.waitForFunction(() => !document.getElementById('import').disabled);
  await waitForFrame(second);
  assert.deepEqual(
    await controlStates(second),
    [0, 1, 2].map(() => ({disabled: false, title: ''})),
  );
  await context.close();
});

test('a tab that could not load the game leaves the folder to one that can', async () => {
  const context = await session.browser.newContext();
  const failed = await context.newPage();
  // The wasm fails once the tab holds the folder (asked for with the page's first bytes).
  await failed.route('**/korvel.wasm', async (route) => {
    await failed.waitForFunction(() => navigator.locks.query().then((locks) => locks.held.length > 0));
    await route.abort('internetdisconnected');
  });
  await failed.goto(session.url);
  await failed.waitForFunction(() =>
    document.getElementById('loading-line').textContent.startsWith('The game could not be loaded'),
  );
  // The failed tab stays open; the next one plays at once instead of waiting for it.
  const second = await context.newPage();
  await second.goto(session.url);
  await waitForFrame(second);
  assert.equal(await second.evaluate(() => Module.korvel.lock.held), true);
  assert.deepEqual(
    await controlStates(second),
    [0, 1, 2].map(() => ({disabled: false, title: ''})),
  );
  await context.close();
});

test("a first visit fetches each file of the page once, compressed, the worker's copies included", async () => {
  let compressed = 0;
  for (const entry of await readdir(PageDir, {recursive: true, withFileTypes: true})) {
    if (entry.isFile()) compressed += brotliCompressSync(await readFile(join(entry.path, entry.name))).length;
  }
  const before = session.sent();
  const {context, page} = await openGame(session);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const sent = session.sent() - before;
  // Everything once, compressed (a second korvel.wasm alone would be some 100 kB more).
  assert.ok(sent <= compressed * 1.05, `${sent} bytes sent for ${compressed} bytes of compressed files`);
  await context.close();
});
