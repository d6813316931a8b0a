// The text screen as it lands on the terminal: the exact bytes, plain and in colour.
#include "frontends/sdl/terminal_screen.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

void Put(ScreenData& screen, int row, int column, std::string_view text, std::uint8_t foreground,
         std::uint8_t background) {
  for (const char character : text) {
    screen.Text[row - 1][column - 1] = {static_cast<unsigned char>(character), foreground, background};
    ++column;
  }
}

class TerminalTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto& row : screen_.Text) {
      for (auto& cell : row) cell = {' ', 7, 0};
    }
    screen_.Mode = TextMode;
    screen_.TextRow = 1;
    screen_.TextColumn = 1;
  }
  ScreenData screen_{};
};

TEST_F(TerminalTextTest, PrintsRowsUpToTheCursorWithoutTrailingBlanks) {
  Put(screen_, 2, 3, "Thank you", 15, 1);
  Put(screen_, 3, 1, "x", 7, 0);
  screen_.TextRow = 6;
  EXPECT_EQ(TerminalText(screen_, false), "\n  Thank you\nx\n\n\n");
}

TEST_F(TerminalTextTest, AnEmptyScreenWithTheCursorAtTheTopPrintsNothing) {
  EXPECT_EQ(TerminalText(screen_, false), "");
  EXPECT_EQ(TerminalText(screen_, true), "");
}

TEST_F(TerminalTextTest, ColourCellsCarryTheirColoursAndEndPlain) {
  // White on blue, with blank blue cells on both sides, then grey on black in the terminal's own colours.
  Put(screen_, 1, 1, " ", 15, 1);
  Put(screen_, 1, 2, "Hi", 15, 1);
  Put(screen_, 1, 4, " ", 15, 1);
  Put(screen_, 1, 6, "ok", 7, 0);
  Put(screen_, 2, 1, "R", 12, 4);
  EXPECT_EQ(TerminalText(screen_, true),
            "\x1b[0;97;44m Hi \x1b[0m ok\n"
            "\x1b[0;91;41mR\x1b[0m\n");
}

TEST_F(TerminalTextTest, CodePageCharactersBecomeTheirUnicodeGlyphs) {
  Put(screen_, 1, 1, "\xDB\x11\xC4\xD9\x82", 7, 0);
  EXPECT_EQ(TerminalText(screen_, false), "\u2588\u25C4\u2500\u2518\u00E9\n");
}

}  // namespace
