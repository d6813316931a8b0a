// The maze's code on the quiet line, with a link that opens the page on that maze for a friend: the
// page opened with #maze=CODE starts its first game, after the title page, on that maze.
'use strict';
Module.korvel.define('mazeLink', ['controls'], (controls) => {
  const canvas = document.getElementById('screen');
  const shown = document.getElementById('maze-code');
  const copy = document.getElementById('copy-maze-link');
  const fallback = document.getElementById('maze-link');

  // The code the address asks for, as typed there ('' for none): the program reads it and judges it.
  function asked() {
    const fragment = new URLSearchParams(location.hash.slice(1)).get('maze');
    return fragment === null ? '' : fragment;
  }
  function link(code) {
    const url = new URL(location.href);
    url.hash = 'maze=' + code;
    return url.href;
  }
  // The program tells the code of each game's maze as the game begins; it stays until the next one.
  function show(code) {
    shown.textContent = code;
    copy.disabled = false;
    fallback.hidden = true;
  }

  function backToGame() {
    fallback.hidden = true;
    canvas.focus({preventScroll: true});
  }
  // Without the clipboard (an address that is not secure, or the browser refuses it) the link is
  // shown selected, for the player's own Ctrl+C; a key or a click on the game puts it away.
  function offerSelected(text) {
    fallback.value = text;
    fallback.hidden = false;
    fallback.focus({preventScroll: true});
    fallback.select();
    controls.say('Copy the selected link with Ctrl+C (or hold it on a phone).');
  }
  copy.addEventListener('click', async () => {
    const text = link(shown.textContent);
    try {
      if (!navigator.clipboard) throw new Error('no clipboard');
      await navigator.clipboard.writeText(text);
      controls.say('The link to maze ' + shown.textContent + ' is copied: whoever opens it plays this maze.');
      backToGame();
    } catch (refused) {
      offerSelected(text);
    }
  });
  // Ctrl+C and the like stay with the field; Escape or Enter put it away; any other key puts it away and
  // goes on to the game.
  fallback.addEventListener('keydown', (event) => {
    const modifier = ['Control', 'Meta', 'Shift', 'Alt', 'AltGraph'].includes(event.key);
    if (event.ctrlKey || event.metaKey || modifier || event.key === 'Escape' || event.key === 'Enter') {
      event.stopPropagation();
    }
    if (!event.ctrlKey && !event.metaKey && !modifier) backToGame();
  });
  fallback.addEventListener('blur', () => {
    fallback.hidden = true;
  });
  canvas.addEventListener('pointerdown', () => {
    fallback.hidden = true;
  });
  // A link pasted into this tab's address changes only the fragment, which loads nothing: the page
  // starts again for it, as it would in a new tab (the scores are saved as at any reload).
  const askedAtStart = asked();
  addEventListener('hashchange', () => {
    if (asked() !== '' && asked() !== askedAtStart) location.reload();
  });
  return {asked, link, show};
});
