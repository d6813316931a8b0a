// A finger on the canvas. A tap is a left click; a finger held still for a moment is a right click
// (the death mark, F6), with a short buzz where the device has one; while the mark mode of the
// on-screen keys is on, a tap is the click that mode stands for. A finger that moves on, or a second
// finger, is no press at all. The game reads each press as the keys it stands for, as it reads a mouse.
// (No destructuring here: this Emscripten's JavaScript optimiser drops such declarations.)
'use strict';
Module.korvel.define('touch', ['protocol', 'page', 'sound'], (protocol, page, sound) => {
  const canvas = document.getElementById('screen');
  const HoldMs = 400; // a finger held this long is a long press
  const SlopPixels = 12; // CSS pixels a finger may wander and still tap
  const BuzzMs = 25;
  const PageButton = protocol.Button;

  let finger = null; // the finger down now: {id, down (where it landed), timer, done}

  const touch = {
    tapButton: PageButton.Left, // the click a tap is: the mark mode makes it Right (F6) or Middle (F5)
  };

  function forget() {
    if (finger) clearTimeout(finger.timer);
    finger = null;
  }

  canvas.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'mouse') return;
    event.preventDefault();
    sound.allow();
    if (!event.isPrimary || finger) {
      forget(); // two fingers: a pinch, not a press
      return;
    }
    const down = {clientX: event.clientX, clientY: event.clientY, shiftKey: false};
    const held = {id: event.pointerId, down, timer: null, done: false};
    held.timer = setTimeout(() => {
      held.done = true;
      if (navigator.vibrate) navigator.vibrate(BuzzMs);
      page.press(down, PageButton.Right);
    }, HoldMs);
    finger = held;
  });
  canvas.addEventListener('pointermove', (event) => {
    if (!finger || event.pointerId !== finger.id || finger.done) return;
    const down = finger.down;
    if (Math.hypot(event.clientX - down.clientX, event.clientY - down.clientY) >= SlopPixels) forget();
  });
  canvas.addEventListener('pointerup', (event) => {
    if (!finger || event.pointerId !== finger.id) return;
    const tapped = finger;
    forget();
    if (!tapped.done) page.press(tapped.down, touch.tapButton);
  });
  canvas.addEventListener('pointercancel', (event) => {
    if (finger && event.pointerId === finger.id) forget();
  });
  return touch;
});
