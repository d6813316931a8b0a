// Shared mazes in the page: the code under the picture and in the tab's title, "Copy link" (with the
// clipboard, and without it the link shown selected), and the page opened with #maze=CODE playing
// its first game on that maze, as korvel-headless --maze does; a mistyped code is told, and the game
// draws its own maze.
import {execFile} from 'node:child_process';
import {mkdtemp, readFile, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {promisify} from 'node:util';
import {test} from 'node:test';
import assert from 'node:assert/strict';

import {
  canvasPicture,
  differences,
  Headless,
  headlessPicture,
  Noon,
  settle,
  sharedBrowser,
  ThroughTitle,
  typeKeys,
  waitForFrame,
} from './support.mjs';

const shared = sharedBrowser();
const run = promisify(execFile);

// A maze of seven layers, and the same code with its check letter mistyped.
const Code = '9-0196-BG0T';
const Mistyped = '9-0196-BG0V';

async function openAt(fragment, {permissions = [], noClipboard = false} = {}) {
  const context = await shared.session.browser.newContext({
    viewport: {width: 1280, height: 988},
    timezoneId: 'UTC',
    permissions,
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  if (noClipboard) await page.addInitScript(() => Object.defineProperty(navigator, 'clipboard', {value: undefined}));
  await page.clock.setFixedTime(Noon);
  await page.goto(shared.session.url + fragment);
  await waitForFrame(page);
  return {context, page, errors};
}

async function samePicture(page, script, options) {
  const {count, first} = differences(await canvasPicture(page), await headlessPicture(script, {options}));
  assert.equal(count, 0, `${count} pixels differ from korvel-headless, the first at ${JSON.stringify(first)}`);
}

// What korvel-headless's game holds after the keys: its GameState from the state JSON.
async function headlessGame(script, options) {
  const folder = await mkdtemp(join(tmpdir(), 'korvel-maze-link-'));
  try {
    const state = join(folder, 'state.json');
    await run(Headless, [...options, '--dir', folder, '--keys', script, '--end-state', state]).catch((failure) => {
      if (failure.code !== 3) throw failure;
    });
    return JSON.parse(await readFile(state, 'utf8')).GameState;
  } finally {
    await rm(folder, {recursive: true, force: true});
  }
}

test('a link with a code plays its maze after the title page, and the code shows under the picture', async () => {
  const {context, page, errors} = await openAt('#maze=' + Code.toLowerCase());
  assert.equal(await page.locator('#copy-maze-link').isDisabled(), true, 'no link before a game');
  await samePicture(page, '', ['--maze', Code]);
  await typeKeys(page, ThroughTitle.page);
  await samePicture(page, ThroughTitle.script, ['--maze', Code]);
  const game = await headlessGame(ThroughTitle.script, ['--maze', Code]);
  assert.equal(game.Difficulty, 9);
  assert.equal(await page.title(), `KORVEL — difficulty 9, layer ${game.CurrentLayer + 1}/7 — maze ${Code}`);
  assert.equal(await page.locator('#copy-maze-link').isEnabled(), true);
  assert.equal(await page.locator('#maze-code').textContent(), Code);
  assert.ok((await page.locator('#line').boundingBox()).height < 30, 'the quiet line stays one line');

  // Only the first game: the next one goes on from the generator, and its code replaces this one.
  await typeKeys(page, ['8']);
  await samePicture(page, `${ThroughTitle.script} 8`, ['--maze', Code]);
  const next = await page.locator('#maze-code').textContent();
  assert.notEqual(next, Code);
  assert.match(next, /^8-[0-9A-Z]{4}-[0-9A-Z]{4}(-[0-9A-Z]{1,4})*$/);
  assert.ok((await page.title()).endsWith(' — maze ' + next));
  assert.deepEqual(errors, []);
  await context.close();
});

test('a link pasted into the address of an open page starts the page again on its maze', async () => {
  const {context, page, errors} = await openAt('');
  await typeKeys(page, ['Space']);
  await Promise.all([page.waitForEvent('load'), page.evaluate((code) => (location.hash = 'maze=' + code), Code)]);
  await waitForFrame(page);
  await typeKeys(page, ThroughTitle.page);
  assert.equal(await page.locator('#maze-code').textContent(), Code);
  await samePicture(page, ThroughTitle.script, ['--maze', Code]);
  assert.deepEqual(errors, []);
  await context.close();
});

// A game in progress is never thrown away by a link: it goes on, and the next new game is on the maze.
test('a link opened during a game waits for the next new game', async () => {
  const {context, page, errors} = await openAt('');
  await typeKeys(page, [...ThroughTitle.page, '5']);
  const playing = await page.locator('#maze-code').textContent();
  await Promise.all([page.waitForEvent('load'), page.evaluate((code) => (location.hash = 'maze=' + code), Code)]);
  await waitForFrame(page);
  await typeKeys(page, ['Space']);
  assert.equal(await page.locator('#maze-code').textContent(), playing, 'the game in progress goes on');
  await typeKeys(page, ['9']);
  assert.equal(await page.locator('#maze-code').textContent(), Code);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a mistyped code is told under the picture and on the title page, and the game draws its own maze', async () => {
  const {context, page, errors} = await openAt('#maze=' + Mistyped);
  assert.equal(
    await page.locator('#status').textContent(),
    `Maze code ${Mistyped} is mistyped; the first game has a new maze.`,
  );
  await samePicture(page, '', ['--maze', Mistyped]);
  await typeKeys(page, ThroughTitle.page);
  await samePicture(page, ThroughTitle.script, []);
  assert.match(await page.locator('#maze-code').textContent(), /^0-/);
  assert.deepEqual(errors, []);
  await context.close();
});

test('Copy link puts a link to the maze on the clipboard, and the link opens that maze', async () => {
  const {context, page, errors} = await openAt('', {permissions: ['clipboard-read', 'clipboard-write']});
  await typeKeys(page, [...ThroughTitle.page, '7']);
  const code = await page.locator('#maze-code').textContent();
  await page.locator('#copy-maze-link').click();
  await page.waitForFunction(() => document.getElementById('status').textContent !== '');
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  assert.equal(copied, shared.session.url + '#maze=' + code);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'screen', 'the keys go back to the game');
  await context.close();

  const opened = await openAt(copied.slice(shared.session.url.length));
  await typeKeys(opened.page, ThroughTitle.page);
  assert.equal(await opened.page.locator('#maze-code').textContent(), code);
  await samePicture(opened.page, ThroughTitle.script, ['--maze', code]);
  assert.deepEqual([...errors, ...opened.errors], []);
  await opened.context.close();
});

test('without the clipboard the link is shown selected, and a key for the game puts it away', async () => {
  const {context, page, errors} = await openAt('', {noClipboard: true});
  await typeKeys(page, ThroughTitle.page);
  const code = await page.locator('#maze-code').textContent();
  await page.locator('#copy-maze-link').click();
  const offered = page.locator('#maze-link');
  await offered.waitFor({state: 'visible'});
  const selected = await page.evaluate(() => {
    const field = document.getElementById('maze-link');
    return {
      focused: document.activeElement === field,
      text: field.value.slice(field.selectionStart, field.selectionEnd),
    };
  });
  assert.equal(selected.focused, true);
  assert.ok(selected.text.endsWith('#maze=' + code), selected.text);
  await page.keyboard.press('Escape');
  await offered.waitFor({state: 'hidden'});
  assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
  await typeKeys(page, ['ArrowRight']);
  await settle(page);
  assert.deepEqual(errors, []);
  await context.close();
});
