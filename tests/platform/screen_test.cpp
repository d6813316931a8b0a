// The display: mode switches, clearing, colour 0's display, the cursor, pages and drawing.
#include "platform/screen.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/draw.h"
#include "platform/printing.h"
#include "support/screen_text.h"
#include "support/test_backend.h"

namespace {

// Counts the colour numbers stored in page 0, not the colours they are shown as; each comparison
// adds 0 or 1.
int CountPixels(int color) {
  int count = 0;
  for (const auto& row : Screen.Pages[0]) {
    for (const auto pixel : row) count += pixel == color;
  }
  return count;
}

TEST(ScreenMode, SwitchingClearsHomesTheCursorAndAsksTheBackend) {
  TestPlatform platform(TextMode);
  LocateCursor(10, 20);
  // Nine characters, in columns 20 to 28 of row 10. The last check looks at these same cells after
  // the return to text mode and expects blanks.
  PrintText("left over", false);
  ASSERT_TRUE(SetScreenMode(GraphicsMode));
  EXPECT_EQ(platform.backend.OpenGraphicsCalls, 1);
  EXPECT_EQ(Screen.Mode, GraphicsMode);
  EXPECT_EQ(TextRow(), 1);
  EXPECT_EQ(TextColumn(), 1);
  EXPECT_EQ(CountPixels(0), ScreenWidth * ScreenHeight);

  FillBox(0, 0, 639, 349, 4);
  // Moves the cursor away from 1, 1 again, so that the second switch has to home it too.
  LocateCursor(5, 5);
  ASSERT_TRUE(SetScreenMode(TextMode));
  EXPECT_EQ(platform.backend.CloseGraphicsCalls, 1);
  EXPECT_EQ(Screen.Mode, TextMode);
  EXPECT_EQ(TextRow(), 1);
  EXPECT_EQ(TextColumn(), 1);
  EXPECT_EQ(TextModeTextAt(10, 20, 9), std::string(9, ' '));
}

TEST(ScreenMode, FailedGraphicsSwitchChangesNothing) {
  TestPlatform platform(TextMode);
  // The switch has to learn of the refusal before it clears anything or moves the cursor. The ten
  // characters printed from column 7 leave the cursor at column 17, and it must still be there.
  platform.backend.GraphicsAvailable = false;
  LocateCursor(3, 7);
  PrintText("still here", false);
  EXPECT_FALSE(SetScreenMode(GraphicsMode));
  EXPECT_EQ(Screen.Mode, TextMode);
  EXPECT_EQ(TextModeTextAt(3, 7, 10), "still here");
  EXPECT_EQ(TextRow(), 3);
  EXPECT_EQ(TextColumn(), 17);
}

TEST(ScreenMode, ClearScreenInTextModeUsesTheCurrentBackground) {
  TestPlatform platform(TextMode);
  SetTextColor(15, 1);
  LocateCursor(12, 40);
  ClearScreen();
  EXPECT_EQ(TextRow(), 1);
  EXPECT_EQ(TextColumn(), 1);
  // The first and last cells of the 25 by 80 screen, and the cell the cursor stood on before the
  // clear.
  for (const auto& [row, column] : {std::pair{1, 1}, std::pair{25, 80}, std::pair{12, 40}}) {
    EXPECT_EQ(TextModeTextAt(row, column, 1), " ");
    EXPECT_EQ(TextModeBackgroundAt(row, column), 1) << row << "," << column;
  }
}

TEST(ScreenMode, GraphicsBackgroundPicksHowColourZeroIsShown) {
  TestPlatform platform;
  SetTextColor(15, 1);
  EXPECT_EQ(Screen.ColorZeroShownAs, 1);
  EXPECT_EQ(Screen.Foreground, 15);
  // The pixels themselves stay colour 0; only their display changes.
  EXPECT_EQ(CountPixels(0), ScreenWidth * ScreenHeight);
  SetTextColor(7);  // no background given: the display of colour 0 stays
  EXPECT_EQ(Screen.ColorZeroShownAs, 1);
  // A background of 0 that is given is not the same as none: it sets the display of colour 0 back.
  SetTextColor(15, 0);
  EXPECT_EQ(Screen.ColorZeroShownAs, 0);
}

TEST(ScreenCursor, KeepPlaceKeepsThatCoordinate) {
  TestPlatform platform;
  LocateCursor(9, 33);
  LocateCursor(KeepPlace, 60);
  EXPECT_EQ(TextRow(), 9);
  EXPECT_EQ(TextColumn(), 60);
  LocateCursor(14, KeepPlace);
  EXPECT_EQ(TextRow(), 14);
  EXPECT_EQ(TextColumn(), 60);
}

TEST(ScreenPages, CopyPageRoundTripUndoesEverythingDrawnInBetween) {
  TestPlatform platform;
  FillBox(10, 10, 200, 100, 3);
  LocateCursor(1, 60);
  PrintText("F1 for help", true);
  // The bottom-right pixel, so a copy that stops short of the page's end is noticed.
  SetPixel(639, 349, 14);
  std::uint8_t before[ScreenHeight][ScreenWidth];
  std::memcpy(before, Screen.Pages[0], sizeof before);

  // Source first, then destination: page 0 is saved to page 1 here and brought back by the
  // opposite call below.
  CopyPage(0, 1);
  FillBox(456, 0, 640, 350, 0);
  DrawLine(0, 0, 639, 349, 12);
  LocateCursor(5, 60);
  PrintText("Help text", false);
  // Without this check the test would also pass if the drawing had changed nothing and the copies
  // did nothing.
  ASSERT_NE(std::memcmp(before, Screen.Pages[0], sizeof before), 0);
  CopyPage(1, 0);
  EXPECT_EQ(std::memcmp(before, Screen.Pages[0], sizeof before), 0);
  EXPECT_EQ(ScreenTextAt(1, 60, 11), "F1 for help");
}

TEST(Drawing, LinesAndBoxesIncludeBothEnds) {
  TestPlatform platform;
  // Columns 10 to 14 with both ends counted make five pixels; column 15 must stay untouched.
  DrawLine(10, 20, 14, 20, 5);
  EXPECT_EQ(CountPixels(5), 5);
  EXPECT_EQ(GetPixel(10, 20), 5);
  EXPECT_EQ(GetPixel(14, 20), 5);
  EXPECT_EQ(GetPixel(15, 20), 0);

  DrawLine(100, 100, 103, 97, 6);  // diagonal, drawn from either end
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(GetPixel(100 + i, 100 - i), 6);

  // Each side runs over 11 pixels, 20 to 30 or 30 to 40. The four corners are shared, so the
  // outline has 4 * 11 - 4 = 40.
  DrawBox(30, 40, 20, 30, 9);  // corners in either order
  EXPECT_EQ(CountPixels(9), 4 * 10);
  for (const auto& [x, y] : {std::pair{20, 30}, std::pair{30, 30}, std::pair{20, 40}, std::pair{30, 40}}) {
    EXPECT_EQ(GetPixel(x, y), 9);
  }
  EXPECT_EQ(GetPixel(25, 35), 0);

  // Columns 50 to 52 and rows 60 to 63, both ends included: 3 * 4 = 12 pixels.
  FillBox(50, 60, 52, 63, 10);
  EXPECT_EQ(CountPixels(10), 3 * 4);
}

TEST(Drawing, EverythingIsClippedToTheScreen) {
  TestPlatform platform;
  FillBox(456, 0, 640, 350, 2);  // the help panel's fill runs one past the corner
  EXPECT_EQ(CountPixels(2), (640 - 456) * 350);
  // Only columns 0 and 1 of rows 0 and 1 are on the screen, which leaves four pixels.
  FillBox(-50, -50, 1, 1, 3);
  EXPECT_EQ(CountPixels(3), 4);
  // All four edges lie off the screen. Moving the corners to the nearest screen position instead
  // of dropping pixels would wrongly draw a frame along the border.
  DrawBox(-10, -10, 700, 400, 4);  // wholly outside
  EXPECT_EQ(CountPixels(4), 0);
  // Of columns -5 to 5 only 0 to 5 are visible, hence six pixels.
  DrawLine(-5, 5, 5, 5, 7);
  EXPECT_EQ(CountPixels(7), 6);
  // Column 640 is one past the last; in rows stored one after another, an unchecked write would
  // land at the start of row 1.
  SetPixel(640, 0, 8);
  SetPixel(0, -1, 8);
  EXPECT_EQ(CountPixels(8), 0);
  // Reading outside the screen gives 0, the same value as an empty pixel, so callers cannot tell
  // the two apart.
  EXPECT_EQ(GetPixel(-1, 0), 0);
  EXPECT_EQ(GetPixel(0, 350), 0);
}

TEST(Drawing, LeavesTheTextCursorAndColoursAlone) {
  TestPlatform platform;
  LocateCursor(7, 12);
  SetTextColor(13, 1);
  // Drawing takes its colour as an argument, so 14 and 2 must not replace the text foreground 13
  // set above.
  DrawBox(0, 0, 455, 338, 14);
  FillBox(0, 0, 100, 100, 2);
  EXPECT_EQ(TextRow(), 7);
  EXPECT_EQ(TextColumn(), 12);
  EXPECT_EQ(Screen.Foreground, 13);
  EXPECT_EQ(Screen.ColorZeroShownAs, 1);
}

}  // namespace
