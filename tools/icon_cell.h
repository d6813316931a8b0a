// The picture the program's icons are made of, drawn by the game's own cell drawing.
#pragma once

// Draws a stepped-on death cell at row 0, column 0 of page 0 (its box is CellBox(0, 0)), after a reset
// of the whole program's state.
void DrawIconCell();
