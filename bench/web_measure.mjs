// The page's figures in headless Chromium, each beside a blank page measured the same way: the time
// from navigation to the first frame, key to frame, main-thread CPU while the game waits at a prompt,
// and the page's bytes gzipped. Not a test: it prints figures to compare between builds.
//   node bench/web_measure.mjs [PAGE-DIR] [SECONDS] [--visits] [--runs=N]
// (defaults: build-web/web, 10 s at a prompt; --visits measures a phone's visits alone, each N times,
// 5 unless told, the page and its blank page taking turns so that both meet the same load.)
import {createRequire} from 'node:module';
import {randomBytes} from 'node:crypto';
import {mkdtemp, readdir, readFile, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join, relative, resolve} from 'node:path';
import {brotliCompressSync, gzipSync} from 'node:zlib';

import {serve} from '../web/serve.mjs';

const {chromium} = createRequire(new URL('../web/package.json', import.meta.url))('playwright-core');
const options = process.argv.slice(2).filter((argument) => argument.startsWith('--'));
const positional = process.argv.slice(2).filter((argument) => !argument.startsWith('--'));
const pageDir = resolve(positional[0] || 'build-web/web');
const seconds = Number(positional[1] || 10);
const visitsOnly = options.includes('--visits');
const runsOption = options.find((option) => option.startsWith('--runs='));
const visitRuns = runsOption ? Number(runsOption.slice('--runs='.length)) : 5;
// The goals for a phone's visits: the page's title page within these times the blank page's.
const Goals = {throttled: 1.5, unthrottled: 2, repeat: 1.5};
const Blank = '<!DOCTYPE html><html><head><meta charset="utf-8"><title>blank</title></head><body></body></html>';
// The blank page's counterpart of a key's frame: a canvas that paints a patch at each key, at once.
const Painter = `<!DOCTYPE html><html><head><meta charset="utf-8"><title>painter</title></head><body>
<canvas id="screen" width="1280" height="960"></canvas><script>
const context = document.getElementById('screen').getContext('2d', {alpha: false});
const patch = new ImageData(1280, 960);
window.Module = {korvel: {page: {firstFrameMs: 1, lastFrameMs: 0, waitingForKey: true, events: []}}};
document.addEventListener('keydown', () => {
  patch.data.fill(Math.random() * 255);
  context.putImageData(patch, 0, 0);
  Module.korvel.page.lastFrameMs = performance.now();
});
</script></body></html>`;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const fixed = (value, digits = 1) => value.toFixed(digits);

// Milliseconds from the start of navigation to the first frame painted with the picture: the animation
// frame after the first putImageData (for the blank page, its first animation frame).
async function firstFrame(browser, url, game) {
  const times = [];
  for (let run = 0; run < 7; ++run) {
    const context = await browser.newContext({viewport: {width: 1280, height: 988}});
    const page = await context.newPage();
    await page.addInitScript((isGame) => {
      window.firstPaintedMs = null;
      const watch = () => {
        const drawn = isGame
          ? window.Module && Module.korvel && Module.korvel.page && Module.korvel.page.firstFrameMs
          : 0;
        if (drawn !== null && drawn !== undefined && (isGame ? drawn > 0 : true)) {
          requestAnimationFrame((stamp) => {
            window.firstPaintedMs = stamp;
          });
        } else {
          requestAnimationFrame(watch);
        }
      };
      requestAnimationFrame(watch);
    }, game);
    await page.goto(url);
    await page.waitForFunction(() => window.firstPaintedMs !== null);
    if (run > 0) times.push(await page.evaluate(() => window.firstPaintedMs)); // the first run warms the caches
    await context.close();
  }
  return median(times);
}

// Key to frame: from the keydown's time stamp to the putImageData that shows its effect, and to the
// animation frame that paints it.
async function keyToFrame(browser, url, game) {
  const context = await browser.newContext({viewport: {width: 1280, height: 988}});
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => Module.korvel.page.firstFrameMs !== null);
  const waitForKey = () =>
    page.waitForFunction(() => Module.korvel.page.waitingForKey && Module.korvel.page.events.length === 0);
  for (const key of game ? ['Space', 'Space', 'Space'] : []) {
    await page.keyboard.press(key);
    await waitForKey();
  }
  await page.evaluate(() => {
    window.keyTimes = [];
    // Ahead of the page's own listener: the frame it shows is the one before the key.
    window.addEventListener(
      'keydown',
      (event) => {
        const pressed = event.timeStamp;
        const shown = Module.korvel.page.lastFrameMs;
        const look = () => {
          if (Module.korvel.page.lastFrameMs !== shown) {
            const drawn = Module.korvel.page.lastFrameMs;
            requestAnimationFrame((stamp) => window.keyTimes.push([drawn - pressed, stamp - pressed]));
          } else {
            setTimeout(look, 0);
          }
        };
        look();
      },
      {capture: true},
    );
  });
  // Cursor keys to and fro on the uncovered cells, Enter on them: each redraws the board.
  const keys = ['ArrowRight', 'ArrowLeft', 'ArrowDown', 'ArrowUp'];
  for (let i = 0; i < 40; ++i) {
    await page.keyboard.press(keys[i % keys.length]);
    await waitForKey();
    await page.waitForTimeout(30);
  }
  const times = await page.evaluate(() => window.keyTimes);
  await context.close();
  return {
    drawn: median(times.map((t) => t[0])),
    painted: median(times.map((t) => t[1])),
    worst: Math.max(...times.map((t) => t[1])),
    count: times.length,
  };
}

// A phone's visit: 4 x CPU slowdown and a 150 ms, 1.6 Mbit/s link (throttled) or neither. Milliseconds
// from navigation to the painted title page (for a blank page, its painted canvas), and the bytes the
// server sent meanwhile and for the next 3 s (the worker filling its cache). repeat: a second visit in
// the same context once the worker keeps the page, 'visit' coming from another page (about:blank), so
// that the page left behind is gone, or 'reload' reloading the page itself.
async function phoneVisit(browser, server, url, {game, throttled, repeat = null}) {
  const context = await browser.newContext({viewport: {width: 390, height: 844}});
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const throttle = async () => {
    if (!throttled) return;
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false,
      latency: 150,
      downloadThroughput: 1.6e6 / 8,
      uploadThroughput: 0.75e6 / 8,
    });
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
  };
  await page.addInitScript((isGame) => {
    window.firstPaintedMs = null;
    const watch = () => {
      const drawn = isGame
        ? window.Module && Module.korvel && Module.korvel.page && Module.korvel.page.firstFrameMs
        : window.paintedMs;
      if (drawn)
        requestAnimationFrame((stamp) => {
          window.firstPaintedMs = stamp;
        });
      else requestAnimationFrame(watch);
    };
    requestAnimationFrame(watch);
  }, game);
  if (repeat) {
    await page.goto(url);
    await page
      .waitForFunction(
        () =>
          (navigator.serviceWorker && navigator.serviceWorker.controller !== null) ||
          (window.firstPaintedMs !== null && !navigator.serviceWorker),
        null,
        {timeout: 30000},
      )
      .catch(() => {});
    await page.reload(); // a worker that has just taken over: the visit after this one is from it
    await page.waitForFunction(() => window.firstPaintedMs !== null);
    if (repeat === 'visit') await page.goto('about:blank');
  }
  await throttle();
  const before = server.sent();
  if (repeat === 'reload') await page.reload();
  else await page.goto(url);
  await page.waitForFunction(() => window.firstPaintedMs !== null, null, {timeout: 60000});
  const ms = await page.evaluate(() => window.firstPaintedMs);
  const during = server.sent() - before;
  await page.waitForTimeout(3000);
  const bytes = {during, after: server.sent() - before};
  await context.close();
  return {ms, bytes};
}

// The medians of runs of phoneVisit for the game and for its blank page, taking turns.
async function phoneVisits(browser, game, blank, options) {
  const visits = {game: [], blank: []};
  for (let run = 0; run < visitRuns; ++run) {
    visits.game.push(await phoneVisit(browser, game.server, game.url, {...options, game: true}));
    visits.blank.push(await phoneVisit(browser, blank.server, blank.url, {...options, game: false, repeat: null}));
  }
  const summary = (list) => ({ms: median(list.map((visit) => visit.ms)), bytes: list[0].bytes});
  return {game: summary(visits.game), blank: summary(visits.blank)};
}

// Main-thread busy time over the given seconds while the page waits, as a share of the time.
async function idleCpu(browser, url) {
  const context = await browser.newContext({viewport: {width: 1280, height: 988}});
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForTimeout(2000); // settled at the title page's prompt
  const client = await context.newCDPSession(page);
  await client.send('Performance.enable');
  const busy = async () => {
    const {metrics} = await client.send('Performance.getMetrics');
    return metrics.find((metric) => metric.name === 'TaskDuration').value;
  };
  const before = await busy();
  await page.waitForTimeout(seconds * 1000);
  const after = await busy();
  await context.close();
  return (100 * (after - before)) / seconds;
}

const server = await serve(pageDir);
const browser = await chromium.launch({
  executablePath: process.env.KORVEL_CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox'],
});
const blank = `data:text/html,${encodeURIComponent(Blank)}`;
try {
  let total = 0;
  let totalFast = 0;
  const sizes = [];
  // Every file of the page: the three that play, and what makes it a phone's app (style, manifest,
  // icons, worker).
  const names = (await readdir(pageDir, {recursive: true, withFileTypes: true}))
    .filter((entry) => entry.isFile())
    .map((entry) => relative(pageDir, join(entry.path, entry.name)))
    .sort();
  for (const name of names) {
    const bytes = await readFile(join(pageDir, name));
    const gzipped = gzipSync(bytes, {level: 9}).length;
    total += gzipped;
    totalFast += gzipSync(bytes).length;
    sizes.push(`${name} ${bytes.length} (${gzipped} gzipped)`);
  }
  console.log(`page bytes: ${sizes.join(', ')}`);
  console.log(
    `page bytes gzipped: ${total} at level 9, ${totalFast} at the default level 6 (blank page: ${gzipSync(Blank, {level: 9}).length})`,
  );
  if (!visitsOnly) {
    console.log(
      `first frame: ${fixed(await firstFrame(browser, server.url, true))} ms from navigation ` +
        `(blank page: ${fixed(await firstFrame(browser, blank, false))} ms), median of 6`,
    );
    const keys = await keyToFrame(browser, server.url, true);
    const painter = await keyToFrame(browser, `data:text/html,${encodeURIComponent(Painter)}`, false);
    console.log(
      `key to frame: ${fixed(keys.drawn)} ms to the canvas, ${fixed(keys.painted)} ms to the animation frame ` +
        `that paints it (median of ${keys.count}; slowest ${fixed(keys.worst)} ms); a blank page painting a ` +
        `canvas at each key: ${fixed(painter.drawn)} ms and ${fixed(painter.painted)} ms (slowest ${fixed(painter.worst)} ms)`,
    );
  }
  // The server compresses each file once, at its first request: not a cost of any visit measured.
  for (const name of names) {
    await fetch(new URL(name, server.url), {headers: {'Accept-Encoding': 'br'}}).then((response) =>
      response.arrayBuffer(),
    );
  }
  // A phone's visits beside blank pages: one that fetches one incompressible file as large as the
  // first visit's compressed files, then paints a canvas; and a plain one.
  const sameBytes = await mkdtemp(join(tmpdir(), 'korvel-same-bytes-'));
  const firstVisit = ['index.html', 'korvel.js', 'korvel.wasm', 'phone.css', 'manifest.webmanifest'];
  let served = 0;
  for (const name of firstVisit) served += brotliCompressSync(await readFile(join(pageDir, name))).length;
  await writeFile(join(sameBytes, 'load.png'), randomBytes(served));
  await writeFile(
    join(sameBytes, 'index.html'),
    `<!DOCTYPE html><html><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1"><title>same bytes</title></head><body>
<canvas id="c" width="390" height="292"></canvas><script>
fetch('load.png').then((r) => r.arrayBuffer()).then(() => {
  const context = document.getElementById('c').getContext('2d');
  context.fillStyle = '#0000AA';
  context.fillRect(0, 0, 390, 292);
  window.paintedMs = performance.now();
});
</script></body></html>`,
  );
  await writeFile(
    join(sameBytes, 'blank.html'),
    `<!DOCTYPE html><html><head><meta charset="utf-8"><title>blank</title>
</head><body><canvas id="c" width="390" height="292"></canvas><script>
document.getElementById('c').getContext('2d').fillRect(0, 0, 390, 292);
window.paintedMs = performance.now();
</script></body></html>`,
  );
  const blankServer = await serve(sameBytes);
  try {
    const game = {server, url: server.url};
    const rows = [];
    for (const throttled of [true, false]) {
      const visits = await phoneVisits(browser, game, {server: blankServer, url: blankServer.url}, {throttled});
      rows.push({
        what: `first visit${throttled ? ', throttled' : ''}`,
        blankName: 'same-bytes blank page',
        goal: throttled ? Goals.throttled : Goals.unthrottled,
        ...visits,
      });
    }
    for (const repeat of ['visit', 'reload']) {
      const visits = await phoneVisits(
        browser,
        game,
        {server: blankServer, url: `${blankServer.url}blank.html`},
        {throttled: true, repeat},
      );
      rows.push({
        what: repeat === 'visit' ? 'repeat visit, throttled' : 'reload, throttled',
        blankName: 'plain blank page',
        goal: repeat === 'visit' ? Goals.repeat : null, // a reload also waits for the page it replaces
        ...visits,
      });
    }
    console.log(
      `a phone's visit (390 x 844; throttled: 4 x CPU, 150 ms, 1.6 Mbit/s), median of ${visitRuns}, the page ` +
        `and its blank page taking turns; same-bytes blank page: ${served} bytes`,
    );
    console.log(
      "| visit | the page's title page | bytes sent (before it / with the worker's) | blank page | ratio | goal |",
    );
    console.log('|---|---|---|---|---|---|');
    let met = 0;
    const goals = rows.filter((row) => row.goal !== null).length;
    for (const row of rows) {
      const ratio = row.game.ms / row.blank.ms;
      if (row.goal !== null && ratio <= row.goal) ++met;
      console.log(
        `| ${row.what} | ${fixed(row.game.ms, 0)} ms | ${row.game.bytes.during} / ${row.game.bytes.after} | ` +
          `${fixed(row.blank.ms, 0)} ms (${row.blankName}) | ${fixed(ratio, 2)} x | ` +
          `${row.goal === null ? '(none)' : `≤ ${row.goal} x: ${ratio <= row.goal ? 'met' : 'not met'}`} |`,
      );
    }
    console.log(`goals met: ${met} of ${goals}`);
  } finally {
    await blankServer.close();
    await rm(sameBytes, {recursive: true, force: true});
  }
  if (!visitsOnly) {
    const busy = await idleCpu(browser, server.url);
    const quiet = await idleCpu(browser, blank);
    console.log(
      `main-thread CPU at a prompt over ${seconds} s: ${fixed(busy, 3)} % (blank page: ${fixed(quiet, 3)} %)`,
    );
  }
} finally {
  await browser.close();
  await server.close();
}
