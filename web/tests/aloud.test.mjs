// The page read aloud: what Chromium's accessibility tree holds in the live region after a key, for a
// table of situations of play, against the sentences expected and against what korvel-headless
// --spoken tells for the same keys. The region is out of sight: the picture stays as it is.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdtemp, readFile, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import {
  canvasPicture,
  canvasPoint,
  differences,
  headlessPicture,
  LostGame,
  openGame,
  runHeadless,
  settle,
  sharedBrowser,
  ThroughTitle,
  typeKeys,
} from './support.mjs';

const shared = sharedBrowser();

// The lines of the live region as the accessibility tree gives them to a screen reader.
async function regionLines(page) {
  const client = await page.context().newCDPSession(page);
  try {
    const {nodes} = await client.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const regions = nodes.filter((node) => node.role?.value === 'log' && node.name?.value === 'The game read aloud');
    assert.equal(regions.length, 1, 'one live region in the accessibility tree');
    const live = regions[0].properties?.find((property) => property.name === 'live');
    assert.equal(live?.value?.value, 'polite');
    const lines = [];
    const walk = (node) => {
      if (node.role?.value === 'StaticText') {
        lines.push(node.name.value);
        return;
      }
      for (const id of node.childIds || []) walk(byId.get(id));
    };
    walk(regions[0]);
    return lines;
  } finally {
    await client.detach();
  }
}

// What korvel-headless --spoken tells after the last key of a script that had something to tell.
async function headlessAnswer(script) {
  const work = await mkdtemp(join(tmpdir(), 'korvel-page-spoken-'));
  try {
    const spoken = join(work, 'spoken.txt');
    await runHeadless(script, {options: ['--spoken', spoken]});
    const answers = (await readFile(spoken, 'latin1')).toString().split('--\n');
    return Buffer.from(answers.at(-1), 'latin1')
      .toString('utf8')
      .split('\n')
      .filter((line) => line !== '');
  } finally {
    await rm(work, {recursive: true, force: true});
  }
}

// Page keys and script tokens at once: a playwright name, the token korvel-headless knows it by.
const Tokens = {ArrowRight: 'Right', ArrowDown: 'Down', PageDown: 'PgDn', Escape: 'Esc'};
const script = (keys) => keys.map((key) => Tokens[key] || key).join(' ');

const Start = [...ThroughTitle.page, 'F2'];
const Named = [...LostGame.page, '"Ann"', 'Enter'];

// Each situation: the keys that lead to it, the one key (or click, at a screen pixel) it is about, and
// what the region says then.
const Situations = [
  {
    name: 'a cursor move',
    before: Start,
    key: 'ArrowRight',
    says: ['Row 1, column 2: open.'],
  },
  {
    name: 'a step',
    before: [...Start, 'ArrowRight'],
    key: 'Enter',
    says: ['Row 1, column 2: visited, 0 deadly neighbours.', 'Your score is 1'],
  },
  {
    name: 'an extra life',
    before: [...Start, 'ArrowRight', 'Enter', 'ArrowDown'],
    key: 'Enter',
    says: ['An extra life.', 'Row 2, column 2: visited, 1 deadly neighbour.', '2 lives left', 'Your score is 13'],
  },
  {
    name: 'a death step',
    before: [...Start, 'ArrowRight', 'Enter', 'ArrowDown', 'Enter', 'PageDown'],
    key: 'Enter',
    says: [
      'A life lost on row 3, column 3.',
      'Row 2, column 2: visited, 1 deadly neighbour.',
      '1 life left',
      'Your score is 3',
    ],
  },
  {
    name: 'a mark',
    before: [...Start, 'ArrowRight', 'Enter', 'ArrowDown', 'Enter', 'ArrowRight'],
    key: 'F6',
    says: ['Row 2, column 3: marked death.'],
  },
  {
    name: 'a layer change',
    before: [...Start, '8', 'ArrowRight', 'Enter', 'ArrowRight', 'Enter'],
    key: 'F8',
    says: ['Down to layer 2 of 5.', 'Row 1, column 3, layer 2 of 5: open.', 'F7 to go up (2/5)'],
  },
  {
    name: 'a shift',
    before: [...Start, '8', 'PageDown', 'Enter', 'ArrowDown', 'Enter', 'PageDown'],
    key: 'Enter',
    says: [
      'Thrown to row 13, column 7, layer 5 of 5.',
      'Row 13, column 7, layer 5 of 5: visited, 0 deadly neighbours.',
      'F7 to go up (5/5)',
      'Your score is 12',
    ],
  },
  // The shift's tune holds the game, and the screen is shown while it plays with nothing new on it yet:
  // the answer is still the key's alone.
  {
    name: 'a shift with the sound on',
    before: [...ThroughTitle.page, '8', 'PageDown', 'Enter', 'ArrowDown', 'Enter', 'PageDown'],
    key: 'Enter',
    says: [
      'Thrown to row 13, column 7, layer 5 of 5.',
      'Row 13, column 7, layer 5 of 5: visited, 0 deadly neighbours.',
      'F7 to go up (5/5)',
      'Your score is 12',
    ],
  },
  // A click becomes the cursor keys that lead there: the cell they end on is told, not each on the way.
  {
    name: 'a click two cells away',
    before: [...Start, 'ArrowRight', 'Enter', 'ArrowRight', 'Enter'],
    click: {x: 17, y: 39},
    says: ['Row 2, column 1: open.'],
  },
  {name: 'a question', before: Start, key: 'F3', says: ['Are you sure?']},
  {
    name: 'the help panel',
    before: Start,
    key: 'F1',
    says: [
      'Numbers indicate',
      'adjacent death',
      'cells. Use keypad',
      'to move, ◄─┘ to',
      'select.',
      'At end, green boxes',
      'indicate unclaimed',
      'lives.',
      'You get points for',
      'guessing life and',
      'death correctly,',
      'and for having',
      'extra lives that',
      "you don't use up",
      'Use the keys 0',
      'through 9 to set',
      'difficulty.',
      'Any key to go on',
    ],
  },
  {
    name: 'the score screen',
    before: Named,
    key: 'F4',
    says: [
      'The first column is',
      'Ann 0 1 01-01-2000',
      'name, followed by',
      'difficulty, score,',
      'and the date on',
      'which the game was',
      'played.',
      'Only scores greater',
      'than 0 are recorded.',
      'F1 for additional',
      'options.',
      'Summary',
      'Dif Win Lose High',
      '6 0 0 0',
      '5 0 0 0',
      '4 0 0 0',
      '3 0 0 0',
      '2 0 0 0',
      '1 0 0 0',
      '0 0 1 1',
      'Any key to go on',
    ],
  },
  {
    name: 'the farewell',
    before: [...Start, 'F3', 'y'],
    key: 'n',
    says: ['Thank you for playing KORVEL', 'Your comments are welcome. Please write to us at', 'Any key to play again'],
  },
];

test('the region tells each situation once, as korvel-headless tells it', async () => {
  for (const situation of Situations) {
    const {context, page, errors} = await openGame(shared.session);
    await typeKeys(page, situation.before);
    if (situation.click) {
      const at = await canvasPoint(page, situation.click.x, situation.click.y);
      await page.mouse.click(at.x, at.y);
    } else {
      await page.keyboard.press(situation.key);
    }
    await settle(page);
    const lines = await regionLines(page);
    assert.deepEqual(lines, situation.says, situation.name);
    // The page's last line is its own: korvel-headless ends where the page starts again.
    const last = situation.click ? `click:${situation.click.x},${situation.click.y}` : situation.key;
    const told = await headlessAnswer(script([...situation.before, last]));
    assert.deepEqual(
      told,
      situation.name === 'the farewell' ? lines.slice(0, -1) : lines,
      `${situation.name}: headless`,
    );
    assert.deepEqual(errors, []);
    await context.close();
  }
});

test('the title page is told as it appears, and each key replaces what the last one told', async () => {
  const {context, page, errors} = await openGame(shared.session);
  const title = await regionLines(page);
  assert.equal(title[0].startsWith('Version '), true, title[0]);
  assert.ok(title.includes('KORVEL is a puzzle game: cross a maze from the top-left corner to the'));
  assert.equal(title.at(-1), 'Any key to go on');
  await typeKeys(page, ['Space']);
  const instructions = await regionLines(page);
  assert.equal(instructions[0], 'You have one life, to start. You are on a square marked with a zero.');
  assert.equal(instructions.includes(title[0]), false, 'the title page was told again');
  await typeKeys(page, ['Space', 'Space']);
  const game = await regionLines(page);
  assert.equal(game[0], 'Row 1, column 1: visited, 0 deadly neighbours.');
  assert.deepEqual(
    game.filter((line, i) => game.indexOf(line) !== i),
    [],
    'a line told twice for one key',
  );
  assert.deepEqual(errors, []);
  await context.close();
});

test('the region is out of sight: the picture is the one korvel-headless draws', async () => {
  const {context, page, errors} = await openGame(shared.session);
  const keys = [...Start, 'ArrowRight', 'Enter', 'F1'];
  await typeKeys(page, keys);
  const box = await page.locator('#aloud').boundingBox();
  assert.ok(box.width <= 1 && box.height <= 1, `the region takes ${box.width} x ${box.height} pixels`);
  assert.equal(differences(await canvasPicture(page), await headlessPicture(script(keys))).count, 0);
  assert.deepEqual(errors, []);
  await context.close();
});
