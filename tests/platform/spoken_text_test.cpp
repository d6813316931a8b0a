// What a screen reader is told of the screen: the printed lines, each once when it appears, in
// reading order, with the game's sentences first; fills, page copies and the text mode followed.
#include "platform/spoken_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/keyboard.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "support/test_backend.h"

namespace {

using Lines = std::vector<std::string>;

void PrintAt(std::int16_t row, std::int16_t column, std::string_view text) {
  LocateCursor(row, column);
  PrintText(text, false);
}

class SpokenTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform_.backend.Aloud = true;
    TakeSpokenText();
  }
  TestPlatform platform_;
};

TEST_F(SpokenTextTest, ALineIsToldWhenItAppearsAndNotAgain) {
  PrintAt(17, 60, "1 life left");
  PrintAt(19, 60, "Your score is 0");
  EXPECT_EQ(TakeSpokenText().Lines, (Lines{"1 life left", "Your score is 0"}));
  // The per-turn refresh prints the same line again: nothing new to tell.
  PrintAt(17, 60, "1 life left");
  EXPECT_EQ(TakeSpokenText().Lines, Lines{});
  PrintAt(17, 60, "2 lives left");
  EXPECT_EQ(TakeSpokenText().Lines, Lines{"2 lives left"});
}

TEST_F(SpokenTextTest, SentencesComeBeforeTheScreensLinesInTheOrderSaid) {
  PrintAt(17, 60, "1 life left");
  Speak("A life lost on row 3, column 3.");
  Speak("Row 2, column 2: visited, 1 deadly neighbour.");
  Speak("");
  EXPECT_EQ(TakeSpokenText().Lines, (Lines{"A life lost on row 3, column 3.",
                                           "Row 2, column 2: visited, 1 deadly neighbour.", "1 life left"}));
  EXPECT_EQ(TakeSpokenText().Lines, Lines{});
}

TEST_F(SpokenTextTest, OfThePlacesSaidBeforeAnUpdateTheLastIsToldAfterTheSentences) {
  SpeakPlace("Row 1, column 2: open.");
  Speak("A life lost on row 3, column 3.");
  SpeakPlace("Row 1, column 3: open.");
  PrintAt(17, 60, "1 life left");
  EXPECT_EQ(TakeSpokenText().Lines,
            (Lines{"A life lost on row 3, column 3.", "Row 1, column 3: open.", "1 life left"}));
  EXPECT_EQ(TakeSpokenText().Lines, Lines{});
}

TEST_F(SpokenTextTest, WhereNobodyListensNoSentenceIsKept) {
  platform_.backend.Aloud = false;
  for (int turn = 0; turn < 3; ++turn) {
    Speak("A life lost on row 3, column 3.");
    SpeakPlace("Row 1, column 1: open.");
  }
  platform_.backend.Aloud = true;
  EXPECT_EQ(TakeSpokenText().Lines, Lines{});
}

TEST_F(SpokenTextTest, RowsReadAsWords) {
  struct Case {
    const char* name;
    std::int16_t column;
    std::string printed;
    Lines told;
  };
  const Case cases[] = {
      {"blanks at either end go", 60, "  (0 to 9 sets)   ", {"(0 to 9 sets)"}},
      {"a run of blanks is one", 3, "square.  To change", {"square. To change"}},
      {"a table's columns", 60, "6    0    0    0", {"6 0 0 0"}},
      {"the prompt's block cursor is no word", 60, "Play again? \xDB", {"Play again?"}},
      {"code page 437 as Unicode", 60, "to move, \x11\xC4\xD9 to", {"to move, \u25C4\u2500\u2518 to"}},
      // The board's part and the panel's part of one row are two lines, the board's first.
      {"over the board and beside it",
       20,
       std::string("Are you sure?") + std::string(27, ' ') + "F3 to quit",
       {"Are you sure?", "F3 to quit"}},
      // A line running on across the panel's edge stays whole.
      {"a long line",
       6,
       "KORVEL is a puzzle game: cross a maze from the top-left corner to the",
       {"KORVEL is a puzzle game: cross a maze from the top-left corner to the"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearScreen();
    PrintAt(5, c.column, c.printed);
    EXPECT_EQ(TakeSpokenText().Lines, c.told);
    EXPECT_EQ(ScreenLines(), c.told);
  }
}

TEST_F(SpokenTextTest, OfAChangedRowOnlyItsNewLineIsTold) {
  PrintAt(12, 60, "F3 to quit");
  TakeSpokenText();
  PrintAt(12, 20, "Are you sure?");
  EXPECT_EQ(TakeSpokenText().Lines, Lines{"Are you sure?"});
}

TEST_F(SpokenTextTest, AFillTakesTheLinesItCoversWithIt) {
  PrintAt(13, 60, "Arrows to move cursor");
  PrintAt(14, 60, "Enter to select cell");
  PrintAt(16, 60, "Below the fill");
  TakeSpokenText();
  // The ending area's fill: rows 13 to 15 wholly, row 12's last pixel row and row 16's first.
  FillBox(472, 167, 639, 210, 0);
  EXPECT_EQ(ScreenLines(), Lines{"Below the fill"});
  EXPECT_EQ(TakeSpokenText().Lines, Lines{});
  // Printed again after the fill, the line is new again.
  PrintAt(14, 64, "You have died");
  EXPECT_EQ(TakeSpokenText().Lines, Lines{"You have died"});
  // A frame's edge through a line leaves it.
  DrawBox(472, 190, 639, 200, 15);
  EXPECT_EQ(ScreenLines(), (Lines{"You have died", "Below the fill"}));
}

TEST_F(SpokenTextTest, APageCopyBringsItsLinesBack) {
  PrintAt(17, 60, "1 life left");
  TakeSpokenText();
  CopyPage(0, 1);
  FillBox(456, 0, 640, 350, 0);
  PrintAt(1, 60, "Numbers indicate");
  EXPECT_EQ(TakeSpokenText().Lines, Lines{"Numbers indicate"});
  CopyPage(1, 0);
  // The help goes and the panel is back: its line is told again, the help's is gone.
  EXPECT_EQ(TakeSpokenText().Lines, Lines{"1 life left"});
  EXPECT_EQ(ScreenLines(), Lines{"1 life left"});
}

TEST_F(SpokenTextTest, TheTextModeIsReadFromItsOwnScreen) {
  PrintAt(17, 60, "1 life left");
  TakeSpokenText();
  SetScreenMode(TextMode);
  PrintAt(6, 10, "        Thank you for playing KORVEL        ");
  PrintAt(23, 1, "Any key to play again");
  EXPECT_EQ(TakeSpokenText().Lines, (Lines{"Thank you for playing KORVEL", "Any key to play again"}));
}

TEST_F(SpokenTextTest, AnUpdateAnswersAKeyWhenOneWasTakenSinceTheLast) {
  PrintAt(1, 60, "zero");
  TakeSpokenText();
  PrintAt(1, 60, "one");
  EXPECT_FALSE(TakeSpokenText().AfterKey);
  QueueKey("a");
  QueueKey("b");
  ReadKey();
  PrintAt(2, 60, "two");
  EXPECT_TRUE(TakeSpokenText().AfterKey);
  // A second part of the same key's answer adds to the first.
  PrintAt(3, 60, "three");
  EXPECT_FALSE(TakeSpokenText().AfterKey);
  // The screen shown during a key's tune may have nothing new yet: the answer starts with its first line.
  ReadKey();
  EXPECT_TRUE(TakeSpokenText().Lines.empty());
  PrintAt(4, 60, "four");
  EXPECT_TRUE(TakeSpokenText().AfterKey);
}

TEST_F(SpokenTextTest, TheResetForgetsWhatWasTold) {
  PrintAt(17, 60, "1 life left");
  Speak("A life lost on row 3, column 3.");
  SpeakPlace("Row 1, column 1: open.");
  ResetSpokenText();
  EXPECT_EQ(TakeSpokenText().Lines, Lines{"1 life left"});
}

}  // namespace
