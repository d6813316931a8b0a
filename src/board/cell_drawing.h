// How each cell is drawn, the cursor frame, whole layers and the enclosed death cells.
#pragma once
#include <cstdint>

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
