// The right-hand panel's shared text and geometry: where its lines stand, the blank that erases one,
// the boxes drawn over panel and board, paragraphs and the any-key prompt.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/keyboard.h"

// Panel lines run from column 60 to the end of the row.
inline constexpr std::int16_t PanelColumn = 60;
// 21 blanks: one whole panel line.
inline constexpr std::string_view BlankPanelLine = "                     ";

// A rectangle of the screen, both corners included.
struct ScreenBox {
  int X1, Y1, X2, Y2;
};
// The whole panel beside the board; it runs one pixel past the screen on purpose, the platform clips it.
inline constexpr ScreenBox PanelBox = {456, 0, 640, 350};
// The framed box over the middle of the board that holds a question or the " Working " note.
inline constexpr ScreenBox MessageBox = {150, 159, 308, 188};
// The panel's message area, rows 13 and 14 with a pixel row above and below, where a game's ending
// is framed.
inline constexpr ScreenBox EndingArea = {472, 167, 639, 210};

// Where the any-key prompt stands.
inline constexpr std::int16_t PromptRow = 24;
inline constexpr std::int16_t PromptColumn = PanelColumn;

// Erases one panel line with blanks; lineEnd moves the text cursor on to the next row.
void ErasePanelLine(std::int16_t row, bool lineEnd);
// Blanks the whole panel.
void ClearPanel();
// The message box: black inside a double frame in the given colour.
void DrawMessageBox(std::int16_t frameColor);
// A paragraph word-wrapped into the panel; first 1 starts at row 1, else one blank row down.
void PrintPanelText(std::int16_t first, std::string_view text);
// "Any key to go on" at row 24, column 60; returns the key (Enter for a click).
KeyString WaitAnyKey();
