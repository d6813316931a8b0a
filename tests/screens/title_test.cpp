// The three title pages: texts at their rows and columns, the frame and the logo's geometry.
#include "screens/title.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "frontends/headless/headless_runner.h"
#include "platform/notice.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "shared/panel_layout.h"
#include "support/page_watcher.h"
#include "support/screen_text.h"
#include "support/shot_pixels.h"

namespace {

const std::string Prompt = "Any key to go on \xDB";

struct PlacedLine {
  int Row;
  std::string Text;
};

const std::vector<PlacedLine> HowToPlay = {
    {3, "You have one life, to start.  You are on a square marked with a zero."},
    {5, "This means that none of the three blue squares touching this square will"},
    {6, "kill you if you move to it.  In general, the number in a square indicates"},
    {7, "the number of touching squares that will kill you.  Remember that diagonal"},
    {8, "squares count, in determining touching squares."},
    {10, "At difficulty levels 0, 1, and 2 it will frequently be possible to reason"},
    {11, "your way to winning with a high score.  At higher levels, however, you will"},
    {12, "have to make intelligent guesses.  If you do, try to guess the most likely"},
    {13, "square.  To change the difficulty level, press a number key from 0 to 9."},
    {15, "You may find it convenient to use F6 to mark a square that you are sure"},
    {16, "is a death square, and F5 to mark a square you are sure is a good square"},
    {17, "if you do not wish to move there immediately.  Pressing F5 or F6 again"},
    {18, "turn off the selection."},
};

const std::vector<PlacedLine> Layers = {
    {3, "Difficulty levels 7 and greater add additional layers to the maze, and"},
    {4, "the red-numbered cells may also change levels."},
    {6, "At these levels, F7 is used to go up a layer, in cells displaying an"},
    {7, "up arrow.  F8 is used to go down a layer, in cells displaying a down"},
    {8, "arrow.  It is possible for a cell to display both an up and a down"},
    {9, "arrow."},
};

// True when every pixel of the text cell still has the page's blue: nothing was printed there.
bool Untouched(int row, int column) {
  for (int y = 14 * (row - 1); y < 14 * row; ++y) {
    for (int x = 8 * (column - 1); x < 8 * column; ++x) {
      if (Screen.Pages[0][y][x] != 1) return false;
    }
  }
  return true;
}

// Rows of an instruction page: the listed lines at column 3, nothing printed on any other row.
void ExpectInstructionPage(const std::vector<PlacedLine>& lines) {
  for (int row = 1; row <= 23; ++row) {
    const PlacedLine* line = nullptr;
    for (const PlacedLine& l : lines) {
      if (l.Row == row) line = &l;
    }
    if (line) {
      EXPECT_EQ(ScreenTextAt(row, 3, static_cast<int>(line->Text.size())), line->Text) << "row " << row;
      EXPECT_TRUE(Untouched(row, 3 + static_cast<int>(line->Text.size()) + 1)) << "row " << row;
      EXPECT_TRUE(Untouched(row, 2)) << "row " << row;
    } else if (row >= 2) {
      for (int column = 2; column <= 79; ++column) {
        // A line printed with a line end may paint blanks; rows without text show only blue or blanks.
        const std::string cell = ScreenTextAt(row, column, 1);
        EXPECT_TRUE(Untouched(row, column) || cell == " ") << "row " << row << " column " << column;
      }
    }
  }
}

void ExpectFrame() {
  for (int x = 0; x < ScreenWidth; ++x) {
    ASSERT_EQ(Screen.Pages[0][0][x], 15) << x;
    ASSERT_EQ(Screen.Pages[0][349][x], 15) << x;
  }
  for (int y = 0; y < ScreenHeight; ++y) {
    ASSERT_EQ(Screen.Pages[0][y][0], 15) << y;
    ASSERT_EQ(Screen.Pages[0][y][639], 15) << y;
  }
  for (int x = 3; x <= 635; ++x) {
    ASSERT_EQ(Screen.Pages[0][3][x], 15) << x;
    ASSERT_EQ(Screen.Pages[0][346][x], 15) << x;
  }
  for (int y = 3; y <= 346; ++y) {
    ASSERT_EQ(Screen.Pages[0][y][3], 15) << y;
    ASSERT_EQ(Screen.Pages[0][y][635], 15) << y;
  }
  for (auto [x, y] : {std::pair{1, 1}, {2, 2}, {4, 4}, {636, 347}, {637, 100}, {320, 348}, {2, 200}}) {
    EXPECT_EQ(Screen.Pages[0][y][x], 1) << x << ", " << y;
  }
}

TEST(TitleScreen, ShowsThreePagesWithEveryLineInPlace) {
  WatchedPlatform screen;
  screen.watcher.Script("abc");
  ShowTitleScreen();
  ASSERT_EQ(screen.watcher.Shown.size(), 3u);
  EXPECT_EQ(WaitingKeys(), 0);

  // After the last key: the prompt is gone and the colours stay white on blue.
  EXPECT_EQ(ScreenTextAt(24, 60, 20), std::string(20, ' '));
  EXPECT_EQ(Screen.Foreground, 15);
  EXPECT_EQ(Screen.ColorZeroShownAs, 1);

  screen.Recall(0);
  ExpectFrame();
  EXPECT_EQ(ScreenTextAt(3, 50, 13), "Version 1.5.6");
  EXPECT_TRUE(Untouched(3, 49));
  EXPECT_EQ(ScreenTextAt(24, 60, 18), Prompt);
  // The notice block stays within rows 10 to 21, columns 6 to 75, and says what a player needs.
  std::string notice;
  for (int row = 5; row <= 23; ++row) {
    for (int column : {2, 5, 76, 79}) EXPECT_TRUE(Untouched(row, column)) << row << ", " << column;
    if (row < 10 || row > 21) {
      for (int column = 6; column <= 75; ++column)
        EXPECT_TRUE(Untouched(row, column)) << row << ", " << column;
    } else {
      notice += ScreenTextAt(row, 6, 70) + " ";
    }
  }
  for (const char* phrase : {"KORVEL", "puzzle game", "free software", "Alt+Enter", "full screen",
                             "Closing the window saves the scores", "mouse"}) {
    EXPECT_NE(notice.find(phrase), std::string::npos) << phrase << " in: " << notice;
  }

  screen.Recall(1);
  ExpectFrame();
  ExpectInstructionPage(HowToPlay);
  EXPECT_EQ(ScreenTextAt(24, 60, 18), Prompt);

  screen.Recall(2);
  ExpectFrame();
  ExpectInstructionPage(Layers);
  EXPECT_EQ(ScreenTextAt(24, 60, 18), Prompt);
}

TEST(TitleScreen, ThePlatformGivesTheNoticesLastLines) {
  // The notice rows 10 to 21 as the desktop and as the browser show them, and the two last lines alone.
  std::vector<std::string> notices[2];
  const std::string lines[2][3] = {
      {"Alt+Enter switches between the window and the full screen.",
       "Closing the window saves the scores before the program ends.",
       "The mouse: a click on a square moves there, a right click marks death."},
      {"Alt+Enter switches between the page and the full screen.",
       "Closing the page saves the scores before the program ends.",
       "The mouse: a click on a square moves there, a right click marks death."},
  };
  for (const bool browser : {false, true}) {
    WatchedPlatform screen;
    PageWatcher& watcher = screen.watcher;
    SetNoticePlace(browser ? NoticePlace::Browser : NoticePlace::Desktop);
    watcher.Script("abc");
    ShowTitleScreen();
    std::memcpy(Screen.Pages[0], watcher.Shown.at(0).Pixels, sizeof Screen.Pages[0]);
    for (int row = 10; row <= 21; ++row) notices[browser].push_back(ScreenTextAt(row, 6, 70));
    for (int i = 0; i < 3; ++i) {
      const std::string& line = lines[browser][i];
      EXPECT_EQ(ScreenTextAt(18 + i, 6, static_cast<int>(line.size())), line);
      EXPECT_TRUE(Untouched(18 + i, 6 + static_cast<int>(line.size()))) << line;
    }
  }
  SetNoticePlace(NoticePlace::Desktop);
  // Every other line is the same on every platform.
  for (int row = 10; row <= 21; ++row) {
    if (row >= 18 && row <= 20) continue;
    EXPECT_EQ(notices[0][row - 10], notices[1][row - 10]) << "row " << row;
  }
}

// The logo's strokes: nine rows 4 pixels apart, runs whose lengths are multiples of 5, six letters
// with their left edges where the title page puts them, 8 pixels from one letter's end to the next
// one's start, and the last letter ending at x 319.
TEST(TitleScreen, LogoIsStripedBlockLettersInPlace) {
  WatchedPlatform screen;
  screen.watcher.Script("abc");
  ShowTitleScreen();
  screen.Recall(0);

  std::vector<int> columnsUsed;
  for (int x = 4; x <= 634; ++x) {
    bool used = false;
    for (int y = 4; y < 18; ++y) EXPECT_EQ(Screen.Pages[0][y][x], 1) << x << ", " << y;
    for (int y = 18; y <= 50; ++y) used = used || Screen.Pages[0][y][x] == 15;
    if (used) columnsUsed.push_back(x);
  }
  std::vector<std::pair<int, int>> letters;
  for (int x : columnsUsed) {
    if (letters.empty() || x > letters.back().second + 1) {
      letters.push_back({x, x});
    } else {
      letters.back().second = x;
    }
  }
  // Columns 392 and on hold the version text of row 3, which reaches into the logo's rows.
  while (!letters.empty() && letters.back().first >= 392) letters.pop_back();
  const std::vector<std::pair<int, int>> expected = {{74, 114},  {122, 152}, {160, 195},
                                                     {203, 238}, {246, 281}, {289, 319}};
  EXPECT_EQ(letters, expected);

  for (int y = 17; y <= 51; ++y) {
    const bool strokeRow = y >= 18 && y <= 50 && (y - 18) % 4 == 0;
    for (int x = 70; x <= 325; ++x) {
      const int pixel = Screen.Pages[0][y][x];
      EXPECT_TRUE(pixel == 1 || pixel == 15) << x << ", " << y;
      if (!strokeRow || pixel != 15 || Screen.Pages[0][y][x - 1] == 15) continue;
      int end = x;
      while (Screen.Pages[0][y][end + 1] == 15) ++end;
      EXPECT_EQ((end - x) % 5, 0) << "stroke from " << x << " to " << end << " on row " << y;
      EXPECT_GE(end - x, 5) << "stroke at " << x << " on row " << y;
    }
    if (y < 18 || y > 50) {
      for (int x = 70; x <= 325; ++x) EXPECT_EQ(Screen.Pages[0][y][x], 1) << x << ", " << y;
    } else if (!strokeRow) {
      // Between stroke rows only the vertical edges show, the same on all three rows of a band.
      const int bandTop = y - (y - 18) % 4 + 1;
      for (int x = 70; x <= 325; ++x) {
        EXPECT_EQ(Screen.Pages[0][y][x], Screen.Pages[0][bandTop][x]) << x << ", " << y;
        if (Screen.Pages[0][y][x] == 15) {
          EXPECT_NE(Screen.Pages[0][y][x + 1], 15) << "edge wider than a pixel at " << x << ", " << y;
        }
      }
    }
  }
}

// Columns 2 to 79 of rows 2 to 23 on page 0: the given lines where they belong, blanks elsewhere.
void ExpectRows(const std::vector<PlacedLine>& lines, int firstRow) {
  for (int row = firstRow; row <= 23; ++row) {
    std::string expected(78, ' ');
    for (const PlacedLine& line : lines) {
      if (line.Row == row) expected.replace(1, line.Text.size(), line.Text);
    }
    EXPECT_EQ(ScreenTextAt(row, 2, 78), expected) << "row " << row;
  }
}

TEST(TitleScreen, HeadlessShotsShowEveryPage) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("korvel-title-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string shots[] = {(dir / "title.png").string(), (dir / "play.png").string(),
                               (dir / "layers.png").string()};
  HeadlessOptions options;
  options.Script = "shot:" + shots[0] + " a shot:" + shots[1] + " b shot:" + shots[2] + " c";
  options.Directory = dir.string();
  std::string error;
  ASSERT_EQ(RunHeadless(options, error), RunScriptUsedUp) << error;

  // The pages show colour 0 as blue, so blank text cells and the page read alike.
  ASSERT_TRUE(ShowShotOnPage(shots[0], 1));
  EXPECT_EQ(ScreenTextAt(3, 50, 13), "Version 1.5.6");
  EXPECT_EQ(ScreenTextAt(3, 63, 17), std::string(17, ' '));
  EXPECT_EQ(ScreenTextAt(24, 60, 18), Prompt);
  for (int row = 5; row <= 23; ++row) {
    if (row >= 10 && row <= 21) {
      EXPECT_EQ(ScreenTextAt(row, 2, 4), "    ") << row;
      EXPECT_EQ(ScreenTextAt(row, 76, 4), "    ") << row;
    } else {
      EXPECT_EQ(ScreenTextAt(row, 2, 78), std::string(78, ' ')) << row;
    }
  }
  EXPECT_EQ(ScreenTextAt(10, 6, 6), "KORVEL");

  ASSERT_TRUE(ShowShotOnPage(shots[1], 1));
  ExpectRows(HowToPlay, 2);
  EXPECT_EQ(ScreenTextAt(24, 60, 18), Prompt);

  ASSERT_TRUE(ShowShotOnPage(shots[2], 1));
  ExpectRows(Layers, 2);
  EXPECT_EQ(ScreenTextAt(24, 60, 18), Prompt);
  fs::remove_all(dir);
}

}  // namespace
