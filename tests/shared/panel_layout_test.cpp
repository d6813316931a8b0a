// The panel's shared pieces: erasing a line, the boxes, word-wrapped paragraphs and the any-key
// prompt, as the player sees them.
#include "shared/panel_layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/keyboard.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "support/page_watcher.h"
#include "support/screen_text.h"
#include "support/test_backend.h"

namespace {

// Calls the panel functions and then reads text cells, colours, pixels and the cursor back from
// the screen. The wrapping, erasing and box tests share a fixture that starts in colour 15. The
// key test builds a new watched screen for each case, because it must also look at the page as it
// stood while the program waited.
const std::string Prompt = "Any key to go on \xDB";

class PanelTextTest : public ::testing::Test {
 protected:
  void SetUp() override { SetTextColor(15); }
  TestPlatform platform;
};

TEST_F(PanelTextTest, WrapsAtTheLastBlank) {
  PrintPanelText(
      1,
      "The first column is name, followed by difficulty, score, and the date on which the game was played.");
  // Row 0 continues from the cursor. The first paragraph fills rows 1 to 6, so row 7 stays blank
  // and this text takes rows 8 and 9, leaving the cursor on row 10.
  PrintPanelText(0, "Only scores greater than 0 are recorded.");
  const std::vector<std::string> rows = {"The first column is",
                                         "name, followed by",
                                         "difficulty, score,",
                                         "and the date on",
                                         "which the game was",
                                         "played.",
                                         "",
                                         "Only scores greater",
                                         "than 0 are recorded."};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(PanelRow(static_cast<int>(i) + 1), Padded(rows[i]));
  }
  EXPECT_EQ(TextRow(), 10);

  struct WrapCase {
    std::string text;
    std::vector<std::string> rows;
  };
  // Rows hold 20 characters. The second text has 21 and breaks at its blank. In the fourth,
  // characters 20 and 21 are both blanks: the first is used up by the break, the second opens the
  // next row. The fifth has no blank among its first 20 characters, so the word itself is cut.
  const WrapCase cases[] = {
      {"exactly twenty chars", {"exactly twenty chars"}},
      {"twenty-one characters", {"twenty-one", "characters"}},
      {"a blank at twenty  x", {"a blank at twenty  x"}},
      {"nineteen characters  two blanks", {"nineteen characters", " two blanks"}},
      {"Averyveryverylongwordwithoutblanks end", {"Averyveryverylongwor", "dwithoutblanks end"}},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.text);
    ScribbleRows(1, 4);
    // Differs from the fixture's 15, so the colour check below proves that the paragraph uses the
    // current colour.
    SetTextColor(10);
    PrintPanelText(1, c.text);
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(ScreenTextAt(static_cast<int>(i) + 1, 60, static_cast<int>(c.rows[i].size())), c.rows[i]);
      // The row " two blanks" starts with a blank, so its colour is read at column 61 instead of
      // 60.
      const int firstLetter = 60 + static_cast<int>(c.rows[i].find_first_not_of(' '));
      EXPECT_EQ(TextColorAt(static_cast<int>(i) + 1, firstLetter), 10);
    }
    EXPECT_EQ(TextRow(), static_cast<int>(c.rows.size()) + 1);
  }
}

TEST(WaitAnyKey, ShowsThePromptAndPutsEverythingBack) {
  struct Case {
    const char* Name;
    KeyString Key;
    bool TypedAhead;
  };
  const Case cases[] = {
      {"typed ahead", "x", true},
      {"typed ahead, extended", ExtendedKey(ScanF1), true},
      {"typed while waiting", "q", false},
      {"typed while waiting, extended", ExtendedKey(ScanDown), false},
      {"Enter", "\r", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    WatchedPlatform screen;
    SetTextColor(14, 0);
    LocateCursor(24, 1);
    // Shares row 24 with the prompt, to show that removing the prompt leaves the rest of the row
    // alone.
    PrintText("kept", false);
    LocateCursor(7, 33);
    if (c.TypedAhead) {
      QueueKey(c.Key);
      QueueKey("z");
    } else {
      // The key comes from the watcher and not from the queue, so the call finds nothing waiting
      // and has to show the prompt.
      screen.watcher.ScriptKey(c.Key);
    }
    EXPECT_EQ(WaitAnyKey(), c.Key);
    EXPECT_EQ(TextRow(), 7);
    EXPECT_EQ(TextColumn(), 33);
    EXPECT_EQ(ScreenTextAt(24, 1, 4), "kept");
    EXPECT_EQ(ScreenTextAt(24, 60, 20), std::string(20, ' '));
    if (c.TypedAhead) {
      // Returned at once, without waiting, and took only the one key.
      EXPECT_TRUE(screen.watcher.Shown.empty());
      EXPECT_EQ(screen.watcher.WaitingCollects, 0);
      EXPECT_EQ(WaitingKeys(), 1);
    } else {
      ASSERT_EQ(screen.watcher.Shown.size(), 1u);
      screen.Recall(0);
      EXPECT_EQ(ScreenTextAt(24, 60, 18), Prompt);
      EXPECT_EQ(TextColorAt(24, 60), 14);
      // The prompt's 18 characters end at column 77.
      EXPECT_EQ(ScreenTextAt(24, 78, 2), "  ");
    }
  }
}

TEST_F(PanelTextTest, ErasingALineBlanksColumns60To80Only) {
  for (const bool lineEnd : {false, true}) {
    SCOPED_TRACE(lineEnd);
    LocateCursor(9, 1);
    PrintText(std::string(80, 'x'), false);
    ErasePanelLine(9, lineEnd);
    EXPECT_EQ(ScreenTextAt(9, 1, 59), std::string(59, 'x'));
    EXPECT_EQ(PanelRow(9), Padded(""));
    EXPECT_EQ(TextRow(), lineEnd ? 10 : 9);
  }
}

TEST_F(PanelTextTest, TheBoxesStandWhereThePanelAndTheBoardExpectThem) {
  FillBox(0, 0, 639, 349, 3);
  ClearPanel();
  EXPECT_EQ(GetPixel(455, 0), 3);
  // Pixel 456 is 8 * 57, the left edge of text column 58, two columns before the panel's text.
  EXPECT_EQ(GetPixel(456, 0), 0);
  EXPECT_EQ(GetPixel(639, 349), 0);

  FillBox(0, 0, 639, 349, 3);
  DrawMessageBox(13);
  struct Pixel {
    int X, Y, Color;
  };
  // The frame is two pixels thick: its outer corners are 150, 159 and 308, 188, and black begins
  // at 152, 161. Points just outside keep the fill colour 3.
  const Pixel pixels[] = {{149, 159, 3}, {150, 159, 13}, {308, 188, 13}, {151, 160, 13}, {307, 187, 13},
                          {152, 161, 0}, {306, 186, 0},  {229, 174, 0},  {309, 188, 3},  {308, 189, 3}};
  for (const Pixel& p : pixels) EXPECT_EQ(GetPixel(p.X, p.Y), p.Color) << p.X << ", " << p.Y;
}

}  // namespace
