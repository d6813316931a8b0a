// Printing at the text cursor: whole cells, the wrap of long texts, column 80, line ends, numbers.
#include "platform/printing.h"

#include <gtest/gtest.h>

#include "platform/draw.h"
#include "platform/font.h"
#include "platform/screen.h"
#include "support/screen_text.h"
#include "support/test_backend.h"

namespace {

TEST(Printing, PaintsWholeCellsGlyphInForegroundRestInColourZero) {
  TestPlatform platform;
  FillBox(0, 0, 639, 349, 4);  // a red box under the text
  SetTextColor(14);
  LocateCursor(13, 60);
  PrintText("A", false);
  const int left = 59 * 8, top = 12 * 14;  // x 472, y 168
  for (int y = 0; y < 14; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool lit = Font8x14['A'][y] & (0x80 >> x);
      EXPECT_EQ(GetPixel(left + x, top + y), lit ? 14 : 0) << x << "," << y;
    }
  }
  EXPECT_EQ(GetPixel(left - 1, top), 4);  // neighbours untouched
  EXPECT_EQ(GetPixel(left + 8, top), 4);
  EXPECT_EQ(GetPixel(left, top - 1), 4);
  EXPECT_EQ(GetPixel(left, top + 14), 4);
  EXPECT_EQ(ScreenTextAt(13, 60, 1), "A");
  EXPECT_EQ(TextColorAt(13, 60), 14);
}

TEST(Printing, TwentyOneSpacesFromColumnSixtyBlankThePanelLine) {
  TestPlatform platform;
  FillBox(0, 16 * 14, 639, 17 * 14 - 1, 15);  // row 17 all white
  LocateCursor(17, 60);
  PrintText(std::string(21, ' '), true);
  EXPECT_EQ(TextRow(), 18);
  EXPECT_EQ(TextColumn(), 1);
  EXPECT_EQ(ScreenTextAt(17, 60, 21), std::string(21, ' '));
  EXPECT_EQ(TextColorAt(17, 60), 0);
  EXPECT_EQ(TextColorAt(17, 80), 0);
  EXPECT_EQ(ScreenTextAt(17, 59, 1), "\xDB");  // column 59 is still the white block
  EXPECT_EQ(TextColorAt(17, 59), 15);
  EXPECT_EQ(GetPixel(471, 16 * 14), 15);
}

TEST(Printing, CursorAfterColumnEighty) {
  TestPlatform platform;
  // A character in column 80 leaves the cursor at the row's end: one line end moves on once.
  LocateCursor(3, 78);
  PrintText("abc", false);
  EXPECT_EQ(TextRow(), 3);
  PrintText({}, true);
  EXPECT_EQ(TextRow(), 4);
  EXPECT_EQ(TextColumn(), 1);

  // A further character goes first to column 1 of the next row.
  LocateCursor(6, 80);
  PrintText("x", false);
  PrintText("y", false);
  EXPECT_EQ(ScreenTextAt(6, 80, 1), "x");
  EXPECT_EQ(ScreenTextAt(7, 1, 1), "y");
  EXPECT_EQ(TextRow(), 7);
  EXPECT_EQ(TextColumn(), 2);
}

TEST(Printing, TextThatDoesNotFitTheRowStartsOnTheNext) {
  struct Case {
    int column;
    std::string text;
    int row, startColumn;  // where the text lands
  };
  const Case cases[] = {
      {71, "0123456789", 5, 71},        // ends exactly in column 80: stays
      {72, "0123456789", 6, 1},         // one column short: moves whole
      {1, std::string(85, 'w'), 5, 1},  // from column 1 it runs on into the next row
  };
  for (const Case& c : cases) {
    TestPlatform platform;
    LocateCursor(5, c.column);
    PrintText(c.text, false);
    const auto firstPart = std::min<std::size_t>(c.text.size(), 81 - c.startColumn);
    EXPECT_EQ(ScreenTextAt(c.row, c.startColumn, firstPart), c.text.substr(0, firstPart)) << c.column;
    if (c.row != 5) {
      EXPECT_EQ(ScreenTextAt(5, c.column, 1), " ") << c.column;
    }
  }
  TestPlatform platform;
  LocateCursor(2, 1);
  PrintText(std::string(85, 'w'), false);
  EXPECT_EQ(ScreenTextAt(3, 1, 6), "wwwww ");
  EXPECT_EQ(TextRow(), 3);
  EXPECT_EQ(TextColumn(), 6);
}

TEST(Printing, LineEndsGoToColumnOneOfTheNextRow) {
  TestPlatform platform;
  LocateCursor(1, 60);
  PrintText("F1 for help", true);
  EXPECT_EQ(TextRow(), 2);
  EXPECT_EQ(TextColumn(), 1);
  LocateCursor(KeepPlace, 60);
  PrintText("second", true);
  EXPECT_EQ(ScreenTextAt(2, 60, 6), "second");
  PrintText({}, true);  // an empty line
  EXPECT_EQ(TextRow(), 4);
}

TEST(Printing, TextModeCellsTakeTheCurrentColours) {
  TestPlatform platform(TextMode);
  SetTextColor(15, 1);
  LocateCursor(6, 10);
  PrintText("Hi", false);
  SetTextColor(7, 0);
  PrintText("!", true);
  EXPECT_EQ(TextModeTextAt(6, 10, 3), "Hi!");
  EXPECT_EQ(TextModeColorAt(6, 10), 15);
  EXPECT_EQ(TextModeBackgroundAt(6, 11), 1);
  EXPECT_EQ(TextModeColorAt(6, 12), 7);
  EXPECT_EQ(TextModeBackgroundAt(6, 12), 0);
  EXPECT_EQ(TextRow(), 7);
}

TEST(Printing, NumbersHaveASignCharacterAndATrailingBlank) {
  const std::pair<std::int16_t, std::string> cases[] = {
      {0, " 0 "}, {5, " 5 "}, {-3, "-3 "}, {1234, " 1234 "}, {32767, " 32767 "}, {-32768, "-32768 "}};
  for (const auto& [number, expected] : cases) {
    TestPlatform platform;
    LocateCursor(9, 60);
    PrintNumber(number, false);
    EXPECT_EQ(ScreenTextAt(9, 60, static_cast<int>(expected.size()) + 1), expected + " ") << number;
    EXPECT_EQ(TextColumn(), 60 + static_cast<int>(expected.size())) << number;
  }
  TestPlatform platform;
  LocateCursor(9, 60);
  PrintNumber(7, true);
  EXPECT_EQ(TextRow(), 10);
  EXPECT_EQ(TextColumn(), 1);
}

}  // namespace

namespace {

TEST(Printing, ALineEndOnTheLastRowsScrollsRowsOneToTwentyFour) {
  TestPlatform platform;
  LocateCursor(1, 1);
  PrintText("top", false);
  LocateCursor(2, 1);
  PrintText("second", false);
  LocateCursor(25, 1);
  PrintText("bottom", false);
  LocateCursor(24, 1);
  PrintText("last", true);
  EXPECT_EQ(ScreenTextAt(1, 1, 6), "second");
  EXPECT_EQ(ScreenTextAt(23, 1, 4), "last");
  EXPECT_EQ(ScreenTextAt(24, 1, 4), "    ");
  EXPECT_EQ(ScreenTextAt(25, 1, 6), "bottom");  // row 25 stays where it is
  EXPECT_EQ(TextRow(), 24);
  EXPECT_EQ(TextColumn(), 1);
}

}  // namespace
