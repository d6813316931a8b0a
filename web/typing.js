// Typed text where the device has no keyboard of its own: while the game asks for a line (the name of
// a score, a file name at F8 or F9), a text box beside the canvas takes the focus, so that a phone
// opens its keyboard. What the box gains and loses reaches the game as typed keys (characters and
// Backspace), Enter ends the line; the program tells the page what its line holds, and the box takes
// that text whenever the two differ with nothing typed still on its way (a character the game refuses
// does not stay in the box).
'use strict';
Module.korvel.define('typing', ['page', 'keypad'], (page, keypad) => {
  const canvas = document.getElementById('screen');
  const row = document.createElement('label');
  row.id = 'typing';
  row.hidden = true;
  const hint = document.createElement('span');
  hint.textContent = 'Type:';
  const box = document.createElement('input');
  box.id = 'typing-box';
  box.type = 'text';
  box.placeholder = 'tap here for the keyboard';
  box.autocomplete = 'off';
  box.spellcheck = false;
  box.enterKeyHint = 'enter';
  box.setAttribute('autocapitalize', 'off');
  box.setAttribute('autocorrect', 'off');
  row.append(hint, box);

  let sent = ''; // the box's text as the game has been sent it
  let line = ''; // the line as the program told it last
  let composing = false;

  const typing = {
    open: false,
    // Called by the program at each wait: a line entry is open or not, and what its line holds.
    entry(open, text) {
      line = text;
      if (open !== typing.open) {
        typing.open = open;
        row.hidden = !open;
        if (open) {
          box.value = text;
          sent = text;
          focusBox();
        } else {
          box.value = '';
          sent = '';
          if (document.activeElement === box) canvas.focus({preventScroll: true});
        }
        return;
      }
      if (open) keepInStep();
    },
  };

  function send(code, key) {
    keypad.type(code, key);
  }
  function focusBox() {
    if (box.offsetParent !== null) box.focus({preventScroll: true});
  }
  // The box shows the program's line once everything typed has reached it.
  function keepInStep() {
    if (composing || page.events.length > 0 || box.value === line) return;
    box.value = line;
    sent = line;
  }

  box.addEventListener('input', () => {
    const before = [...sent];
    const now = [...box.value];
    let same = 0;
    while (same < before.length && same < now.length && before[same] === now[same]) ++same;
    for (let i = same; i < before.length; ++i) send('Backspace', 'Backspace');
    for (const character of now.slice(same)) send('', character);
    sent = box.value;
  });
  box.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && !event.isComposing && !event.altKey) {
      // Enter ends the line, whichever keyboard typed it (a phone's names no code for it).
      event.preventDefault();
      event.stopPropagation();
      send('Enter', 'Enter');
      return;
    }
    if (event.key === 'Backspace' && box.value === '') {
      event.stopPropagation();
      send('Backspace', 'Backspace');
      return;
    }
    // What edits the box arrives through its input; keys it has no use for go on to the game.
    const editing = ['Backspace', 'Delete', 'ArrowLeft', 'ArrowRight', 'Home', 'End', 'Unidentified', 'Process'];
    const edits =
      event.isComposing || event.keyCode === 229 || [...event.key].length === 1 || editing.includes(event.key);
    if (edits && !event.ctrlKey && !event.metaKey) event.stopPropagation();
  });
  box.addEventListener('compositionstart', () => {
    composing = true;
  });
  box.addEventListener('compositionend', () => {
    composing = false;
    keepInStep();
  });
  // A tap on the canvas while a line is asked for brings the keyboard back.
  canvas.addEventListener('pointerdown', (event) => {
    if (typing.open && event.pointerType !== 'mouse') focusBox();
  });

  keypad.panel.prepend(row);
  return typing;
});
