// The quiet line under the canvas: full screen, and score files in from the computer and out to it.
'use strict';
Module.korvel = Module.korvel || {};
Module.korvel.controls = (() => {
  const canvas = document.getElementById('screen');
  const status = document.getElementById('status');
  const chooser = document.getElementById('import-file');
  const list = document.getElementById('files');
  let statusTimer = null;

  function say(text) {
    status.textContent = text;
    clearTimeout(statusTimer);
    statusTimer = setTimeout(() => { status.textContent = ''; }, 8000);
  }
  function backToGame() {
    list.hidden = true;
    canvas.focus({preventScroll: true});
  }
  // The controls never keep the focus: keys belong to the game.
  for (const button of document.querySelectorAll('#line button')) {
    button.tabIndex = -1;
    button.addEventListener('mousedown', (event) => event.preventDefault());
  }

  document.getElementById('full-screen').addEventListener('click', () => {
    Module.korvel.page.toggleFullScreen();
    backToGame();
  });

  document.getElementById('import').addEventListener('click', () => {
    list.hidden = true;
    chooser.value = '';
    chooser.click();
  });
  chooser.addEventListener('change', async () => {
    const file = chooser.files[0];
    backToGame();
    if (!file) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    // An import never replaces a file of the folder: the score file in use least of all.
    const {name, refused} = Module.korvel.folder.put(file.name, bytes);
    const given = Module.korvel.folder.baseName(file.name);
    if (refused) {
      say(given + ' was not imported: ' + refused + '.');
    } else {
      const as = name === given ? '' : ' as ' + name;
      say(given + ' is in the game\'s folder' + as + ': name it at F8 or F9 on the score screen (F4).');
    }
  });

  function offer(name) {
    const blob = new Blob([Module.korvel.folder.read(name)], {type: 'application/octet-stream'});
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }
  document.getElementById('download').addEventListener('click', async () => {
    // The files as they are once this run's games are in them.
    if (await Module.korvel.page.save() === 'failed') {
      say('The scores were not saved first: ' + (Module.korvel.folder.refusal || 'the browser refused them') + '.');
    }
    const names = Module.korvel.folder.names();
    if (names.length === 0) {
      say('No score files yet: they are written when the game saves.');
      backToGame();
      return;
    }
    if (names.length === 1) {
      offer(names[0]);
      backToGame();
      return;
    }
    list.replaceChildren(...names.map((name) => {
      const item = document.createElement('button');
      item.textContent = name;
      item.tabIndex = -1;
      item.addEventListener('mousedown', (event) => event.preventDefault());
      item.addEventListener('click', () => {
        offer(name);
        backToGame();
      });
      return item;
    }));
    list.hidden = !list.hidden;
  });
  canvas.addEventListener('pointerdown', () => { list.hidden = true; });
  return {say};
})();
