// The graphics screen with its text grid, the two pages and the 80 x 25 text mode.
#pragma once
#include <cstdint>

enum ScreenMode : std::int16_t { TextMode = 0, GraphicsMode = 1 };

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 350;
constexpr int TextRows = 25;
constexpr int TextColumns = 80;
constexpr int CharWidth = 8;
constexpr int CharHeight = 14;

// Passed to LocateCursor for a coordinate that stays as it is.
constexpr std::int16_t KeepPlace = 0;

// One cell of the text-mode screen: a code page 437 character and its colours.
struct TextCell {
  unsigned char Character;
  std::uint8_t Foreground;
  std::uint8_t Background;
};

// Everything the display holds; the backends read it to show it.
struct ScreenData {
  ScreenMode Mode;
  std::uint8_t Pages[2][ScreenHeight][ScreenWidth];  // colour numbers 0..15
  std::uint8_t ColorZeroShownAs;                     // 0 black or 1 blue
  TextCell Text[TextRows][TextColumns];              // the text mode's screen
  // The characters printed on each graphics page where they still stand (0 where none does), so that
  // the words on the picture can be read out without looking at its pixels.
  unsigned char PrintedText[2][TextRows][TextColumns];
  std::int16_t TextRow, TextColumn;     // 1-based text cursor
  std::int16_t Foreground, Background;  // current text colours
  bool CursorAtRowEnd;                  // a character went into column 80 and the row has not moved on yet
};
extern ScreenData Screen;

// Switches between graphics and text mode; false when the graphics mode is unavailable.
bool SetScreenMode(ScreenMode mode);
// Clears the shown screen and puts the text cursor at row 1, column 1.
void ClearScreen();
// Sets the text foreground; the background (when given) picks colour 0's display or the text background.
void SetTextColor(std::int16_t foreground, std::int16_t background = -1);
// Moves the text cursor; KeepPlace keeps that coordinate.
void LocateCursor(std::int16_t row, std::int16_t column);
// The text cursor's row and column.
std::int16_t TextRow();
std::int16_t TextColumn();
// Copies one whole page onto the other: (0, 1) saves the shown screen, (1, 0) restores it.
void CopyPage(std::int16_t from, std::int16_t to);
// Resets the display to its power-on state (text mode, blank); used at program start and by tests.
void ResetScreen();
