// One tap does not throw a game away: while a game is in progress (the program says so at each turn),
// an on-screen digit key first asks over the picture whether to end it for a new one. The keyboard's
// digits keep the game's own rule and start the new game at once.
'use strict';
Module.korvel.define('confirm', ['page'], (page) => {
  const canvas = document.getElementById('screen');
  const box = document.createElement('div');
  box.id = 'confirm';
  box.hidden = true;
  box.setAttribute('role', 'alertdialog');
  const question = document.createElement('p');
  question.id = 'confirm-question';
  box.setAttribute('aria-labelledby', question.id);
  const answers = document.createElement('div');
  answers.className = 'answers';
  let onYes = null;

  function answer(what, act) {
    const button = document.createElement('button');
    button.type = 'button';
    button.tabIndex = -1;
    button.textContent = what;
    button.addEventListener('pointerdown', (event) => event.preventDefault());
    button.addEventListener('click', act);
    answers.append(button);
  }
  function close() {
    box.hidden = true;
    onYes = null;
  }
  answer('Yes', () => {
    const act = onYes;
    close();
    if (act) act();
  });
  answer('No', close);
  box.append(question, answers);
  box.addEventListener('contextmenu', (event) => event.preventDefault());
  canvas.after(box);
  // A key or a press on the picture goes on with the game: the question is no longer the point.
  canvas.addEventListener('pointerdown', close);

  return {
    // Runs start at once, or after a Yes when a game is in progress.
    newGame(digit, start) {
      if (!page.gameInProgress) {
        close();
        start();
        return;
      }
      question.textContent = `Start a new game at difficulty ${digit}? The game in progress ends.`;
      onYes = start;
      box.hidden = false;
    },
  };
});
