// The cell figures, pixel for pixel, in a cell away from the board's corner.
#include "board/glyphs.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "board/cell_drawing.h"
#include "board/cell_pictures.h"
#include "board/glyph_shapes.h"
#include "maze/maze_model.h"
#include "platform/screen.h"
#include "shared/game_state.h"

namespace {

constexpr std::uint8_t Page = 6;  // a colour no figure uses, so every painted pixel shows

void SetCell(std::int16_t code, std::int16_t state, std::int16_t item) {
  Maze.CellCode[0][TestRow][TestColumn] = code;
  Maze.CellState[0][TestRow][TestColumn] = state;
  Maze.CellItem[0][TestRow][TestColumn] = item;
}

// The offsets of every pixel a drawing changed in the test cell.
std::set<std::pair<int, int>> ChangedOffsets() {
  std::set<std::pair<int, int>> changed;
  const CellPicture cell = ReadCell(TestRow, TestColumn);
  for (int dy = 0; dy < 26; ++dy) {
    for (int dx = 0; dx < 35; ++dx) {
      if (cell.Pixels[dy][dx] != Page) changed.insert({dx, dy});
    }
  }
  return changed;
}

// Codes 0 to 8 carry a digit and no arrow, and an open cell without an item draws in 15. The
// number of primitives is checked as well, because different strokes can paint the same pixels.
TEST(Glyphs, EveryDigitIsDrawnFromItsPrimitives) {
  for (const DigitShape& digit : DigitShapes) {
    SCOPED_TRACE(digit.Digit);
    EXPECT_EQ(DigitGlyphs[digit.Digit].size(), digit.Primitives);
    ResetBoard(Page);
    SetCell(static_cast<std::int16_t>(digit.Digit), Open, NoItem);
    DrawGlyph(0, TestRow, TestColumn);
    CellPicture expected = Filled(Page);
    Paint(expected, digit.Shape, 15);
    EXPECT_TRUE(ShowsCell(expected, TestRow, TestColumn, Page));
  }
}

// The code holds two things: code % 9 is the digit, and its band decides the arrows. Codes 9 to 26
// have the up arrow and 18 to 35 the down arrow, so 26 shows digit 8 with both. The cases sit at
// the edges of the bands.
TEST(Glyphs, ArrowsFollowTheLinkBandOfTheCode) {
  struct Case {
    std::int16_t Code;
    bool Up, Down;
  };
  const Case cases[] = {{0, false, false}, {8, false, false}, {9, true, false},  {17, true, false},
                        {18, true, true},  {26, true, true},  {27, false, true}, {35, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Code);
    ResetBoard(Page);
    SetCell(c.Code, Visited, NoItem);
    DrawGlyph(0, TestRow, TestColumn);
    CellPicture expected = Filled(Page);
    Paint(expected, DigitShapes[c.Code % 9].Shape, 0);
    if (c.Up) Paint(expected, UpArrowShape, 0);
    if (c.Down) Paint(expected, DownArrowShape, 0);
    EXPECT_TRUE(ShowsCell(expected, TestRow, TestColumn, Page));

    ResetBoard(Page);
    SetCell(c.Code, Visited, NoItem);
    // DrawArrows paints no digit and takes its colour from the caller: 11 appears although the ink
    // of this visited cell is 0.
    DrawArrows(0, TestRow, TestColumn, 11);
    CellPicture arrowsOnly = Filled(Page);
    if (c.Up) Paint(arrowsOnly, UpArrowShape, 11);
    if (c.Down) Paint(arrowsOnly, DownArrowShape, 11);
    EXPECT_TRUE(ShowsCell(arrowsOnly, TestRow, TestColumn, Page));
  }
}

// ShiftCell gives 12 in each state tried; otherwise a visited cell draws in 0 and the rest in 15,
// and ExtraLife changes nothing. Code 22 shows digit 4 with both arrows, so one picture checks the
// colour of all three figures.
TEST(Glyphs, ColourComesFromTheItemThenTheState) {
  struct Case {
    std::int16_t State, Item, Color;
  };
  const Case cases[] = {{Visited, NoItem, 0},      {Visited, ShiftCell, 12}, {Hidden, ShiftCell, 12},
                        {Open, ShiftCell, 12},     {Open, NoItem, 15},       {MarkedLife, ExtraLife, 15},
                        {MarkedDeath, NoItem, 15}, {Visited, ExtraLife, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.State << " item " << c.Item);
    ResetBoard(Page);
    SetCell(22, c.State, c.Item);
    EXPECT_EQ(GlyphColor(0, TestRow, TestColumn), c.Color);
    DrawGlyph(0, TestRow, TestColumn);
    CellPicture expected = Filled(Page);
    Paint(expected, DigitShapes[4].Shape, static_cast<std::uint8_t>(c.Color));
    Paint(expected, UpArrowShape, static_cast<std::uint8_t>(c.Color));
    Paint(expected, DownArrowShape, static_cast<std::uint8_t>(c.Color));
    EXPECT_TRUE(ShowsCell(expected, TestRow, TestColumn, Page));
  }
}

TEST(Glyphs, SkullOutlinesTheCellInBlackFirst) {
  EXPECT_EQ(SkullPrimitives.size(), 31u);
  ResetBoard(Page);
  SkullGlyph(TestRow, TestColumn, 14);
  CellPicture expected = Filled(Page);
  Outline(expected, 0);
  Paint(expected, SkullShape, 14);
  EXPECT_TRUE(ShowsCell(expected, TestRow, TestColumn, Page));
}

TEST(Glyphs, DeathCodesRepaintTheWholeCellWithoutArrows) {
  ResetBoard(Page);
  // ShiftCell would turn a digit to 12, yet the skull of this code stays black: the item has no
  // say here.
  SetCell(DeathCode, Visited, ShiftCell);
  DrawGlyph(0, TestRow, TestColumn);
  CellPicture death = Filled(4);
  Outline(death, 0);
  Paint(death, SkullShape, 0);
  EXPECT_TRUE(ShowsCell(death, TestRow, TestColumn, Page));

  ResetBoard(Page);
  SetCell(FatalCode, Visited, NoItem);
  DrawGlyph(0, TestRow, TestColumn);
  CellPicture fatal = Filled(0);
  Paint(fatal, SkullShape, 12);
  EXPECT_TRUE(ShowsCell(fatal, TestRow, TestColumn, Page));

  // Codes outside the known range must paint nothing. For -1 the remainder -1 % 9 is -1, which is
  // no place in a table of digits.
  for (std::int16_t code : {-1, 38, 99}) {
    ResetBoard(Page);
    SetCell(code, Visited, NoItem);
    DrawGlyph(0, TestRow, TestColumn);
    EXPECT_TRUE(ShowsCell(Filled(Page), TestRow, TestColumn, Page)) << code;
  }
}

// The cursor frame covers the three outer rings and reads the fill back at (3, 3).
TEST(Glyphs, FiguresKeepClearOfTheCursorFrame) {
  struct Case {
    const char* Name;
    std::int16_t Code;
  };
  // The starting codes 0, 9 and 27 plus a digit from 0 to 8 give the bands with no arrow, the up
  // arrow alone and the down arrow alone, so a stray pixel can be traced to its figure. Codes 18
  // to 26 would just combine the two arrows.
  const Case cases[] = {{"digits", 0}, {"up arrow", 9}, {"down arrow", 27}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    for (std::int16_t digit = 0; digit < 9; ++digit) {
      ResetBoard(Page);
      SetCell(static_cast<std::int16_t>(c.Code + digit), Open, NoItem);
      DrawGlyph(0, TestRow, TestColumn);
      for (auto [dx, dy] : ChangedOffsets()) {
        const bool arrowColumn = dx >= 4 && dx <= 6;
        // Digits may reach up to row 3 but start at column 8, which keeps pixel (3, 3) free for
        // reading the fill.
        const bool inDigit = dx >= 8 && dx <= 27 && dy >= 3 && dy <= 21;
        const bool inUp = arrowColumn && dy >= 5 && dy <= 10;
        const bool inDown = arrowColumn && dy >= 16 && dy <= 21;
        EXPECT_TRUE(inDigit || (c.Code == 9 && inUp) || (c.Code == 27 && inDown))
            << "code " << c.Code + digit << " paints (" << dx << ", " << dy << ")";
      }
    }
  }

  ResetBoard(Page);
  // The primitives are drawn directly because SkullGlyph would add its black ring, whose pixels
  // would count as changed.
  DrawGlyphPrimitives(SkullPrimitives, TestRow, TestColumn, 15);
  const auto skull = ChangedOffsets();
  for (auto [dx, dy] : skull) {
    EXPECT_TRUE(dx >= 7 && dx <= 27 && dy >= 4 && dy <= 22) << dx << ", " << dy;
    // The mirror of column dx is 34 - dx, so 7 pairs with 27 and the middle column 17 with itself.
    EXPECT_TRUE(skull.count({34 - dx, dy})) << "no mirror for (" << dx << ", " << dy << ")";
  }
}

TEST(Glyphs, DrawingTwiceGivesTheSamePicture) {
  ResetBoard(Page);
  // Code 21 brings in digit 3 and both arrows; a figure that depended on the pixels beneath it
  // would differ the second time.
  SetCell(21, Visited, ShiftCell);
  DrawGlyph(0, TestRow, TestColumn);
  const CellPicture once = ReadCell(TestRow, TestColumn);
  DrawGlyph(0, TestRow, TestColumn);
  EXPECT_TRUE(ShowsCell(once, TestRow, TestColumn, Page));
}

}  // namespace
