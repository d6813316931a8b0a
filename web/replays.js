// The Replays control under the picture: the last finished games kept in the browser's storage, each
// to watch again on the canvas, to download as a record file (the desktop game's own form, so that
// either plays the other's), or to share as a link: the page's address with #replay= and the record
// in base64url. Opening such a link watches that game; a record file from the computer is opened the
// same way. Watching takes a fresh start of the page, so the game in progress goes on after it.
'use strict';
Module.korvel.define('replays', ['page', 'controls', 'record'], (page, controls, record) => {
  const canvas = document.getElementById('screen');
  const button = document.getElementById('replays');
  const list = document.getElementById('replay-list');
  const chooser = document.getElementById('replay-file');
  const Link = '#replay=';
  const Outcomes = {1: 'won', 2: 'lost', 3: 'quit'};
  const LargestRecord = 1024 * 1024;
  let reloading = false;

  function toBase64Url(bytes) {
    return btoa(record.toText(bytes)).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }
  // The bytes of a link's record; null when it is no base64url.
  function fromBase64Url(text) {
    if (!/^[A-Za-z0-9_-]*$/.test(text)) return null;
    try {
      return record.toBytes(atob(text.replace(/-/g, '+').replace(/_/g, '/')));
    } catch (error) {
      return null;
    }
  }
  function linkedText() {
    return location.hash.startsWith(Link) ? location.hash.slice(Link.length) : null;
  }
  function linkTo(bytes) {
    return location.origin + location.pathname + location.search + Link + toBase64Url(bytes);
  }
  // The page starts afresh on the game of these bytes.
  function watch(bytes) {
    reloading = true;
    location.hash = Link.slice(1) + toBase64Url(bytes);
    location.reload();
  }
  function backToGame() {
    list.hidden = true;
    canvas.focus({preventScroll: true});
  }
  function gameBytes(game) {
    return record.toBytes(atob(game.record));
  }
  function describe(game) {
    const outcome = Outcomes[game.outcome] || 'ended';
    return `${game.date} · difficulty ${game.difficulty} · ${outcome} · ${game.score} point${game.score === 1 ? '' : 's'}`;
  }
  function offer(game, number) {
    const blob = new Blob([gameBytes(game)], {type: 'application/octet-stream'});
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = `KORVEL-${game.date}-${number}.REC`;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }
  async function copy(text) {
    try {
      await navigator.clipboard.writeText(text);
      controls.say('The link to the game is copied: opening it watches the game.');
    } catch (error) {
      // Without the clipboard the link is shown, selected, to copy by hand.
      const field = document.createElement('input');
      field.className = 'replay-link';
      field.value = text;
      field.readOnly = true;
      list.append(field);
      field.select();
      controls.say('Copy the link shown under the games.');
      return;
    }
    backToGame();
  }
  function control(text, act) {
    const item = document.createElement('button');
    item.type = 'button';
    item.tabIndex = -1;
    item.textContent = text;
    item.addEventListener('mousedown', (event) => event.preventDefault());
    item.addEventListener('click', act);
    return item;
  }
  function fill() {
    const games = record.kept();
    const rows = games
      .map((game, index) => {
        const row = document.createElement('div');
        row.className = 'replay';
        const what = document.createElement('span');
        what.className = 'what';
        what.textContent = describe(game);
        const actions = document.createElement('span');
        actions.className = 'actions';
        actions.append(
          control('Watch', () => watch(gameBytes(game))),
          control('Download', () => {
            offer(game, index + 1);
            backToGame();
          }),
          control('Copy link', () => copy(linkTo(gameBytes(game)))),
        );
        row.append(what, actions);
        return row;
      })
      .reverse(); // the newest first
    const none = document.createElement('p');
    none.textContent = 'No finished games yet: each game is kept here when it ends.';
    list.replaceChildren(...(rows.length > 0 ? rows : [none]), control('Open a record file…', openFile));
  }
  function openFile() {
    chooser.value = '';
    chooser.click();
  }
  chooser.addEventListener('change', async () => {
    const file = chooser.files[0];
    backToGame();
    if (!file) return;
    if (file.size > LargestRecord) {
      controls.say(`${file.name} is not a game's record: it is larger than 1 MB.`);
      return;
    }
    watch(new Uint8Array(await file.arrayBuffer()));
  });
  button.addEventListener('click', () => {
    if (list.hidden) fill();
    list.hidden = !list.hidden;
    if (list.hidden) canvas.focus({preventScroll: true});
  });
  canvas.addEventListener('pointerdown', () => {
    list.hidden = true;
  });
  // A link to a game typed into this tab's address: the page starts afresh on it.
  addEventListener('hashchange', () => {
    if (!reloading && linkedText() !== null) location.reload();
  });

  const replays = {
    // The size of the record the page's address names: -1 none, -2 not a record's link.
    linkedSize() {
      const text = linkedText();
      if (text === null) return -1;
      const bytes = fromBase64Url(text);
      return bytes === null ? -2 : bytes.length;
    },
    linked() {
      return fromBase64Url(linkedText());
    },
    watching: false, // the program is playing a kept game back now
    state: 'over', // the last of watched()'s states
    // What the program's watching has come to: 'watching', 'ended' (its last picture is up),
    // 'over' (back to the player's game) or 'refused' (the link's record is not a whole one).
    watched(state) {
      replays.watching = state === 'watching' || state === 'ended';
      replays.state = state;
      if (state === 'watching') {
        controls.say('Watching a kept game: Space or a tap pauses, Right plays faster, Esc ends.');
      } else if (state === 'ended') {
        controls.say('The game has been played to its end: any key goes on.');
      } else {
        if (state === 'refused') controls.say('The link holds no game to watch: it is not a whole record of one.');
        // The address no longer names the game: a reload goes on with the player's own.
        if (linkedText() !== null) history.replaceState(null, '', location.pathname + location.search);
      }
    },
  };
  return replays;
});
