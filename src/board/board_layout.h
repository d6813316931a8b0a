// Where the cells and the board frame sit on the screen.
#pragma once

// The top-left pixel of a cell's 35 x 26 box.
constexpr int CellX(int column) { return 35 * column; }
constexpr int CellY(int row) { return 26 * row; }

// A cell's box, both corners included.
struct CellBoxCorners {
  int X1, Y1, X2, Y2;
};
constexpr CellBoxCorners CellBox(int row, int column) {
  return {CellX(column), CellY(row), CellX(column) + 34, CellY(row) + 25};
}

// The board frame's bottom-right corner: one pixel beyond the last column and row.
constexpr int BoardFrameRight = 455;
constexpr int BoardFrameBottom = 338;
