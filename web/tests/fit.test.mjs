// The page as a newcomer finds it at 640 x 480, at 1280 x 800 and on a 390 x 844 touch phone: every
// control and every message whole on the screen, a finger's controls at least 44 CSS pixels, the
// line under the picture readable (14 px, a contrast of 4.5 : 1) in words that fit the device, and
// the tab titled as the window is.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';

import {openBrowser, openGame, ThroughTitle, typeKeys} from './support.mjs';
import {Phone} from './phone_support.mjs';

let session;
before(async () => {
  session = await openBrowser();
});
after(async () => {
  await session.close();
});

const Screens = [
  {name: '640 x 480 with a mouse', options: {viewport: {width: 640, height: 480}}, touch: false},
  {name: '1280 x 800 with a mouse', options: {viewport: {width: 1280, height: 800}}, touch: false},
  {name: 'a 390 x 844 touch phone', options: Phone, touch: true},
];
// The longest message the line gives.
const Message = "ANN01.SCO is in the game's folder: name it at F8 or F9 on the score screen (F4).";

// Each control and the message: its box, whether it shows its whole text, and whether it is what a
// pointer finds at its centre (nothing covers it).
function measure(page) {
  return page.evaluate(() => {
    const boxOf = (element) => {
      const box = element.getBoundingClientRect();
      const top = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
      return {
        id: element.id,
        left: box.left,
        top: box.top,
        right: box.right,
        bottom: box.bottom,
        width: box.width,
        height: box.height,
        whole: element.scrollWidth <= element.clientWidth + 1 && element.scrollHeight <= element.clientHeight + 1,
        onTop: element.contains(top),
      };
    };
    const line = document.getElementById('line');
    const style = getComputedStyle(line);
    const shownWords = [...line.querySelectorAll('.mouse-words, .touch-words, .upright-words')]
      .filter((span) => getComputedStyle(span).display !== 'none')
      .map((span) => span.textContent.trim());
    return {
      controls: [...line.querySelectorAll('button')].map(boxOf),
      status: boxOf(document.getElementById('status')),
      canvas: boxOf(document.getElementById('screen')),
      fontSize: parseFloat(style.fontSize),
      colours: [
        style.color,
        ...[...line.querySelectorAll('button')].map((b) => getComputedStyle(b).color),
        getComputedStyle(document.getElementById('status')).color,
      ],
      words: shownWords.join(' ').replace(/\s+/g, ' '),
    };
  });
}

// The contrast of a CSS rgb() colour against the page's black.
function contrastOnBlack(colour) {
  const [r, g, b] = colour
    .match(/\d+/g)
    .map(Number)
    .map((c) => {
      const v = c / 255;
      return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
    });
  return (0.2126 * r + 0.7152 * g + 0.0722 * b + 0.05) / 0.05;
}

for (const screen of Screens) {
  test(`at ${screen.name} every control and message is whole, readable and in the device's words`, async () => {
    const context = await session.browser.newContext({timezoneId: 'UTC', ...screen.options});
    const {page, errors} = await openGame(session, {context});
    const {width, height} = screen.options.viewport;
    await page.evaluate((text) => Module.korvel.controls.say(text), Message);
    const shown = await measure(page);
    for (const box of [...shown.controls, shown.status]) {
      assert.ok(
        box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height,
        `${box.id} is off the screen: ${JSON.stringify(box)}`,
      );
      assert.ok(box.whole && box.onTop, `${box.id} is cut off or covered: ${JSON.stringify(box)}`);
      if (screen.touch && box.id !== 'status') {
        assert.ok(box.width >= 44 && box.height >= 44, `${box.id} is ${box.width} x ${box.height}`);
      }
    }
    assert.equal(await page.textContent('#status'), Message);
    assert.ok(shown.canvas.height > 0 && shown.canvas.bottom <= height);
    assert.ok(shown.fontSize >= 14, `the line's type is ${shown.fontSize} px`);
    for (const colour of shown.colours) {
      assert.ok(contrastOnBlack(colour) >= 4.5, `${colour} on black is ${contrastOnBlack(colour).toFixed(2)} : 1`);
    }
    if (screen.touch) {
      assert.match(
        shown.words,
        /^Tap a square to move there, tap the cursor's square to step ; Zoom for larger squares, or turn the phone sideways$/,
      );
    } else {
      assert.match(shown.words, /^Keys as on the PC: .* or the mouse \(Alt\+Enter\)$/);
    }
    assert.deepEqual(errors, []);
    await context.close();
  });
}

test('the tab is titled as the window is', async () => {
  const {page, context} = await openGame(session);
  assert.equal(await page.title(), 'KORVEL');
  await typeKeys(page, [...ThroughTitle.page, '8']);
  assert.match(
    await page.title(),
    /^KORVEL \u2014 difficulty 8, layer 1\/\d \u2014 maze 8-[0-9A-Z]{4}-[0-9A-Z]{4}(-[0-9A-Z]{1,4})*$/,
  );
  await context.close();
});
