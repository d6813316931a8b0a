// Lines, boxes and pixels on page 0, clipped to the screen; both ends and corners are drawn.
#include "platform/draw.h"

#include <algorithm>
#include <cstdlib>

#include "platform/screen.h"

static bool OnScreen(int x, int y) { return x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight; }

void SetPixel(int x, int y, std::int16_t color) {
  if (OnScreen(x, y)) Screen.Pages[0][y][x] = static_cast<std::uint8_t>(color & 15);
}

std::int16_t GetPixel(int x, int y) { return OnScreen(x, y) ? Screen.Pages[0][y][x] : 0; }

void DrawLine(int x1, int y1, int x2, int y2, std::int16_t color) {
  // Bresenham over the whole line; off-screen points are simply skipped, so a clipped line keeps the
  // same pixels it would have on a larger screen.
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    SetPixel(x1, y1, color);
    if (x1 == x2 && y1 == y2) break;
    const int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x1 += sx;
    }
    if (doubled <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

void DrawBox(int x1, int y1, int x2, int y2, std::int16_t color) {
  DrawLine(x1, y1, x2, y1, color);
  DrawLine(x1, y2, x2, y2, color);
  DrawLine(x1, y1, x1, y2, color);
  DrawLine(x2, y1, x2, y2, color);
}

void FillBox(int x1, int y1, int x2, int y2, std::int16_t color) {
  const int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), ScreenWidth - 1);
  const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), ScreenHeight - 1);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) Screen.Pages[0][y][x] = static_cast<std::uint8_t>(color & 15);
  }
  // A printed character goes with the fill when its cell's middle is covered: the panel's blanking
  // fills take their lines with them, a frame's edge next to a line leaves it.
  const int firstRow = (top + CharHeight / 2 - 1) / CharHeight;
  const int firstColumn = (left + CharWidth / 2 - 1) / CharWidth;
  for (int row = firstRow; row < TextRows && row * CharHeight + CharHeight / 2 <= bottom; ++row) {
    for (int column = firstColumn; column < TextColumns && column * CharWidth + CharWidth / 2 <= right;
         ++column) {
      Screen.PrintedText[0][row][column] = 0;
    }
  }
}
