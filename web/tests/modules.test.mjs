// The page's modules: each is made from the modules it names, which must be defined before it, and the
// page defines every one of them with nothing missing.
import {test, after, before} from 'node:test';
import assert from 'node:assert/strict';
import {readFile} from 'node:fs/promises';
import {runInNewContext} from 'node:vm';

import {openBrowser, openGame} from './support.mjs';

async function freshModules() {
  const context = {Module: {}};
  runInNewContext(await readFile(new URL('../modules.js', import.meta.url), 'utf8'), context);
  return context.Module.korvel;
}

test('a module is made from the modules it needs, and one that comes too early fails naming them', async () => {
  const korvel = await freshModules();
  korvel.define('first', [], () => ({n: 1}));
  korvel.define('second', ['first'], (first) => ({n: first.n + 1}));
  assert.equal(korvel.second.n, 2);
  assert.throws(() => korvel.define('third', ['first', 'later'], () => ({})), /third needs later/);
  assert.equal(korvel.third, undefined);
});

let session;
before(async () => {
  session = await openBrowser();
});
after(async () => {
  await session.close();
});

test('the page defines every module of its scripts', async () => {
  const {context, page, errors} = await openGame(session);
  const names = await page.evaluate(() => Object.keys(Module.korvel).sort());
  assert.deepEqual(names, [
    'aloud',
    'confirm',
    'controls',
    'define',
    'folder',
    'gamepad',
    'install',
    'keypad',
    'loading',
    'lock',
    'markShapes',
    'mazeLink',
    'page',
    'protocol',
    'record',
    'replays',
    'sound',
    'touch',
    'typing',
    'zoom',
  ]);
  assert.deepEqual(errors, []);
  await context.close();
});
