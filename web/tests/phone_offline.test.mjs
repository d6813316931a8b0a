// The page installs on a phone's home screen and plays with no network once it has been opened: its
// manifest names the game with the game's own icon and colours, and a service worker keeps the page's
// files in a cache named after the build, which a new build replaces at the next visit.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {execFile} from 'node:child_process';
import {cp, mkdtemp, readFile, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {promisify} from 'node:util';

import {
  canvasPicture,
  differences,
  headlessPicture,
  Headless,
  openBrowser,
  openGame,
  PageDir,
  ThroughTitle,
  typeKeys,
  waitForFrame,
} from './support.mjs';
import {serve} from '../serve.mjs';
import {Phone} from './phone_support.mjs';

let session;
before(async () => {
  session = await openBrowser();
});
after(async () => {
  await session.close();
});

// Waits until a service worker of the given build controls the page, and says which caches there are.
async function controlledBy(page, build = null) {
  return page.evaluate(async (wanted) => {
    await navigator.serviceWorker.ready;
    for (;;) {
      const names = await caches.keys();
      if (navigator.serviceWorker.controller && (!wanted || (names.length === 1 && names[0] === `korvel-${wanted}`))) {
        return names;
      }
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }, build);
}

// The build's name as its worker carries it.
async function buildOf(folder) {
  return (await readFile(join(folder, 'sw.js'), 'utf8')).match(/const Build = '([^']*)'/)[1];
}

test('the manifest names the game, with its own icon and colours, and the page can be installed', async () => {
  const {context, page} = await openGame(session, {context: await session.browser.newContext(Phone)});
  await controlledBy(page);
  const cdp = await context.newCDPSession(page);
  const {errors, data} = await cdp.send('Page.getAppManifest');
  assert.deepEqual(errors, []);
  const manifest = JSON.parse(data);
  assert.deepEqual(
    [manifest.name, manifest.short_name, manifest.display, manifest.start_url, manifest.scope],
    ['KORVEL', 'KORVEL', 'standalone', './', './'],
  );
  // The title page's blue behind the icon while the game starts, the page's black around it.
  assert.deepEqual([manifest.background_color, manifest.theme_color], ['#0000AA', '#000000']);
  assert.equal(await page.evaluate(() => document.querySelector('meta[name="theme-color"]').content), '#000000');
  // Nothing keeps Chromium from offering to install it but the checks' own private window.
  const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(
    installabilityErrors.map((error) => error.errorId),
    ['in-incognito'],
  );

  // The icons are the desktop's, drawn by the same korvel-icon at the sizes the manifest names.
  const drawn = await mkdtemp(join(tmpdir(), 'korvel-page-icons-'));
  try {
    const sizes = manifest.icons.map((icon) => Number(icon.sizes.split('x')[0]));
    assert.deepEqual(sizes, [192, 512]);
    await promisify(execFile)(join(dirname(Headless), 'korvel-icon'), [drawn, ...sizes.map(String)]);
    for (const icon of manifest.icons) {
      const size = icon.sizes.split('x')[0];
      assert.equal(icon.type, 'image/png');
      const expected = await readFile(join(drawn, size, 'korvel.png'));
      assert.deepEqual(await readFile(join(PageDir, icon.src)), expected, icon.src);
    }
  } finally {
    await rm(drawn, {recursive: true, force: true});
  }
  await context.close();
});

test('with the network cut after a first visit, a reload still starts the game', async () => {
  const {context, page, errors} = await openGame(session, {context: await session.browser.newContext(Phone)});
  const cached = await controlledBy(page, await buildOf(PageDir));
  assert.equal(cached.length, 1);
  await context.setOffline(true);
  // Nothing comes from the network now.
  assert.equal(
    await page.evaluate(() =>
      fetch('not-in-the-page.txt').then(
        () => 'fetched',
        () => 'failed',
      ),
    ),
    'failed',
  );
  await page.reload();
  await waitForFrame(page);
  let {count} = differences(await canvasPicture(page), await headlessPicture('', {notice: 'touch'}));
  assert.equal(count, 0, 'the title page');
  await typeKeys(page, [...ThroughTitle.page, '8', 'ArrowRight', 'Enter']);
  ({count} = differences(await canvasPicture(page), await headlessPicture(`${ThroughTitle.script} 8 Right Enter`)));
  assert.equal(count, 0, 'a game');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a new build replaces the cached one at the next visit', async () => {
  // The page on a server of its own, where a second build then takes the first one's place.
  const folder = await mkdtemp(join(tmpdir(), 'korvel-page-builds-'));
  const server = await serve(folder);
  try {
    await cp(PageDir, folder, {recursive: true});
    const first = await buildOf(folder);
    const context = await session.browser.newContext(Phone);
    const page = await context.newPage();
    await page.goto(server.url);
    await waitForFrame(page);
    assert.deepEqual(await controlledBy(page, first), [`korvel-${first}`]);

    const second = `${first}-next`;
    const worker = await readFile(join(folder, 'sw.js'), 'utf8');
    await writeFile(join(folder, 'sw.js'), worker.replace(`const Build = '${first}'`, `const Build = '${second}'`));
    const index = await readFile(join(folder, 'index.html'), 'utf8');
    const marker = '<meta name="build" content="second">\n<title>';
    await writeFile(join(folder, 'index.html'), index.replace('<title>', marker));
    const marked = () => page.evaluate(() => document.querySelector('meta[name="build"]') !== null);

    // The visit that finds the new build still plays the cached one, and meanwhile caches the new one
    // in place of it.
    await page.reload();
    await waitForFrame(page);
    assert.equal(await marked(), false);
    assert.deepEqual(await controlledBy(page, second), [`korvel-${second}`]);
    // From then on the new build starts, with the network or without it.
    await context.setOffline(true);
    await page.reload();
    await waitForFrame(page);
    assert.equal(await marked(), true);
    const {count} = differences(await canvasPicture(page), await headlessPicture('', {notice: 'touch'}));
    assert.equal(count, 0);
    await context.close();
  } finally {
    await server.close();
    await rm(folder, {recursive: true, force: true});
  }
});
