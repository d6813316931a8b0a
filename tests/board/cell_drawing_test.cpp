// Cells in the normal and the revealed look, the scoring that drawing does, the cursor frame, whole
// layers and the enclosed death cells.
#include "board/cell_drawing.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "board/board_layout.h"
#include "board/cell_pictures.h"
#include "board/glyph_shapes.h"
#include "board/glyphs.h"
#include "maze/maze_model.h"
#include "platform/screen.h"
#include "shared/game_state.h"

namespace {

// Apart from cells that must stay unfilled, no expected picture below uses this colour, so a pixel
// that still holds it was not drawn.
constexpr std::uint8_t Page = 6;

// Writes the three grids of layer 0 together. Leaving out the item sets NoItem, so a second call
// on a cell also removes an item placed earlier; the edge search test relies on that for its
// marked cells.
void SetCell(int row, int column, std::int16_t code, std::int16_t state, std::int16_t item = NoItem) {
  Maze.CellCode[0][row][column] = code;
  Maze.CellState[0][row][column] = state;
  Maze.CellItem[0][row][column] = item;
}

void SetCell(std::int16_t code, std::int16_t state, std::int16_t item = NoItem) {
  SetCell(TestRow, TestColumn, code, state, item);
}

// A cell filled and outlined in black, as uncovered cells are drawn.
CellPicture Outlined(std::uint8_t fill) {
  CellPicture picture = Filled(fill);
  Outline(picture, 0);
  return picture;
}

CellPicture EnclosedDeathLook() {
  // Colour 4 with a black ring is also the look of a cell marked as death; the skull in colour 2
  // sets the enclosed look apart.
  CellPicture picture = Outlined(4);
  Paint(picture, SkullShape, 2);
  return picture;
}

// Surrounds the test cell with death cells so that its enclosure count is 8.
void WallIn(int row, int column) {
  // The middle cell becomes a death cell too, and states and items are left alone. Off-board
  // positions are skipped, so (0, 6) gets five death neighbours and (12, 12) three; the drawing
  // has to count the missing positions to reach 8.
  for (int r = row - 1; r <= row + 1; ++r) {
    for (int c = column - 1; c <= column + 1; ++c) {
      if (r >= 0 && r < BoardSize && c >= 0 && c < BoardSize) Maze.CellCode[0][r][c] = DeathCode;
    }
  }
}

TEST(CellDrawing, NormalLookOfEveryState) {
  struct Case {
    std::int16_t State;
    CellPicture Expected;
  };
  // Code 12 shows digit 12 % 9 = 3. It lies between 9 and 17, the band with an up arrow and no
  // down arrow.
  CellPicture visited = Outlined(15);
  Paint(visited, DigitShapes[3].Shape, 0);
  Paint(visited, UpArrowShape, 0);
  const Case cases[] = {
      {Hidden, Filled(8)},        {Open, Outlined(9)}, {MarkedLife, Outlined(2)},
      {MarkedDeath, Outlined(4)}, {Visited, visited},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.State);
    ResetBoard(Page);
    SetCell(12, c.State);
    DrawCell(0, TestRow, TestColumn);
    EXPECT_TRUE(ShowsCell(c.Expected, TestRow, TestColumn, Page));
  }
}

// The item decides here, not the state: a plain hidden cell would be drawn in colour 8. The item
// must stay as it is, since EnclosedDeath would let a search show the cell again.
TEST(CellDrawing, HiddenShownEnclosedCellKeepsItsLook) {
  ResetBoard(Page);
  SetCell(DeathCode, Hidden, EnclosedDeathShown);
  DrawCell(0, TestRow, TestColumn);
  EXPECT_TRUE(ShowsCell(EnclosedDeathLook(), TestRow, TestColumn, Page));
  EXPECT_EQ(Maze.CellItem[0][TestRow][TestColumn], EnclosedDeathShown);
}

// A visited safe cell is worth code % 8 + 1 points: 7 gives 8, 8 gives 1 again and 35 gives 3 + 1
// = 4. The digit shown goes by code % 9 instead. Death and fatal codes give nothing, nor does
// drawing with ScoreOnDraw at 0.
TEST(CellDrawing, VisitedCellsScoreTheirCodeModuloEight) {
  struct Case {
    std::int16_t Code, ScoreOnDraw, Points;
  };
  const Case cases[] = {{0, 1, 1},  {7, 1, 8},         {8, 1, 1},         {13, 1, 6}, {26, 1, 3},
                        {35, 1, 4}, {DeathCode, 1, 0}, {FatalCode, 1, 0}, {13, 0, 0}, {8, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.Code << " ScoreOnDraw " << c.ScoreOnDraw);
    ResetBoard(Page);
    GameState.Score = 40;
    GameState.ScoreOnDraw = c.ScoreOnDraw;
    SetCell(c.Code, Visited);
    DrawCell(0, TestRow, TestColumn);
    EXPECT_EQ(GameState.Score, 40 + c.Points);
  }
  // Only visited cells score.
  for (std::int16_t state : {Hidden, Open, MarkedLife, MarkedDeath}) {
    ResetBoard(Page);
    GameState.ScoreOnDraw = 1;
    // Code 13 would bring 6 points if visited, so a score still at its reset value of 0 shows that
    // the state held them back.
    SetCell(13, state);
    DrawCell(0, TestRow, TestColumn);
    EXPECT_EQ(GameState.Score, 0) << state;
  }
}

// A mark for life settles at difficulty - 7, a loss below 7. A mark for death pays by n, the
// neighbouring positions that are death cells or off the board; the expected points fit n *
// (difficulty + 1) / 2 in whole numbers, so 6 * 5 / 2 = 15 and 1 * 1 / 2 = 0. Unmarked cells leave
// the score alone.
TEST(CellDrawing, RevealedDeathCellsShowAndSettleTheMarks) {
  struct Offset {
    int Row, Column;
  };
  struct Case {
    const char* Name;
    std::int16_t State, Difficulty;
    int Row, Column;
    std::vector<Offset> DeathNeighbours;
    std::int16_t Points;
    std::uint8_t Fill, SkullColor;
  };
  // The corner cell (12, 0) has five neighbouring positions off the board, so n is 5 with no death
  // neighbour set and 6 with one.
  const Case cases[] = {
      {"hidden", Hidden, 5, TestRow, TestColumn, {{0, 1}}, 0, 8, 15},
      {"open", Open, 5, TestRow, TestColumn, {}, 0, 8, 15},
      {"marked life at 0", MarkedLife, 0, TestRow, TestColumn, {}, -7, 2, 0},
      {"marked life at 7", MarkedLife, 7, TestRow, TestColumn, {}, 0, 2, 0},
      {"marked life at 9", MarkedLife, 9, TestRow, TestColumn, {{1, 1}}, 2, 2, 0},
      {"marked death, difficulty 3, n 3",
       MarkedDeath,
       3,
       TestRow,
       TestColumn,
       {{1, -1}, {1, 0}, {-1, 1}},
       6,
       4,
       0},
      {"marked death, difficulty 0, n 1", MarkedDeath, 0, TestRow, TestColumn, {{0, 1}}, 0, 4, 0},
      {"marked death in a corner, n 5", MarkedDeath, 9, 12, 0, {}, 25, 4, 0},
      {"marked death in a corner, n 6", MarkedDeath, 4, 12, 0, {{-1, 1}}, 15, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ResetBoard(Page);
    GameState.Difficulty = c.Difficulty;
    GameState.Score = 100;
    SetCell(c.Row, c.Column, DeathCode, c.State);
    for (const Offset& o : c.DeathNeighbours) SetCell(c.Row + o.Row, c.Column + o.Column, DeathCode, Hidden);
    DrawCellRevealed(0, static_cast<std::int16_t>(c.Row), static_cast<std::int16_t>(c.Column));
    CellPicture expected = Outlined(c.Fill);
    Paint(expected, SkullShape, c.SkullColor);
    EXPECT_TRUE(ShowsCell(expected, c.Row, c.Column, Page));
    EXPECT_EQ(GameState.Score, 100 + c.Points);
  }
}

// At a count of 8 a hidden or open death cell changes from the skull in 15 on 8 to the enclosed
// look. The test sets no item, so the look has to come from the neighbours' codes.
TEST(CellDrawing, RevealedEnclosedDeathCellsShowTheEnclosedLook) {
  // In the middle with eight death neighbours, and on the top edge where off-board positions count.
  for (auto [row, column] : {std::pair{TestRow, TestColumn}, std::pair{0, 6}, std::pair{12, 12}}) {
    for (std::int16_t state : {Hidden, Open}) {
      SCOPED_TRACE(testing::Message() << "(" << row << ", " << column << ") state " << state);
      ResetBoard(Page);
      WallIn(row, column);
      Maze.CellState[0][row][column] = state;
      DrawCellRevealed(0, static_cast<std::int16_t>(row), static_cast<std::int16_t>(column));
      EXPECT_TRUE(ShowsCell(EnclosedDeathLook(), row, column, Page));
    }
  }
}

// The expected picture is the bare page: even with a count of 8, revealing paints nothing on a
// visited death cell. At difficulty 9 a settled mark would be worth points, so an unwanted one
// would show in the score.
TEST(CellDrawing, RevealedVisitedDeathCellIsLeftAsItIs) {
  ResetBoard(Page);
  GameState.Difficulty = 9;
  GameState.Score = 5;
  WallIn(TestRow, TestColumn);
  Maze.CellState[0][TestRow][TestColumn] = Visited;
  DrawCellRevealed(0, TestRow, TestColumn);
  EXPECT_TRUE(ShowsCell(Filled(Page), TestRow, TestColumn, Page));
  EXPECT_EQ(GameState.Score, 5);
}

// Code 31 shows digit 31 % 9 = 4 and, lying above 26, a down arrow alone. The fill follows the
// state, while ShiftCell changes the ink to 12. Revealing does not score safe cells, even with
// ScoreOnDraw at 1.
TEST(CellDrawing, RevealedSafeCellsShowDigitsAndUnclaimedLives) {
  struct Case {
    std::int16_t State, Item;
    std::uint8_t Fill, Digit;
    bool LifeBox;
  };
  const Case cases[] = {
      {Hidden, NoItem, 9, 15, false},
      {Open, NoItem, 9, 15, false},
      {MarkedLife, NoItem, 2, 15, false},
      {MarkedDeath, NoItem, 4, 15, false},
      {Hidden, ExtraLife, 9, 15, true},
      {Open, ExtraLife, 9, 15, true},
      {MarkedDeath, ExtraLife, 4, 15, true},
      {Hidden, ShiftCell, 9, 12, false},
      // A visited cell is not filled again: the page colour stays; a claimed life shows no box.
      {Visited, ExtraLife, Page, 0, false},
      {Visited, NoItem, Page, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.State << " item " << c.Item);
    ResetBoard(Page);
    GameState.Score = 7;
    GameState.ScoreOnDraw = 1;
    SetCell(31, c.State, c.Item);
    DrawCellRevealed(0, TestRow, TestColumn);
    // For the visited rows this is a black ring around the page colour: the ring is drawn again
    // although the fill is not.
    CellPicture expected = Outlined(c.Fill);
    // The box goes under the figure; it lies within the digit's area, so painting it last could
    // hide parts of the 4.
    if (c.LifeBox) Paint(expected, "fill (10, 6)–(23, 18)", 10);
    Paint(expected, DigitShapes[4].Shape, c.Digit);
    Paint(expected, DownArrowShape, c.Digit);
    EXPECT_TRUE(ShowsCell(expected, TestRow, TestColumn, Page));
    EXPECT_EQ(GameState.Score, 7);
  }
}

TEST(CellDrawing, RevealedFatalCellShowsTheLightRedSkull) {
  ResetBoard(Page);
  SetCell(FatalCode, Hidden);
  DrawCellRevealed(0, TestRow, TestColumn);
  CellPicture expected = Filled(0);
  Paint(expected, SkullShape, 12);
  EXPECT_TRUE(ShowsCell(expected, TestRow, TestColumn, Page));
}

TEST(CursorFrame, CursorColourDrawsThreeRings) {
  ResetBoard(Page);
  SetCell(5, Visited);
  DrawCell(0, TestRow, TestColumn);
  CellPicture expected = ReadCell(TestRow, TestColumn);
  // Ring r runs along rows r and 25 - r and columns r and 34 - r. The last, r = 2, takes rows 2
  // and 23 and columns 2 and 32, and the figures stay inside it.
  for (int ring = 0; ring < 3; ++ring) {
    for (int dx = ring; dx <= 34 - ring; ++dx)
      expected.Pixels[ring][dx] = expected.Pixels[25 - ring][dx] = 13;
    for (int dy = ring; dy <= 25 - ring; ++dy)
      expected.Pixels[dy][ring] = expected.Pixels[dy][34 - ring] = 13;
  }
  DrawCursorFrame(TestRow, TestColumn, CursorColor);
  EXPECT_TRUE(ShowsCell(expected, TestRow, TestColumn, Page));
}

// Erasing the cursor, or drawing the goal marker, leaves the given colour on the outer ring and the
// cell's fill on the two inner ones.
TEST(CursorFrame, OtherColoursRestoreTheInnerRingsFromTheFill) {
  struct Case {
    const char* Name;
    std::int16_t Code, State, Item;
    std::uint8_t Inner;
  };
  const Case cases[] = {
      {"open", 3, Open, NoItem, 9},
      {"hidden", 3, Hidden, NoItem, 8},
      {"visited", 4, Visited, NoItem, 15},
      {"shown enclosed death", DeathCode, Hidden, EnclosedDeathShown, 4},
      {"fatal", FatalCode, Visited, NoItem, 0},
  };
  for (const Case& c : cases) {
    for (std::int16_t color : {BackgroundColor, std::int16_t{14}}) {
      SCOPED_TRACE(testing::Message() << c.Name << " colour " << color);
      ResetBoard(Page);
      SetCell(c.Code, c.State, c.Item);
      DrawCell(0, TestRow, TestColumn);
      CellPicture expected = ReadCell(TestRow, TestColumn);
      Outline(expected, static_cast<std::uint8_t>(color));
      for (int ring = 1; ring < 3; ++ring) {
        for (int dx = ring; dx <= 34 - ring; ++dx) {
          expected.Pixels[ring][dx] = expected.Pixels[25 - ring][dx] = c.Inner;
        }
        for (int dy = ring; dy <= 25 - ring; ++dy) {
          expected.Pixels[dy][ring] = expected.Pixels[dy][34 - ring] = c.Inner;
        }
      }
      // The cursor goes on first to put 13 into the inner rings. Without it they would still hold
      // the fill, and a frame that restored nothing would pass.
      DrawCursorFrame(TestRow, TestColumn, CursorColor);
      DrawCursorFrame(TestRow, TestColumn, color);
      EXPECT_TRUE(ShowsCell(expected, TestRow, TestColumn, Page));
    }
  }
}

// Drawing a cell marked as death starts a search that shows its EnclosedDeath neighbours and goes
// on from each. From (7, 5) it steps through (6, 6), (5, 7) and (4, 8), straight up to (3, 8) and
// on to (2, 9); the other group touches none of these.
TEST(EnclosedDeath, MarkingShowsAConnectedChainOnlyOnce) {
  ResetBoard(Page);
  GameState.Score = 0;
  // A chain from the marked cell up to the right, joined diagonally and once vertically, and a
  // second chain that touches neither.
  const std::pair<int, int> chain[] = {{6, 6}, {5, 7}, {4, 8}, {3, 8}, {2, 9}};
  const std::pair<int, int> apart[] = {{10, 1}, {11, 2}, {12, 3}};
  SetCell(DeathCode, MarkedDeath);
  for (auto [r, c] : chain) SetCell(r, c, DeathCode, Hidden, EnclosedDeath);
  for (auto [r, c] : apart) SetCell(r, c, DeathCode, Hidden, EnclosedDeath);
  DrawCell(0, TestRow, TestColumn);
  for (auto [r, c] : chain) {
    EXPECT_EQ(Maze.CellItem[0][r][c], EnclosedDeathShown) << r << ", " << c;
    // Several cells change at once, so they are compared one by one; ShowsCell would report the
    // others as changes outside the cell.
    EXPECT_EQ(ReadCell(r, c).Pixels, EnclosedDeathLook().Pixels) << r << ", " << c;
  }
  for (auto [r, c] : apart) {
    EXPECT_EQ(Maze.CellItem[0][r][c], EnclosedDeath) << r << ", " << c;
    EXPECT_EQ(ReadCell(r, c).Pixels, Filled(Page).Pixels) << r << ", " << c;
  }
  CellPicture marked = Outlined(4);
  EXPECT_EQ(ReadCell(TestRow, TestColumn).Pixels, marked.Pixels);

  // Shown cells are not shown again: a second search draws nothing.
  for (auto [r, c] : chain) {
    // Painting the cells back to the page colour makes a second drawing visible.
    const CellBoxCorners box = CellBox(r, c);
    for (int y = box.Y1; y <= box.Y2; ++y) {
      for (int x = box.X1; x <= box.X2; ++x) Screen.Pages[0][y][x] = Page;
    }
  }
  SpreadEnclosed(0, TestRow, TestColumn);
  for (auto [r, c] : chain) EXPECT_EQ(ReadCell(r, c).Pixels, Filled(Page).Pixels) << r << ", " << c;
}

TEST(EnclosedDeath, VisitedDeathCellStartsTheSearchAndSkipsOffBoardPositions) {
  ResetBoard(Page);
  // Five of the eight positions around (0, 0) are off the board; the search has to skip them and
  // still find (0, 1) and (1, 1).
  SetCell(0, 0, DeathCode, Visited);
  SetCell(1, 1, DeathCode, Hidden, EnclosedDeath);
  SetCell(0, 1, DeathCode, Hidden, EnclosedDeath);
  DrawCell(0, 0, 0);
  EXPECT_EQ(Maze.CellItem[0][1][1], EnclosedDeathShown);
  EXPECT_EQ(Maze.CellItem[0][0][1], EnclosedDeathShown);
  EXPECT_EQ(ReadCell(1, 1).Pixels, EnclosedDeathLook().Pixels);

  // A search along the left or right edge must not wrap round to the other side of the board.
  ResetBoard(Page);
  // With rows of 13 stored one after another, column -1 of row 5 is column 12 of row 4. Filling
  // both edge columns gives such a slip something to change.
  for (int r = 3; r <= 10; ++r) {
    SetCell(r, 12, DeathCode, Hidden, EnclosedDeath);
    SetCell(r, 0, DeathCode, Hidden, EnclosedDeath);
  }
  SetCell(5, 0, DeathCode, MarkedDeath);
  SetCell(8, 12, DeathCode, MarkedDeath);
  SpreadEnclosed(0, 5, 0);
  for (int r = 3; r <= 10; ++r) {
    EXPECT_EQ(Maze.CellItem[0][r][12], r == 8 ? NoItem : EnclosedDeath) << r;
  }
  for (int r = 4; r <= 6; ++r) EXPECT_EQ(Maze.CellItem[0][r][0], r == 5 ? NoItem : EnclosedDeathShown) << r;

  // Nor past the bottom row into the next layer's grid.
  ResetBoard(Page);
  // A search that went one row too far would take row 0 of layer 1 for row 13 of layer 0, and
  // these items would show it.
  for (int c = 0; c < BoardSize; ++c) Maze.CellItem[1][0][c] = EnclosedDeath;
  SetCell(12, 6, DeathCode, MarkedDeath);
  DrawCell(0, 12, 6);
  for (int c = 0; c < BoardSize; ++c) EXPECT_EQ(Maze.CellItem[1][0][c], EnclosedDeath) << c;
}

TEST(Layers, DrawLayerDrawsEveryCellThenTheFrame) {
  ResetBoard(Page);
  GameState.ScoreOnDraw = 1;
  for (int r = 0; r < BoardSize; ++r) {
    for (int c = 0; c < BoardSize; ++c) SetCell(r, c, 2, Hidden);
  }
  // This single visited cell is worth 0 % 8 + 1 = 1 point, so a total of 1 means it was scored
  // exactly once.
  SetCell(0, 0, 0, Visited);
  SetCell(0, 1, 1, Open);
  SetCell(1, 0, 1, Open);
  SetCell(1, 1, 2, Open);
  // The cells end at x = 13 * 35 - 1 = 454 and y = 13 * 26 - 1 = 337, which puts the frame's right
  // and bottom lines at 455 and 338.
  DrawLayer(0);
  EXPECT_EQ(GameState.Score, 1);
  // The frame: top and left over the outer pixels of the first row and column, right and bottom one
  // pixel beyond the last cells; nothing beyond it changes.
  for (int x = 0; x <= 455; ++x) {
    EXPECT_EQ(Screen.Pages[0][0][x], 14) << x;
    EXPECT_EQ(Screen.Pages[0][338][x], 14) << x;
    EXPECT_EQ(Screen.Pages[0][339][x], Page) << x;
  }
  for (int y = 0; y <= 338; ++y) {
    EXPECT_EQ(Screen.Pages[0][y][0], 14) << y;
    EXPECT_EQ(Screen.Pages[0][y][455], 14) << y;
    EXPECT_EQ(Screen.Pages[0][y][456], Page) << y;
  }
  CellPicture start = Outlined(15);
  // The frame is drawn after the cells, so its 14 replaces the black ring along the top and left
  // of this cell.
  Paint(start, "fill (0, 0)–(34, 0); fill (0, 0)–(0, 25)", 14);
  Paint(start, DigitShapes[0].Shape, 0);
  EXPECT_EQ(ReadCell(0, 0).Pixels, start.Pixels);
  EXPECT_EQ(ReadCell(1, 1).Pixels, Outlined(9).Pixels);
  CellPicture lastHidden = Filled(8);
  EXPECT_EQ(ReadCell(12, 12).Pixels, lastHidden.Pixels);
  EXPECT_EQ(ReadCell(6, 6).Pixels, lastHidden.Pixels);
}

// DrawCellRevealed neither fills nor scores a visited cell, so the fill of 15 and the 6 points
// show that the layer gets its normal drawing as well. Layer 0 is tried both as the deepest layer
// and as an upper one.
TEST(Layers, TheEndOfGameLookScoresAgainAndMarksTheGoalOnTheDeepestLayer) {
  for (std::int16_t deepest : {0, 2}) {
    SCOPED_TRACE(deepest);
    ResetBoard(Page);
    GameState.DeepestLayer = deepest;
    GameState.ScoreOnDraw = 1;
    GameState.Difficulty = 9;
    GameState.Score = 50;
    for (int r = 0; r < BoardSize; ++r) {
      for (int c = 0; c < BoardSize; ++c) SetCell(r, c, 0, Hidden);
    }
    SetCell(TestRow, TestColumn, 13, Visited);  // scores 6 again
    SetCell(TestRow, TestColumn + 1, 4, Open, ExtraLife);
    SetCell(2, 2, DeathCode, MarkedLife);  // 9 - 7 = +2
    DrawLayerAtEnd(0);
    EXPECT_EQ(GameState.Score, 50 + 6 + 2);
    CellPicture visited = Outlined(15);
    Paint(visited, DigitShapes[4].Shape, 0);
    Paint(visited, UpArrowShape, 0);
    EXPECT_EQ(ReadCell(TestRow, TestColumn).Pixels, visited.Pixels);
    CellPicture life = Outlined(9);
    Paint(life, "fill (10, 6)–(23, 18)", 10);
    Paint(life, DigitShapes[4].Shape, 15);
    EXPECT_EQ(ReadCell(TestRow, TestColumn + 1).Pixels, life.Pixels);
    // The goal is the hidden corner cell with code 0, revealed as digit 0 on 9. A marker restores
    // the two inner rings to that same 9, so the outer ring alone differs.
    CellPicture goal = Outlined(9);
    Paint(goal, DigitShapes[0].Shape, 15);
    if (deepest == 0) Outline(goal, 14);
    // The board frame runs just outside the goal cell.
    EXPECT_EQ(ReadCell(12, 12).Pixels, goal.Pixels);
    EXPECT_EQ(Screen.Pages[0][338][455], 14);
  }
}

}  // namespace
