// What the page's checks share: the page served and opened in Debian's Chromium (headless, through
// playwright-core), the canvas read back at the centres of the screen's pixels, and korvel-headless
// run on the same keys for the picture to compare with.
import {execFile} from 'node:child_process';
import {mkdir, mkdtemp, readFile, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before} from 'node:test';
import {promisify} from 'node:util';
import {inflateSync} from 'node:zlib';

import {chromium} from 'playwright-core';

import {serve} from '../serve.mjs';

export const PageDir = process.env.KORVEL_PAGE_DIR;
export const Headless = process.env.KORVEL_HEADLESS;
export const Chromium = process.env.KORVEL_CHROMIUM || '/usr/bin/chromium';
export const Width = 640;
export const Height = 350;

// The clock the checks fix, the one korvel-headless starts with: noon on the first of January 2000
// (three title keys later its virtual clock has moved on by 3 ms).
export const Noon = new Date('2000-01-01T12:00:00.003Z');

// Keys as the page types them (playwright's names, text in quotes) and as korvel-headless names them.
export const ThroughTitle = {page: ['Space', 'Space', 'Space'], script: 'Space Space Space'};
// A game at difficulty 0 on the fixed clock, half played: the sound off, a step, then on.
export const HalfPlayed = {
  page: [...ThroughTitle.page, 'F2', 'ArrowRight', 'Enter', 'ArrowDown', 'Enter', 'PageDown', 'Enter'],
  script: `${ThroughTitle.script} F2 Right Enter Down Enter PgDn Enter`,
};
// A game at difficulty 0 on the fixed clock lost with 1 point after two death steps, at the name prompt.
// The sound is off (F2), so the lost game's tune holds nothing up for its real five seconds.
export const LostGame = {
  page: [
    ...ThroughTitle.page,
    'F2',
    'ArrowRight',
    'Enter',
    'ArrowDown',
    'Enter',
    'PageDown',
    'Enter',
    'ArrowDown',
    'Enter',
    'ArrowDown',
    'Enter',
    'End',
    'Enter',
  ],
  script: `${ThroughTitle.script} F2 Right Enter Down Enter PgDn Enter Down Enter Down Enter End Enter`,
};

// A browser on a served page folder; close() ends both.
export async function openBrowser() {
  const server = await serve(PageDir);
  const browser = await chromium.launch({
    executablePath: Chromium,
    args: ['--no-sandbox', '--autoplay-policy=user-gesture-required'],
  });
  return {
    url: server.url,
    sent: server.sent, // the bytes of the bodies the server has sent
    browser,
    async close() {
      await browser.close();
      await server.close();
    },
  };
}

// A tab of the game in a context of its own (or the given one), its clock fixed at Noon, waiting at
// the title page's prompt. The default page leaves a canvas of 1280 x 960 or a little more.
export async function openGame(session, {context = null, viewport = {width: 1280, height: 988}, wait = true} = {}) {
  const owner = context || (await session.browser.newContext({viewport, timezoneId: 'UTC'}));
  const page = await owner.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.clock.setFixedTime(Noon);
  await page.goto(session.url);
  if (wait) await waitForFrame(page);
  return {context: owner, page, errors};
}

// Waits until the program has put a picture on the canvas and is waiting again.
export async function waitForFrame(page) {
  await page.waitForFunction(() => Module.korvel && Module.korvel.page && Module.korvel.page.firstFrameMs !== null);
  await settle(page);
}

// Lets the program take what was typed and answer it, until it waits for the next key (foreground
// tunes and the wait for the speaker take their real time).
export async function settle(page) {
  await page.waitForFunction(() => Module.korvel.page.events.length === 0 && Module.korvel.page.waitingForKey, null, {
    timeout: 20000,
  });
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
}

// Types keys given as playwright key names ("text" in double quotes is typed as text), one after the
// other, then lets the program answer.
export async function typeKeys(page, keys) {
  for (const key of keys) {
    if (key.length > 1 && key.startsWith('"')) await page.keyboard.type(key.slice(1, -1));
    else await page.keyboard.press(key);
  }
  await settle(page);
}

// The canvas at the centre of each screen pixel, as 640 x 350 RGB bytes: the picture sits in the
// largest 4:3 rectangle of the canvas, centred, as the desktop window draws it.
export async function canvasPicture(page) {
  const base64 = await page.evaluate(
    ([width, height]) => {
      const canvas = document.getElementById('screen');
      const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      let w = canvas.width;
      let h = Math.floor((canvas.width * 3 + 2) / 4);
      if (h > canvas.height) {
        h = canvas.height;
        w = Math.min(Math.floor((canvas.height * 4 + 1) / 3), canvas.width);
      }
      const left = Math.floor((canvas.width - w) / 2);
      const top = Math.floor((canvas.height - h) / 2);
      const out = new Uint8Array(width * height * 3);
      for (let y = 0; y < height; ++y) {
        const row = top + Math.floor(((y + 0.5) * h) / height);
        for (let x = 0; x < width; ++x) {
          const column = left + Math.floor(((x + 0.5) * w) / width);
          const at = (row * canvas.width + column) * 4;
          out.set(data.subarray(at, at + 3), (y * width + x) * 3);
        }
      }
      let text = '';
      for (let i = 0; i < out.length; i += 8192) text += String.fromCharCode.apply(null, out.subarray(i, i + 8192));
      return btoa(text);
    },
    [Width, Height],
  );
  return Buffer.from(base64, 'base64');
}

// The RGB bytes of an 8-bit RGB PNG as korvel-headless writes them.
export function readPng(bytes) {
  let at = 8;
  let width = 0;
  let height = 0;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[9] !== 2 || body[12] !== 0) throw new Error('not an 8-bit RGB PNG');
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * 3;
  const out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const left = x >= 3 ? out[y * stride + x - 3] : 0;
      const up = y > 0 ? out[(y - 1) * stride + x] : 0;
      const corner = x >= 3 && y > 0 ? out[(y - 1) * stride + x - 3] : 0;
      let value = line[x];
      if (filter === 1) value += left;
      else if (filter === 2) value += up;
      else if (filter === 3) value += (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - corner;
        const pa = Math.abs(p - left);
        const pb = Math.abs(p - up);
        const pc = Math.abs(p - corner);
        value += pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      }
      out[y * stride + x] = value & 0xff;
    }
  }
  return {width, height, rgb: out};
}

const run = promisify(execFile);

// Runs korvel-headless with the browser's title lines (a touch screen's with notice 'touch') on a
// script, in the given folder (a fresh one without); resolves when the program waits after the script
// or has ended.
export async function runHeadless(script, {directory = null, options = [], notice = 'browser'} = {}) {
  const work = directory || (await mkdtemp(join(tmpdir(), 'korvel-page-check-')));
  try {
    await run(Headless, ['--notice', notice, '--dir', work, ...options, '--keys', script]).catch((failure) => {
      if (failure.code !== 3) throw failure; // 3: the script ended while the game waited, as meant
    });
  } finally {
    if (!directory) await rm(work, {recursive: true, force: true});
  }
}

// What korvel-headless shows after the keys of a script, as RGB bytes; atEnd: when the program has
// ended after them; options: more of korvel-headless's options; notice: as runHeadless's.
export async function headlessPicture(
  script,
  {directory = null, atEnd = false, options = [], notice = 'browser'} = {},
) {
  const work = await mkdtemp(join(tmpdir(), 'korvel-page-shot-'));
  try {
    const shot = join(work, 'shot.png');
    if (atEnd) await runHeadless(script, {directory, options: [...options, '--end-shot', shot], notice});
    else await runHeadless(`${script} shot:${shot}`, {directory, options, notice});
    return readPng(await readFile(shot)).rgb;
  } finally {
    await rm(work, {recursive: true, force: true});
  }
}

// How many of the screen's pixels differ between two pictures, and the first one that does.
export function differences(a, b) {
  let count = 0;
  let first = null;
  for (let i = 0; i < Width * Height; ++i) {
    if (a[i * 3] !== b[i * 3] || a[i * 3 + 1] !== b[i * 3 + 1] || a[i * 3 + 2] !== b[i * 3 + 2]) {
      if (first === null) first = {x: i % Width, y: Math.floor(i / Width)};
      ++count;
    }
  }
  return {count, first};
}

// A folder of its own for files a check writes.
export async function scratchFolder() {
  return mkdtemp(join(tmpdir(), 'korvel-page-files-'));
}

// A browser on the page and a scratch folder for a file of checks, there from before its first test
// until after its last: {session, folder}.
export function sharedBrowser() {
  const shared = {session: null, folder: null};
  before(async () => {
    shared.session = await openBrowser();
    shared.folder = await scratchFolder();
  });
  after(async () => {
    await shared.session.close();
    await rm(shared.folder, {recursive: true, force: true});
  });
  return shared;
}

// The page position (CSS pixels) of the centre of a screen pixel: the picture is the largest 4:3
// rectangle in the canvas, centred, as the backend draws it.
export async function canvasPoint(page, x, y) {
  return page.evaluate(
    ([screenX, screenY]) => {
      const canvas = document.getElementById('screen');
      const box = canvas.getBoundingClientRect();
      const scale = box.width / canvas.width;
      let w = canvas.width;
      let h = Math.floor((canvas.width * 3 + 2) / 4);
      if (h > canvas.height) {
        h = canvas.height;
        w = Math.min(Math.floor((canvas.height * 4 + 1) / 3), canvas.width);
      }
      const left = Math.floor((canvas.width - w) / 2);
      const top = Math.floor((canvas.height - h) / 2);
      return {
        x: box.left + (left + ((screenX + 0.5) * w) / 640) * scale,
        y: box.top + (top + ((screenY + 0.5) * h) / 350) * scale,
      };
    },
    [x, y],
  );
}

// KORVEL.SCO as the desktop build writes it after the keys of a script, in folder/name.
export async function desktopScoreFile(folder, script, name) {
  const directory = join(folder, name);
  await mkdir(directory, {recursive: true});
  await runHeadless(script, {directory});
  return readFile(join(directory, 'KORVEL.SCO'));
}

// A tab's context for the score-file checks: downloads allowed, the clock's zone fixed.
export function scoreContext(session) {
  return session.browser.newContext({viewport: {width: 1280, height: 988}, timezoneId: 'UTC', acceptDownloads: true});
}

export {writeFile};
