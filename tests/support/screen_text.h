// Reading text back from the screen, for tests.
//
// Graphics mode (page 0): each 8 x 14 cell is matched against the font. A cell whose lit pixels
// all have one colour and form a glyph reads as that character (printable ones first, so a blank
// cell reads as ' ' and a full cell as 219 █); a cell that matches no glyph, or mixes colours,
// reads as '?'. Rows 1-25, columns 1-80; the text stops at column 80, other cells off the grid read
// as '?'.
//
//   EXPECT_EQ(ScreenTextAt(1, 60, 11), "F1 for help");
//   EXPECT_EQ(TextColorAt(1, 60), 7);
//
// Text mode: the cells of Screen.Text, read directly.
#pragma once
#include <cstddef>
#include <string>

// Code page 437 text of length cells from (row, column) on page 0.
std::string ScreenTextAt(int row, int column, int length);
// The colour of a cell's glyph pixels on page 0: 0 for a blank cell, -1 for mixed colours.
int TextColorAt(int row, int column);
// The same for the text-mode screen.
std::string TextModeTextAt(int row, int column, int length);
// Foreground and background of a text-mode cell.
int TextModeColorAt(int row, int column);
int TextModeBackgroundAt(int row, int column);

// The right-hand panel: the whole line at a row (columns 60 to 80) on page 0,
std::string PanelRow(int row);
// a text as such a line shows it (blanks after it up to 21 characters, or another width),
std::string Padded(std::string text, std::size_t width = 21);
// and rows filled with '#' from column 60, so that a test sees what a drawing erases.
void ScribbleRows(int from, int to);
