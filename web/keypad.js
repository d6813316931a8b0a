// The on-screen keys, for a screen without a keyboard: each one types a key the game already has,
// exactly as the keyboard types it, and says what it does. The mark mode is no key: while it is on,
// taps on the board mark cells (F6, or F5 in its second state) instead of stepping. The keys show on a
// narrow or upright screen and on a touch screen; on a wide screen with a keyboard they stay hidden.
'use strict';
Module.korvel.define(
  'keypad',
  ['protocol', 'page', 'touch', 'sound', 'confirm'],
  (protocol, page, touch, sound, confirm) => {
    const PageButton = protocol.Button;
    const canvas = document.getElementById('screen');

    // Each key: what it does, the key's name on the keyboard, and the code and key the keyboard reports.
    const F = (what, n) => ({what, name: `F${n}`, code: `F${n}`, key: `F${n}`});
    const Groups = [
      {keys: [F('Help', 1), F('Sound', 2), F('Scores', 4), F('Quit', 3)]},
      {keys: [F('Layer up', 7), F('Layer down', 8), {mark: true}]},
      {
        keys: [
          {what: 'Yes', name: 'Y', code: 'KeyY', key: 'y'},
          {what: 'No', name: 'N', code: 'KeyN', key: 'n'},
          {what: 'Back', name: 'Esc', code: 'Escape', key: 'Escape'},
          {what: 'Step, OK', name: 'Enter', code: 'Enter', key: 'Enter'},
        ],
      },
      {
        title: 'New game at difficulty',
        digits: true,
        keys: [...'0123456789'].map((digit) => ({
          what: digit,
          code: `Digit${digit}`,
          key: digit,
          spoken: `New game at difficulty ${digit}`,
        })),
      },
      {
        title: 'On the score screen',
        keys: [F('Split by name', 6), F('Other file', 8), F('Merge a file', 9), F('Delete all', 10)],
      },
    ];
    // The mark mode's states: the click a tap is, and how the switch shows it.
    const MarkModes = [
      {button: PageButton.Left, what: 'Taps step', name: 'Mark: off', state: ''},
      {button: PageButton.Right, what: 'Taps mark death', name: 'F6', state: 'death'},
      {button: PageButton.Middle, what: 'Taps mark life', name: 'F5', state: 'life'},
    ];

    const panel = document.createElement('div');
    panel.id = 'keypad';
    let markSwitch = null;

    const keypad = {
      panel,
      markMode: 0, // index into MarkModes
      // True where the keys show (the layout of a phone or of an upright window).
      shown() {
        return getComputedStyle(panel).display !== 'none';
      },
      // Types a key as the keyboard would have typed it.
      type(code, key) {
        sound.allow();
        page.push({
          kind: protocol.Event.Key,
          code,
          key,
          ctrl: false,
          alt: false,
          shift: false,
          meta: false,
          altGraph: false,
        });
      },
      setMarkMode(index) {
        const mode = MarkModes[index];
        keypad.markMode = index;
        touch.tapButton = mode.button;
        markSwitch.querySelector('.what').textContent = mode.what;
        markSwitch.querySelector('.name').textContent = mode.name;
        markSwitch.setAttribute('aria-label', `Mark mode: ${mode.what.toLowerCase()}`);
        document.documentElement.dataset.marking = mode.state;
      },
    };

    // A button of the panel that never takes the focus away from the game (or from the text box).
    function button(what, name, act) {
      const element = document.createElement('button');
      element.type = 'button';
      element.tabIndex = -1;
      element.className = 'key';
      const label = document.createElement('span');
      label.className = 'what';
      label.textContent = what;
      element.append(label);
      if (name) {
        const small = document.createElement('span');
        small.className = 'name';
        small.textContent = name;
        element.append(small);
      }
      element.addEventListener('pointerdown', (event) => event.preventDefault());
      element.addEventListener('click', act);
      return element;
    }

    for (const group of Groups) {
      if (group.title) {
        const title = document.createElement('div');
        title.className = 'title';
        title.textContent = group.title;
        panel.append(title);
      }
      const row = document.createElement('div');
      row.className = group.digits ? 'keys digits' : 'keys';
      for (const key of group.keys) {
        if (key.mark) {
          const next = () => keypad.setMarkMode((keypad.markMode + 1) % MarkModes.length);
          markSwitch = button(MarkModes[0].what, MarkModes[0].name, next);
          markSwitch.classList.add('mark');
          row.append(markSwitch);
          continue;
        }
        const type = () => keypad.type(key.code, key.key);
        // A digit ends the game in progress: the page asks first (confirm.js).
        const act = group.digits ? () => confirm.newGame(key.key, type) : type;
        const element = button(key.what, key.name, act);
        element.setAttribute('aria-label', key.spoken || `${key.what} (${key.name})`);
        row.append(element);
      }
      panel.append(row);
    }
    // A finger held on the keys opens no menu.
    panel.addEventListener('contextmenu', (event) => event.preventDefault());
    canvas.after(panel);
    keypad.setMarkMode(0);
    // Where the keys show, they go full screen with the picture.
    page.fullScreenElement = () => (keypad.shown() ? document.documentElement : canvas);
    return keypad;
  },
);
