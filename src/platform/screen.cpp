// The display state: modes, clearing, text colours, the text cursor and the two pages.
#include "platform/screen.h"

#include <cstring>

#include "platform/backend.h"

ScreenData Screen;

static void BlankText() {
  for (auto& row : Screen.Text) {
    for (auto& cell : row) {
      cell.Character = ' ';
      cell.Foreground = static_cast<std::uint8_t>(Screen.Foreground & 15);
      cell.Background = static_cast<std::uint8_t>(Screen.Background & 15);
    }
  }
}

static void HomeCursor() {
  Screen.TextRow = 1;
  Screen.TextColumn = 1;
  Screen.CursorAtRowEnd = false;
}

bool SetScreenMode(ScreenMode mode) {
  if (mode == GraphicsMode) {
    if (!CurrentBackend().OpenGraphics()) return false;
    // A fresh graphics mode starts like the adapter does: both pages black, white text.
    std::memset(Screen.Pages, 0, sizeof Screen.Pages);
    std::memset(Screen.PrintedText, 0, sizeof Screen.PrintedText);
    Screen.ColorZeroShownAs = 0;
    Screen.Foreground = 15;
    Screen.Background = 0;
  } else {
    if (Screen.Mode == GraphicsMode) CurrentBackend().CloseGraphics();
    Screen.Foreground = 7;
    Screen.Background = 0;
  }
  Screen.Mode = mode;
  ClearScreen();
  return true;
}

void ClearScreen() {
  if (Screen.Mode == GraphicsMode) {
    std::memset(Screen.Pages[0], 0, sizeof Screen.Pages[0]);
    std::memset(Screen.PrintedText[0], 0, sizeof Screen.PrintedText[0]);
  } else {
    BlankText();
  }
  HomeCursor();
}

void SetTextColor(std::int16_t foreground, std::int16_t background) {
  Screen.Foreground = static_cast<std::int16_t>(foreground & 15);
  if (background < 0) return;
  if (Screen.Mode == GraphicsMode) {
    Screen.ColorZeroShownAs = static_cast<std::uint8_t>(background & 15);
  } else {
    Screen.Background = static_cast<std::int16_t>(background & 15);
  }
}

void LocateCursor(std::int16_t row, std::int16_t column) {
  if (row != KeepPlace) Screen.TextRow = row;
  if (column != KeepPlace) Screen.TextColumn = column;
  Screen.CursorAtRowEnd = false;
}

std::int16_t TextRow() { return Screen.TextRow; }

std::int16_t TextColumn() { return Screen.TextColumn; }

void CopyPage(std::int16_t from, std::int16_t to) {
  if (from == to || from < 0 || from > 1 || to < 0 || to > 1) return;
  std::memcpy(Screen.Pages[to], Screen.Pages[from], sizeof Screen.Pages[0]);
  std::memcpy(Screen.PrintedText[to], Screen.PrintedText[from], sizeof Screen.PrintedText[0]);
}

// Everything of the power-on state but the pages.
static void PowerOnModeAndText() {
  Screen.Mode = TextMode;
  Screen.ColorZeroShownAs = 0;
  Screen.Foreground = 7;
  Screen.Background = 0;
  BlankText();
  HomeCursor();
}

void ResetScreen() {
  std::memset(Screen.Pages, 0, sizeof Screen.Pages);
  std::memset(Screen.PrintedText, 0, sizeof Screen.PrintedText);
  PowerOnModeAndText();
}

// The display is in its power-on state before anything runs, even if no one calls ResetScreen. The
// pages start zeroed like all static memory and are left untouched: writing them here would make the
// start-up fetch their memory page by page before anything is drawn.
static const bool ScreenAtPowerOn = (PowerOnModeAndText(), true);
