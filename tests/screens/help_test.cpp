// F1's help panel: its texts at their rows in column 60, and the game screen given back unchanged.
#include "screens/help.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "frontends/headless/headless_runner.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "support/page_watcher.h"
#include "support/screen_text.h"
#include "support/shot_pixels.h"

namespace {

namespace fs = std::filesystem;

struct PanelLine {
  int Row;
  const char* Text;
};

// The four paragraphs wrapped at 20 columns, one blank row between them; \x11\xC4\xD9 is the Enter key.
const PanelLine HelpLines[] = {
    {1, "Numbers indicate"},
    {2, "adjacent death"},
    {3, "cells.  Use keypad"},
    {4, "to move, \x11\xC4\xD9 to"},
    {5, "select."},
    {7, "At end, green boxes"},
    {8, "indicate unclaimed"},
    {9, "lives."},
    {11, "You get points for"},
    {12, "guessing life and"},
    {13, "death correctly,"},
    {14, "and for having"},
    {15, "extra lives that"},
    {16, "you don't use up"},
    {18, "Use the keys 0"},
    {19, "through 9 to set"},
    {20, "difficulty."},
};

// Page 0 shows the help panel: every line at column 60 with nothing after it, and empty rows elsewhere.
void ExpectHelpPanel() {
  for (int row = 1; row <= 25; ++row) {
    std::string expected(21, ' ');
    for (const PanelLine& line : HelpLines) {
      if (line.Row == row) expected.replace(0, std::strlen(line.Text), line.Text);
    }
    if (row == 24) expected.replace(0, 18, "Any key to go on \xDB");
    EXPECT_EQ(ScreenTextAt(row, 60, 21), expected) << "row " << row;
  }
  // The panel's blank box starts one pixel right of the board frame.
  for (int y = 0; y < ScreenHeight; y += 7) EXPECT_EQ(Screen.Pages[0][y][456], 0) << y;
}

TEST(Help, ShowsTheParagraphsThenGivesTheScreenBack) {
  WatchedPlatform screen;
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) Screen.Pages[0][y][x] = static_cast<std::uint8_t>((x / 3 + y) % 16);
  }
  std::uint8_t before[ScreenHeight][ScreenWidth];
  std::memcpy(before, Screen.Pages[0], sizeof before);
  SetTextColor(15, 0);
  LocateCursor(22, 65);
  screen.watcher.Script("k");

  ShowHelp();

  EXPECT_EQ(std::memcmp(before, Screen.Pages[0], sizeof before), 0) << "the game screen was not restored";
  EXPECT_EQ(WaitingKeys(), 0);
  ASSERT_EQ(screen.watcher.Shown.size(), 1u);
  screen.Recall(0);
  ExpectHelpPanel();
  EXPECT_EQ(TextColorAt(1, 60), 15);
  // The board side is left as it was while the help shows.
  for (int y = 0; y < ScreenHeight; ++y) {
    ASSERT_EQ(std::memcmp(before[y], Screen.Pages[0][y], 456), 0) << "row " << y;
  }
}

class HeadlessHelp : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("korvel-help-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the program with the script in the temporary directory; shots land there too.
  void Run(const std::string& script) {
    HeadlessOptions options;
    options.Script = script;
    options.Directory = dir.string();
    std::string error;
    ASSERT_EQ(RunHeadless(options, error), RunScriptUsedUp) << error;
  }
  std::string Shot(const char* name) const { return (dir / name).string(); }

  fs::path dir;
};

TEST_F(HeadlessHelp, F1ShowsThePanelAndAKeyGivesTheGameScreenBack) {
  // Past the title pages, a few moves so the board and the panel are not those of a fresh game.
  const std::string script = "a b c Right Enter Down Down shot:" + Shot("before.png") +
                             " F1 shot:" + Shot("help.png") + " x shot:" + Shot("after.png");
  Run(script);
  const auto before = ReadShot(Shot("before.png"));
  const auto help = ReadShot(Shot("help.png"));
  const auto after = ReadShot(Shot("after.png"));
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(help.empty());
  ASSERT_FALSE(after.empty());
  EXPECT_TRUE(before == after) << "the game screen differs after F1 and a key";
  for (int y = 0; y < ScreenHeight; ++y) {
    EXPECT_TRUE(std::equal(before[y].begin(), before[y].begin() + 456, help[y].begin())) << "row " << y;
  }
  ASSERT_TRUE(ShowShotOnPage(Shot("help.png"), 0));
  ExpectHelpPanel();
}

}  // namespace
