// The speaker through Web Audio: nothing before the first key, then each tune at its pitch and level
// through the page's analyser, nothing with the sound switched off (F2), and a suspended context
// whenever nothing plays.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';

import {openBrowser, openGame, runHeadless, scratchFolder, ThroughTitle, typeKeys} from './support.mjs';
import {readFile, rm} from 'node:fs/promises';
import {join} from 'node:path';

let session;
before(async () => {
  session = await openBrowser();
});
after(async () => {
  await session.close();
});

// Listens at the analyser for at most a while, or until a sound has been heard and has ended: for each
// look with sound, its level (RMS, full scale 1) and the pitch its autocorrelation finds. A loaded
// machine may start a tune late, so the while is generous.
function listen(page, milliseconds) {
  return page.evaluate(
    (duration) =>
      new Promise((resolve) => {
        const analyser = Module.korvel.sound.analyser;
        const rate = analyser.context.sampleRate;
        const data = new Float32Array(analyser.fftSize);
        const heard = [];
        const end = performance.now() + duration;
        let lastHeard = 0;
        const pitch = () => {
          const shortest = Math.floor(rate / 2000);
          const longest = Math.floor(rate / 40);
          const strength = [];
          let strongest = 0;
          for (let lag = shortest; lag <= longest; ++lag) {
            let sum = 0;
            for (let i = 0; i + lag < data.length; ++i) sum += data[i] * data[i + lag];
            strength[lag] = sum / (data.length - lag);
            strongest = Math.max(strongest, strength[lag]);
          }
          // The period is the first lag that matches nearly as well as the best one (its multiples do too).
          for (let lag = shortest + 1; lag < longest; ++lag) {
            if (
              strength[lag] >= 0.9 * strongest &&
              strength[lag] >= strength[lag - 1] &&
              strength[lag] >= strength[lag + 1]
            ) {
              return rate / lag;
            }
          }
          return 0;
        };
        const look = () => {
          analyser.getFloatTimeDomainData(data);
          let sum = 0;
          for (const value of data) sum += value * value;
          const level = Math.sqrt(sum / data.length);
          const now = performance.now();
          if (level > 0.01) {
            heard.push({level, hz: pitch()});
            lastHeard = now;
          }
          const ended = heard.length > 0 && now - lastHeard > 400;
          if (now < end && !ended) setTimeout(look, 25);
          else resolve(heard);
        };
        look();
      }),
    milliseconds,
  );
}

// The notes korvel-headless logs for the same keys.
async function loggedNotes(script) {
  const folder = await scratchFolder();
  try {
    const log = join(folder, 'sound.log');
    await runHeadless(script, {options: ['--sound-log', log]});
    return (await readFile(log, 'utf8'))
      .split('\n')
      .filter((line) => line.startsWith('note '))
      .map((line) => Number(line.split(' ')[1]));
  } finally {
    await rm(folder, {recursive: true, force: true});
  }
}

test("no sound before the first key; a refused key's tune reaches the analyser at its pitch", async () => {
  const {context, page} = await openGame(session);
  assert.equal(await page.evaluate(() => Module.korvel.sound.context), null, 'an audio context before any key');
  await typeKeys(page, ThroughTitle.page);
  await page.waitForFunction(() => Module.korvel.sound.context !== null);
  // F7 on the start cell, which has no link up: the refusal tune, ending on its longest note.
  const notes = await loggedNotes(`${ThroughTitle.script} F7`);
  assert.ok(notes.length > 3, 'korvel-headless logged the tune');
  const lowest = Math.min(...notes);
  const listening = listen(page, 6000);
  await page.keyboard.press('F7');
  const heard = await listening;
  assert.ok(heard.length > 0, 'nothing reached the analyser');
  const loudest = Math.max(...heard.map((look) => look.level));
  assert.ok(loudest > 0.1 && loudest < 0.9, `level ${loudest}`);
  const pitches = heard.map((look) => look.hz);
  assert.ok(
    pitches.some((hz) => Math.abs(hz - lowest) / lowest < 0.04),
    `the tune's last note of ${lowest} Hz was not heard; heard ${pitches.map(Math.round)}`,
  );
  assert.ok(
    pitches.every((hz) => hz === 0 || notes.some((note) => Math.abs(hz - note) / note < 0.06)),
    `a pitch not in the tune: ${pitches.map(Math.round)} against ${notes}`,
  );
  // Once the tune is over the context rests.
  await page.waitForFunction(() => Module.korvel.sound.context.state === 'suspended', null, {timeout: 5000});
  await context.close();
});

test('F2 turns the sound off: a refused key is silent', async () => {
  const {context, page} = await openGame(session);
  await typeKeys(page, [...ThroughTitle.page, 'F2']);
  await page.waitForFunction(() => Module.korvel.sound.context !== null);
  const listening = listen(page, 1000);
  await page.keyboard.press('F7');
  assert.deepEqual(await listening, []);
  await context.close();
});
