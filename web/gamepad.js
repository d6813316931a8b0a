// The gamepad through the browser's Gamepad API, polled once a frame while a pad is connected (the
// browser reports one after its first button press); the quiet line then lists its buttons. Buttons go to the program as pad buttons, which it
// reads as the keys they stand for; a direction of the d-pad or the left stick steps once it has been
// held a moment (two d-pad buttons pressed together give their diagonal), letting one of two go steps
// nowhere, and a held direction repeats as a held key does.
'use strict';
Module.korvel = Module.korvel || {};
Module.korvel.gamepad = (() => {
  // The standard mapping's buttons, as the program numbers them: A, B, X, Y, the shoulders, Start, Back.
  const Buttons = [0, 1, 2, 3, 4, 5, 9, 8];
  const DpadUp = 12, DpadDown = 13, DpadLeft = 14, DpadRight = 15;
  const SettleMs = 50, RepeatDelayMs = 500, RepeatMs = 100;
  const wasPressed = new Map();  // a pad's index: its buttons pressed at the last look
  const hold = {row: 0, column: 0, stepped: false, since: 0, next: 0};
  let polling = false;

  // While a pad plays, the quiet line lists its buttons where it lists the keys.
  function showButtons(shown) {
    document.getElementById('pad-keys').hidden = !shown;
    document.getElementById('pc-keys').hidden = shown;
  }

  function pads() {
    return Array.from(navigator.getGamepads ? navigator.getGamepads() : []).filter((pad) => pad && pad.connected);
  }
  function isPressed(pad, index) {
    const button = pad.buttons[index];
    return Boolean(button && (button.pressed || button.value > 0.5));
  }
  function axisStep(value) {
    return value >= 0.5 ? 1 : value <= -0.5 ? -1 : 0;
  }
  // Where the pads point: the first that points anywhere, its d-pad before its stick.
  function pointing(connected) {
    for (const pad of connected) {
      const row = (isPressed(pad, DpadDown) ? 1 : 0) - (isPressed(pad, DpadUp) ? 1 : 0);
      const column = (isPressed(pad, DpadRight) ? 1 : 0) - (isPressed(pad, DpadLeft) ? 1 : 0);
      if (row !== 0 || column !== 0) return {row, column};
      const stick = {row: axisStep(pad.axes[1] || 0), column: axisStep(pad.axes[0] || 0)};
      if (stick.row !== 0 || stick.column !== 0) return stick;
    }
    return {row: 0, column: 0};
  }
  function step() {
    Module.korvel.page.push({kind: 8, row: hold.row, column: hold.column});
  }
  function follow(direction, now) {
    if (direction.row !== hold.row || direction.column !== hold.column) {
      // Letting go of one of two directions (a diagonal to one of its sides) steps nowhere now.
      const letGo = hold.stepped && (direction.row === 0 || direction.row === hold.row) &&
          (direction.column === 0 || direction.column === hold.column);
      Object.assign(hold, direction, {stepped: letGo, since: now, next: now + RepeatDelayMs});
    }
    if (hold.row === 0 && hold.column === 0) return;
    if (!hold.stepped) {
      if (now < hold.since + SettleMs) return;
      hold.stepped = true;
      hold.next = now + RepeatDelayMs;
      step();
    } else if (now >= hold.next) {
      hold.next = Math.max(hold.next + RepeatMs, now);
      step();
    }
  }
  function look() {
    const connected = pads();
    for (const pad of connected) {
      const before = wasPressed.get(pad.index) || [];
      const now = Buttons.map((index) => isPressed(pad, index));
      now.forEach((down, button) => {
        if (down && !before[button]) Module.korvel.page.push({kind: 7, button});
      });
      wasPressed.set(pad.index, now);
    }
    follow(pointing(connected), performance.now());
    // With no pad left the page stops looking until the browser reports one again.
    polling = connected.length > 0;
    showButtons(polling);
    if (polling) requestAnimationFrame(look);
    else wasPressed.clear();
  }
  addEventListener('gamepadconnected', () => {
    if (polling) return;
    polling = true;
    showButtons(true);
    requestAnimationFrame(look);
  });
  return {};
})();
