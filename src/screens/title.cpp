// The title page with the logo and the two instruction pages, each ending in the any-key prompt.
#include "screens/title.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/data_home.h"
#include "platform/draw.h"
#include "platform/keyboard.h"
#include "platform/notice.h"
#include "platform/pointer.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "screens/logo.h"
#include "shared/game_state.h"
#include "shared/panel_layout.h"
#include "shared/version.h"

namespace {

// Also passed as the background in SetTextColor, so that printed text blends into the page fill.
constexpr std::int16_t PageColor = 1;
constexpr std::int16_t FrameColor = 15;
constexpr std::int16_t NoticeColumn = 6;
constexpr std::int16_t InstructionColumn = 3;

// What the game is and under what terms it comes; the platform adds how to go full screen and leave.
constexpr std::string_view NoticeLines[] = {
    "KORVEL is a puzzle game: cross a maze from the top-left corner to the",
    "goal in the bottom-right corner without stepping on a death square.",
    "The number in each square you visit tells you how many of the squares",
    "touching it are deadly.",
    "",
    "This program is free software: you may use it, copy it, share it and",
    "change it.",
    "",
};
constexpr std::int16_t NoticeRow = 10;
constexpr std::int16_t FolderInUseRow = 22;
constexpr std::int16_t ScoresMovedRow = 21;

// Clears everything inside the double frame.
void BlankPage() { FillBox(4, 4, 633, 344, PageColor); }

// Prints lines one below the other from row 3, each at the instruction column.
void PrintInstructionLines(std::initializer_list<std::string_view> lines) {
  // Only the row matters here: the loop keeps it and sets the column again for each line, and the
  // line end printed after each text moves down one row.
  LocateCursor(3, InstructionColumn);
  for (std::string_view line : lines) {
    LocateCursor(KeepPlace, InstructionColumn);
    PrintText(line, true);
  }
}

// platformLines: how the picture goes full screen and that closing saves the scores, which a game that
// ends at once without touching them must not promise.
void DrawTitlePage(bool platformLines) {
  SetTextColor(15, PageColor);
  ClearScreen();
  FillBox(0, 0, 639, 349, PageColor);
  DrawBox(0, 0, 639, 349, FrameColor);
  DrawBox(3, 3, 635, 346, FrameColor);
  DrawLogo(FrameColor);
  LocateCursor(3, 50);
  PrintText(std::string("Version ") + GameVersion, true);
  std::int16_t row = NoticeRow;
  for (std::string_view line : NoticeLines) {
    LocateCursor(row++, NoticeColumn);
    PrintText(line, false);
  }
  if (!platformLines) return;
  for (const std::string& line : PlatformNotice()) {
    LocateCursor(row++, NoticeColumn);
    PrintText(line, false);
  }
  if (!ScoresMovedNote().empty()) {
    SetTextColor(14, PageColor);
    LocateCursor(ScoresMovedRow, NoticeColumn);
    PrintText(ScoresMovedNote(), false);
    SetTextColor(15, PageColor);
  }
}

void ShowTitlePage() {
  DrawTitlePage(true);
  WaitAnyKey();
}

// Relies on DrawTitlePage having run: BlankPage clears only the inside of the frame, and the text
// colours are still the ones set there.
void ShowHowToPlayPage() {
  BlankPage();
  // Kept in a named string because the list below holds only views, which need the text to live
  // until it is printed. It continues the sentence of the line before it.
  const std::string difficultyLine =
      "square.  To change the difficulty level, press a number key from 0 to " +
      std::to_string(HighestDifficulty) + ".";
  PrintInstructionLines({
      "You have one life, to start.  You are on a square marked with a zero.",
      "",
      "This means that none of the three blue squares touching this square will",
      "kill you if you move to it.  In general, the number in a square indicates",
      "the number of touching squares that will kill you.  Remember that diagonal",
      "squares count, in determining touching squares.",
      "",
      "At difficulty levels 0, 1, and 2 it will frequently be possible to reason",
      "your way to winning with a high score.  At higher levels, however, you will",
      "have to make intelligent guesses.  If you do, try to guess the most likely",
      difficultyLine,
      "",
      "You may find it convenient to use F6 to mark a square that you are sure",
      "is a death square, and F5 to mark a square you are sure is a good square",
      "if you do not wish to move there immediately.  Pressing F5 or F6 again",
      "turn off the selection.",
  });
  WaitAnyKey();
}

// Needs the frame and colours of the title page, as the page before it does.
void ShowLayersPage() {
  BlankPage();
  PrintInstructionLines({
      "Difficulty levels 7 and greater add additional layers to the maze, and",
      "the red-numbered cells may also change levels.",
      "",
      "At these levels, F7 is used to go up a layer, in cells displaying an",
      "up arrow.  F8 is used to go down a layer, in cells displaying a down",
      "arrow.  It is possible for a cell to display both an up and a down",
      "arrow.",
  });
  WaitAnyKey();
}

}  // namespace

namespace {

void ShowEndingTitle(std::string_view line) {
  DrawTitlePage(false);
  SetTextColor(14, PageColor);
  LocateCursor(FolderInUseRow, NoticeColumn);
  PrintText(line, false);
  SetTextColor(15, PageColor);
  WaitAnyKey();
}

}  // namespace

void ShowFolderInUseTitle() {
  ShowEndingTitle("Another KORVEL game is running in this folder; this one ends here.");
}

void ShowFolderNotLockedTitle(std::string_view why) {
  const std::string line = "KORVEL.SCO.lock cannot be locked (" + std::string(why) + "); this game ends.";
  ShowEndingTitle(std::string_view(line).substr(0, 74));
}

void ShowTitleWithNotice(std::string_view line, bool onlyTitle) {
  DrawTitlePage(true);
  SetTextColor(14, PageColor);
  // A line too long for the notice column is centred between the frames.
  const auto column =
      static_cast<std::int16_t>(NoticeColumn + line.size() <= 79 ? NoticeColumn : (80 - line.size()) / 2);
  LocateCursor(FolderInUseRow, column);
  PrintText(line, false);
  SetTextColor(15, PageColor);
  WaitAnyKey();
  if (onlyTitle) return;
  ShowHowToPlayPage();
  if (HighestDifficulty > 6) ShowLayersPage();
}

// The title page must come first because the later pages reuse its frame and colours. The keys
// that end the pages are ignored, so none of them skips ahead.
void ShowTitleScreen() {
  ShowTitlePage();
  ShowHowToPlayPage();
  // The layers page only matters when the difficulties reach the layered mazes.
  if (HighestDifficulty > 6) ShowLayersPage();
}
