// Where cells sit on the screen and how each is drawn, the cursor frame and the enclosed death cells.
#pragma once
#include <cstdint>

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

// The yellow outline around the board, in the given colour.
void DrawBoardFrame(std::int16_t color);
// Normal look of one cell; a visited cell scores while ScoreOnDraw is 1.
void DrawCell(std::int16_t layer, std::int16_t row, std::int16_t column);
// Revealed look of one cell; settles the marks on death cells.
void DrawCellRevealed(std::int16_t layer, std::int16_t row, std::int16_t column);
// The three-line frame just inside a cell's edge.
void DrawCursorFrame(std::int16_t row, std::int16_t column, std::int16_t color);
// Every cell of a layer in the normal look, then the board frame.
void DrawLayer(std::int16_t layer);
// The end-of-game look of a layer.
void DrawLayerAtEnd(std::int16_t layer);
// Shows the enclosed death cells reachable from a cell.
void SpreadEnclosed(std::int16_t layer, std::int16_t row, std::int16_t column);
// A shown enclosed death cell: red with a green skull.
void DrawEnclosedDeath(std::int16_t row, std::int16_t column);
