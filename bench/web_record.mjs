// The page's cost of keeping the game in progress: the storage write at every turn (the record of the
// game so far rewritten as one item), measured while a game of 1,000 cursor keys is played, and the
// time to bring that game back at the next visit (from the title page's last key to the frame showing
// the game again, beside the same key starting a new game). Not a test: it prints figures.
//   node bench/web_record.mjs [PAGE-DIR] [KEYS]    (defaults: build-web/web, 1000)
import {createRequire} from 'node:module';
import {resolve} from 'node:path';

import {serve} from '../web/serve.mjs';

const {chromium} = createRequire(new URL('../web/package.json', import.meta.url))('playwright-core');
const pageDir = resolve(process.argv[2] || 'build-web/web');
const keys = Number(process.argv[3] || 1000);

const mean = (values) => values.reduce((sum, value) => sum + value, 0) / values.length;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const fixed = (value, digits = 3) => value.toFixed(digits);

async function settle(page) {
  await page.waitForFunction(() => Module.korvel.page.events.length === 0 && Module.korvel.page.waitingForKey, null, {
    timeout: 120000,
  });
}
// Types keys by their code straight into the page's queue, as its key handler would, one at a time
// once the program waits again.
async function press(page, codes) {
  await page.evaluate(async (list) => {
    const {page: korvel, protocol} = Module.korvel;
    for (const code of list) {
      const key = code === 'Space' ? ' ' : code;
      korvel.push({
        kind: protocol.Event.Key,
        code,
        key,
        ctrl: false,
        alt: false,
        shift: false,
        meta: false,
        altGraph: false,
      });
      while (korvel.events.length > 0 || !korvel.waitingForKey) await new Promise((done) => setTimeout(done, 0));
    }
  }, codes);
  await settle(page);
}
// Milliseconds from the title page's last key to the frame it brings (a title page naming a game that
// goes on is the only one).
async function titleKeyToFrame(page, pages) {
  await press(page, Array(pages - 1).fill('Space'));
  const sent = await page.evaluate(() => performance.now());
  await press(page, ['Space']);
  return (await page.evaluate(() => Module.korvel.page.lastFrameMs)) - sent;
}

const server = await serve(pageDir);
const browser = await chromium.launch({executablePath: '/usr/bin/chromium', args: ['--no-sandbox']});
try {
  const writes = [];
  const lastWrites = [];
  const comeBack = [];
  const fresh = [];
  let bytes = 0;
  for (let run = 0; run < 5; ++run) {
    const context = await browser.newContext({viewport: {width: 1280, height: 988}});
    const page = await context.newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => Module.korvel && Module.korvel.page && Module.korvel.page.firstFrameMs !== null);
    await settle(page);
    fresh.push(await titleKeyToFrame(page, 3));
    // Each turn's write timed where the program makes it.
    await page.evaluate(() => {
      const record = Module.korvel.record;
      const store = record.store;
      window.writeMs = [];
      record.store = (data) => {
        const start = performance.now();
        store(data);
        window.writeMs.push(performance.now() - start);
      };
    });
    const moves = [];
    for (let i = 0; i < keys; ++i) moves.push(i % 2 ? 'ArrowLeft' : 'ArrowRight');
    await press(page, ['F2', ...moves.slice(1)]);
    const timed = await page.evaluate(() => window.writeMs);
    writes.push(...timed);
    lastWrites.push(...timed.slice(-100));
    bytes = await page.evaluate(() => localStorage.getItem('korvel-record').length);
    await page.reload();
    await page.waitForFunction(() => Module.korvel && Module.korvel.page && Module.korvel.page.firstFrameMs !== null);
    await settle(page);
    comeBack.push(await titleKeyToFrame(page, 1));
    await context.close();
  }
  console.log(`a game of ${keys} keys, its record ${bytes} bytes, 5 runs`);
  console.log(
    // The page's clock counts in steps of 0.1 ms: the mean over many writes is the figure.
    `storage write per turn: mean ${fixed(mean(writes))} ms, over the last 100 turns of a game ` +
      `${fixed(mean(lastWrites))} ms, 99th percentile ` +
      `${fixed([...writes].sort((a, b) => a - b)[Math.floor(writes.length * 0.99)], 1)} ms (goal 0.2 ms)`,
  );
  console.log(
    `the title's key to the frame: the game brought back ${fixed(median(comeBack), 1)} ms, ` +
      `a new game ${fixed(median(fresh), 1)} ms (goal 100 ms)`,
  );
} finally {
  await browser.close();
  await server.close();
}
