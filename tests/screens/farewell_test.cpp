// The farewell panel: centred lines, white on blue at rows 5 to 18, columns 10 to 69.
#include "screens/farewell.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frontends/headless/headless_runner.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "support/page_watcher.h"
#include "support/screen_text.h"
#include "support/shot_pixels.h"

namespace {

namespace fs = std::filesystem;

TEST(Farewell, CentringPutsTheOddSpaceOnTheRight) {
  struct Case {
    std::string Text;
    int Before, After;
  };
  const Case cases[] = {
      {"", 30, 30},
      {"Thank you for playing KORVEL", 16, 16},
      {"Your comments are welcome.  Please write to us at", 5, 6},
      {std::string(27, 'x'), 16, 17},
      {std::string(59, 'x'), 0, 1},
      {std::string(60, 'x'), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    const std::string field = CentreInField(c.Text, 60);
    EXPECT_EQ(field, std::string(c.Before, ' ') + c.Text + std::string(c.After, ' '));
  }
  // Too long for the field: cut to it.
  const std::string longer(65, 'y');
  EXPECT_EQ(CentreInField(longer, 60), std::string(60, 'y'));
}

// The text screen as the farewell leaves it, row by row: 9 columns of black, the 60-column panel on
// rows 5 to 18, black again after it.
void ExpectFarewellScreen(const std::vector<std::string>& rows) {
  ASSERT_EQ(rows.size(), 25u);
  for (int row = 1; row <= 25; ++row) {
    std::string expected(80, ' ');
    if (row == 6) expected.replace(9 + 16, 28, "Thank you for playing KORVEL");
    if (row == 8) expected.replace(9 + 5, 49, "Your comments are welcome.  Please write to us at");
    EXPECT_EQ(rows[row - 1], expected) << "row " << row;
  }
}

TEST(Farewell, PrintsThePanelAndLeavesNormalColours) {
  TestPlatform platform(TextMode);
  SetTextColor(14, 4);
  PrintText("left from before", true);
  ShowFarewell();
  std::vector<std::string> rows;
  for (int row = 1; row <= 25; ++row) rows.push_back(TextModeTextAt(row, 1, 80));
  ExpectFarewellScreen(rows);
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const bool panel = row >= 5 && row <= 18 && column >= 10 && column <= 69;
      ASSERT_EQ(TextModeBackgroundAt(row, column), panel ? 1 : 0) << row << ", " << column;
      ASSERT_EQ(TextModeColorAt(row, column), panel ? 15 : 7) << row << ", " << column;
    }
  }
  EXPECT_EQ(TextRow(), 23);
  EXPECT_EQ(TextColumn(), 1);
  EXPECT_EQ(Screen.Foreground, 7);
  EXPECT_EQ(Screen.Background, 0);
}

TEST(Farewell, HeadlessRunEndsOnThePanel) {
  const fs::path dir = fs::temp_directory_path() / ("korvel-farewell-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  HeadlessOptions options;
  // Past the title, quit the game, refuse another and leave the score screen.
  options.Script = "a b c F3 y n x x x x";
  options.Directory = dir.string();
  options.EndTextFile = (dir / "end.txt").string();
  options.EndShotFile = (dir / "end.png").string();
  std::string error;
  ASSERT_EQ(RunHeadless(options, error), RunEnded) << error;

  std::ifstream text(options.EndTextFile);
  std::vector<std::string> rows;
  for (std::string line; std::getline(text, line);) rows.push_back(line);
  ExpectFarewellScreen(rows);

  // In the picture of the text screen the blue panel covers exactly its rows and columns.
  const auto shot = ReadShot(options.EndShotFile);
  ASSERT_FALSE(shot.empty());
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      const bool panel = y >= 14 * 4 && y < 14 * 18 && x >= 8 * 9 && x < 8 * 69;
      const int pixel = shot[y][x];
      if (panel) {
        ASSERT_TRUE(pixel == 1 || pixel == 15) << x << ", " << y;
      } else {
        ASSERT_EQ(pixel, 0) << x << ", " << y;
      }
    }
  }
  fs::remove_all(dir);
}

}  // namespace
