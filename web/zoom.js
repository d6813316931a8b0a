// The board magnified on an upright phone, where its cells are about 21 CSS pixels: the Zoom key over
// the picture's corner shows the board around the cursor with cells of at least 40 CSS pixels, and
// follows the cursor at each turn. The canvas is only transformed and clipped to its own box, so the
// program draws as ever and a tap lands on the cell under the finger (the page maps a press through
// the canvas's transformed box).
'use strict';
Module.korvel.define('zoom', ['page'], (page) => {
  const canvas = document.getElementById('screen');
  const MinCellPixels = 40;
  const button = document.createElement('button');
  button.id = 'zoom';
  button.type = 'button';
  button.tabIndex = -1;
  button.textContent = 'Zoom';
  button.setAttribute('aria-pressed', 'false');
  button.addEventListener('pointerdown', (event) => event.preventDefault());
  canvas.after(button);

  const zoom = {
    on: false,
    scale: 1,
    // Places the magnified view on the cursor's cell (or takes it away).
    update() {
      button.setAttribute('aria-pressed', String(zoom.on));
      const shown = getComputedStyle(button).display !== 'none';
      if (!zoom.on || !shown) {
        zoom.scale = 1;
        canvas.style.transform = '';
        canvas.style.clipPath = '';
        return;
      }
      // The canvas's own box (a transform leaves it as it is) and the 4:3 picture centred in it.
      const width = canvas.clientWidth;
      const height = canvas.clientHeight;
      const pictureWidth = Math.min(width, (height * 4) / 3);
      const pictureHeight = (pictureWidth * 3) / 4;
      const left = (width - pictureWidth) / 2;
      const top = (height - pictureHeight) / 2;
      // Cells are 35 x 26 of the picture's 640 x 350 pixels.
      const cellWidth = (35 * pictureWidth) / 640;
      const cellHeight = (26 * pictureHeight) / 350;
      const scale = Math.max(1, Math.ceil((4 * MinCellPixels) / Math.min(cellWidth, cellHeight)) / 4);
      const cursor = page.cursor;
      const x = left + ((35 * cursor.column + 17.5) * pictureWidth) / 640;
      const y = top + ((26 * cursor.row + 13) * pictureHeight) / 350;
      const clamp = (value, low) => Math.min(0, Math.max(low, value));
      const dx = clamp(width / 2 - scale * x, width * (1 - scale));
      const dy = clamp(height / 2 - scale * y, height * (1 - scale));
      zoom.scale = scale;
      canvas.style.transformOrigin = '0 0';
      canvas.style.transform = `translate(${dx}px, ${dy}px) scale(${scale})`;
      // What lies outside the canvas's own box is cut away, in the canvas's unscaled pixels.
      canvas.style.clipPath =
        `inset(${-dy / scale}px ${width - (width - dx) / scale}px ` +
        `${height - (height - dy) / scale}px ${-dx / scale}px)`;
    },
  };
  button.addEventListener('click', () => {
    zoom.on = !zoom.on;
    zoom.update();
  });
  new ResizeObserver(() => zoom.update()).observe(canvas);
  return zoom;
});
