// The page read aloud: a live region beside the canvas, out of sight but in the accessibility tree,
// that a screen reader reads as the game goes on. The program composes what it says (the cursor's
// cell after a turn, what a turn changed, every line of text the screen shows when it appears); the
// region only shows it. Each key's answer replaces the last one, so the region holds what the last key
// brought, and a line told again is told as new.
'use strict';
Module.korvel.define('aloud', [], () => {
  const region = document.getElementById('aloud');
  // The answer to one key can come in parts (a line before a tune, the rest after it): they add up.
  function tell(lines, afterKey) {
    if (afterKey) region.replaceChildren();
    for (const line of lines) {
      const paragraph = document.createElement('p');
      paragraph.textContent = line;
      region.append(paragraph);
    }
  }
  return {tell};
});
