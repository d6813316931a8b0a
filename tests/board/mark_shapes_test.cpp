// The mark shapes: a ring for life and a cross for death in the outline colour, in the normal look, at
// a game's end beneath the digit or skull, and under the cursor frame; off, nothing of them is drawn.
#include "board/mark_shapes.h"

#include <gtest/gtest.h>

#include "board/cell_drawing.h"
#include "board/cell_pictures.h"
#include "board/glyph_shapes.h"
#include "board/mark_shape_rows.h"
#include "maze/maze_model.h"
#include "shared/game_state.h"

namespace {

constexpr std::uint8_t Page = 6;

// The setting on for one test, off again after it, as every other test expects.
class MarkShapesOn : public testing::Test {
 protected:
  void SetUp() override { MarkShapes.On = true; }
  void TearDown() override { MarkShapes.On = false; }
};

void SetCell(std::int16_t code, std::int16_t state, std::int16_t item = NoItem) {
  Maze.CellCode[0][TestRow][TestColumn] = code;
  Maze.CellState[0][TestRow][TestColumn] = state;
  Maze.CellItem[0][TestRow][TestColumn] = item;
}

CellPicture Outlined(std::uint8_t fill) {
  CellPicture picture = Filled(fill);
  Outline(picture, 0);
  return picture;
}

// Paints the # of a shape's rows into a picture.
void PaintRows(CellPicture& picture, const char* const (&rows)[MarkShapeRowCount], std::uint8_t color) {
  for (int dy = 0; dy < MarkShapeRowCount; ++dy) {
    for (int dx = 0; dx < 35; ++dx) {
      if (rows[dy][dx] == '#') picture.Pixels[MarkShapeTopRow + dy][dx] = color;
    }
  }
}

void PaintShapeOf(CellPicture& picture, std::int16_t state) {
  PaintRows(picture, state == MarkedLife ? RingRows : CrossRows, 0);
}

// The test cell in the normal look, alone on a fresh page.
testing::AssertionResult NormalLookIs(std::int16_t state, const CellPicture& expected) {
  ResetBoard(Page);
  SetCell(12, state);
  DrawCell(0, TestRow, TestColumn);
  return ShowsCell(expected, TestRow, TestColumn, Page);
}

TEST_F(MarkShapesOn, NormalLookShowsTheMarksShapeAndNothingElseChanges) {
  CellPicture life = Outlined(2);
  PaintShapeOf(life, MarkedLife);
  EXPECT_TRUE(NormalLookIs(MarkedLife, life));
  CellPicture death = Outlined(4);
  PaintShapeOf(death, MarkedDeath);
  EXPECT_TRUE(NormalLookIs(MarkedDeath, death));
  EXPECT_TRUE(NormalLookIs(Open, Outlined(9)));
  EXPECT_TRUE(NormalLookIs(Hidden, Filled(8)));
}

TEST_F(MarkShapesOn, SettledMarksKeepTheirShapeBeneathTheSkullOrDigit) {
  struct Case {
    const char* Name;
    std::int16_t Code, State, Item;
    std::uint8_t Fill;
    bool LifeBox;
  };
  const Case cases[] = {
      {"life on death", DeathCode, MarkedLife, NoItem, 2, false},
      {"death on death", DeathCode, MarkedDeath, NoItem, 4, false},
      {"life on a 4", 31, MarkedLife, NoItem, 2, false},
      {"death on a 4 with a life", 31, MarkedDeath, ExtraLife, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ResetBoard(Page);
    GameState.Difficulty = 7;
    SetCell(c.Code, c.State, c.Item);
    DrawCellRevealed(0, TestRow, TestColumn);
    CellPicture expected = Outlined(c.Fill);
    PaintShapeOf(expected, c.State);
    if (c.LifeBox) Paint(expected, "fill (10, 6)–(23, 18)", 10);
    if (c.Code == DeathCode) {
      Paint(expected, SkullShape, 0);
    } else {
      Paint(expected, DigitShapes[4].Shape, 15);
      Paint(expected, DownArrowShape, 15);
    }
    EXPECT_TRUE(ShowsCell(expected, TestRow, TestColumn, Page));
  }
}

TEST_F(MarkShapesOn, TheCursorFrameLeavesTheShapeAsItWas) {
  for (std::int16_t state : {MarkedLife, MarkedDeath}) {
    SCOPED_TRACE(state);
    ResetBoard(Page);
    SetCell(12, state);
    DrawCell(0, TestRow, TestColumn);
    const CellPicture before = ReadCell(TestRow, TestColumn);
    DrawCursorFrame(TestRow, TestColumn, CursorColor);
    DrawCursorFrame(TestRow, TestColumn, BackgroundColor);
    EXPECT_TRUE(ShowsCell(before, TestRow, TestColumn, Page));
  }
}

TEST(MarkShapesOff, MarksAreTheirFillAlone) {
  ASSERT_FALSE(MarkShapes.On);
  for (std::int16_t state : {MarkedLife, MarkedDeath}) {
    EXPECT_TRUE(NormalLookIs(state, Outlined(StateColors[state]))) << state;
    ResetBoard(Page);
    SetCell(DeathCode, state);
    DrawCellRevealed(0, TestRow, TestColumn);
    CellPicture settled = Outlined(StateColors[state]);
    Paint(settled, SkullShape, 0);
    EXPECT_TRUE(ShowsCell(settled, TestRow, TestColumn, Page)) << state;
  }
}

}  // namespace
