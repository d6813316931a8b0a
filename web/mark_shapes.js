// The mark-shapes switch on the quiet line: a ring on a life mark and a cross on a death mark, besides
// their colours. The browser keeps the choice for the site; the program hears of it as a page event,
// at the start when it is on and whenever it is flipped, and draws the marks from then on with it.
'use strict';
Module.korvel = Module.korvel || {};
Module.korvel.markShapes = (() => {
  const button = document.getElementById('mark-shapes');
  const stored = 'korvel-mark-shapes';
  let on = false;
  try {
    on = localStorage.getItem(stored) === 'on';
  } catch (refused) {
    // Storage switched off: the switch still works for this visit.
  }
  function show() {
    button.setAttribute('aria-pressed', String(on));
    button.textContent = `Mark shapes: ${on ? 'on' : 'off'}`;
  }
  button.addEventListener('click', () => {
    on = !on;
    try {
      localStorage.setItem(stored, on ? 'on' : 'off');
    } catch (refused) {
      // Kept for this visit only.
    }
    show();
    Module.korvel.page.push({kind: 6, on});
    document.getElementById('screen').focus({preventScroll: true});
  });
  show();
  if (on) Module.korvel.page.push({kind: 6, on});
  return {
    get on() { return on; },
  };
})();
