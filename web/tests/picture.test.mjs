// The canvas shows what korvel-headless shows for the same keys, clock and date, at the centre of
// every screen pixel, at several sizes of the page; a resize redraws at once. The sharp scaling blends
// the two pixels at an edge, so a centre shows its pixel's own colour where the picture is enlarged
// by a whole factor or more than twice: the sizes here are such sizes.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';

import {
  canvasPicture,
  differences,
  headlessPicture,
  LostGame,
  openBrowser,
  openGame,
  settle,
  ThroughTitle,
  typeKeys,
} from './support.mjs';

let session;
before(async () => {
  session = await openBrowser();
});
after(async () => {
  await session.close();
});

// Each screen: the keys as the page types them and as korvel-headless names them.
const Title = {page: [], script: ''};
const Screens = [
  {name: 'the title page', ...Title},
  {name: 'the second instruction page', page: ['x'], script: 'x'},
  {
    name: 'a game in progress at difficulty 8',
    page: [...ThroughTitle.page, '8', 'ArrowRight', 'Enter', 'ArrowDown', 'Enter', 'Numpad3', 'Enter', 'F6'],
    script: `${ThroughTitle.script} 8 Right Enter Down Enter PgDn Enter F6`,
  },
  {name: 'the help screen', page: [...ThroughTitle.page, 'F1'], script: `${ThroughTitle.script} F1`},
  {name: 'the name entry after a lost game', page: [...LostGame.page, '"Hal"'], script: `${LostGame.script} "Hal"`},
  {
    name: 'the score screen',
    page: [...LostGame.page, '"Hal"', 'Enter', 'y', 'F4'],
    script: `${LostGame.script} "Hal" Enter y F4`,
  },
];

for (const screen of Screens) {
  test(`the canvas shows ${screen.name} as korvel-headless does`, async () => {
    const {context, page, errors} = await openGame(session);
    await typeKeys(page, screen.page);
    const shown = await canvasPicture(page);
    const expected = await headlessPicture(screen.script);
    const {count, first} = differences(shown, expected);
    assert.equal(count, 0, `${count} pixels differ, the first at ${JSON.stringify(first)}`);
    assert.deepEqual(errors, []);
    await context.close();
  });
}

test('every size of the page shows the same picture, and a resize redraws at once', async () => {
  const context = await session.browser.newContext({viewport: {width: 1280, height: 988}, timezoneId: 'UTC'});
  const {page} = await openGame(session, {context});
  await typeKeys(page, [...ThroughTitle.page, '8', 'ArrowRight', 'Enter']);
  const expected = await headlessPicture(`${ThroughTitle.script} 8 Right Enter`);
  for (const size of [
    {width: 1280, height: 988},
    {width: 1700, height: 1100},
    {width: 1400, height: 1400},
    {width: 2000, height: 1600},
  ]) {
    await page.setViewportSize(size);
    // The canvas is given its new size only when the program paints it: the resize has been drawn.
    await page.waitForFunction(() => {
      const element = document.getElementById('screen');
      return element.width === Math.round(element.getBoundingClientRect().width * devicePixelRatio);
    });
    await settle(page);
    const canvas = await page.evaluate(() => {
      const element = document.getElementById('screen');
      const box = element.getBoundingClientRect();
      return {width: element.width, height: element.height, boxWidth: box.width, boxHeight: box.height};
    });
    // The canvas has as many pixels as its box on the screen.
    assert.equal(canvas.width, Math.round(canvas.boxWidth));
    assert.equal(canvas.height, Math.round(canvas.boxHeight));
    const {count, first} = differences(await canvasPicture(page), expected);
    assert.equal(
      count,
      0,
      `at ${size.width} x ${size.height}: ${count} pixels differ, the first at ${JSON.stringify(first)}`,
    );
  }
  await context.close();
});

test('a high-density screen gets a canvas of its device pixels', async () => {
  const context = await session.browser.newContext({
    viewport: {width: 700, height: 560},
    timezoneId: 'UTC',
    deviceScaleFactor: 2,
  });
  const {page} = await openGame(session, {context});
  const canvas = await page.evaluate(() => {
    const element = document.getElementById('screen');
    return {width: element.width, height: element.height, boxWidth: element.clientWidth};
  });
  assert.equal(canvas.width, canvas.boxWidth * 2);
  const {count} = differences(await canvasPicture(page), await headlessPicture(''));
  assert.equal(count, 0);
  await context.close();
});
