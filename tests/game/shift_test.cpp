// Shift cells: the census limit, the wrapping search for a landing cell, and the move itself.
#include "game/shift.h"

#include <cmath>
#include <optional>

#include "game/moves.h"
#include "game/tunes.h"
#include "moves_fixture.h"
#include "platform/random.h"

namespace {

// The three draws a shift makes, taken from the same sequence the game will see.
struct ShiftDraws {
  std::int16_t layer;
  int row, column;
};

ShiftDraws DrawsFor(double seed, std::int16_t deepest) {
  SeedRandom(seed);
  ShiftDraws draws;
  draws.layer = static_cast<std::int16_t>(std::floor(Random() * (deepest + 1)));
  draws.row = static_cast<int>(std::floor(Random() * 13));
  draws.column = static_cast<int>(std::floor(Random() * 13));
  SeedRandom(seed);
  return draws;
}

// A seed whose search starts away from the last row and column, so the goal is scanned like any cell.
double SeedAwayFromTheGoal(std::int16_t deepest, bool otherLayer) {
  for (double seed = 1;; ++seed) {
    const ShiftDraws draws = DrawsFor(seed, deepest);
    if (draws.row < 8 && draws.column < 8 && (!otherLayer || draws.layer != 0)) return seed;
  }
}

int Wrap(int n) { return ((n % 13) + 13) % 13; }

using ShiftPlayerTest = MovesTest;

// The search never looks at the start row or the start column, and runs the rows in order from there.
TEST_F(ShiftPlayerTest, TheSearchSkipsTheStartRowAndColumnAndWraps) {
  const double seed = SeedAwayFromTheGoal(0, false);
  const ShiftDraws start = DrawsFor(seed, 0);
  const int r0 = start.row, c0 = start.column;
  struct Target {
    int row, column;
  };
  struct Case {
    const char* name;
    std::vector<Target> targets;
    std::optional<Target> landing;
  };
  const Case cases[] = {
      {"start row and column are skipped",
       {{r0, Wrap(c0 + 1)}, {Wrap(r0 + 1), c0}, {Wrap(r0 + 2), Wrap(c0 + 1)}},
       Target{Wrap(r0 + 2), Wrap(c0 + 1)}},
      {"columns wrap past 12 within a row",
       {{Wrap(r0 + 1), Wrap(c0 - 1)}, {Wrap(r0 + 2), Wrap(c0 + 1)}},
       Target{Wrap(r0 + 1), Wrap(c0 - 1)}},
      {"rows wrap past 12", {{Wrap(r0 - 1), Wrap(c0 + 1)}}, Target{Wrap(r0 - 1), Wrap(c0 + 1)}},
      {"only the start row and column", {{r0, Wrap(c0 + 3)}, {Wrap(r0 + 4), c0}}, std::nullopt},
      {"the goal is never a landing place", {{12, 12}}, std::nullopt},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SetUp();
    Maze.LayerCensus[0][0] = 5;
    for (const Target& target : test.targets) Place(0, target.row, target.column, 0, Hidden);
    PutCursor(3, 3);
    SeedRandom(seed);

    EXPECT_EQ(ShiftPlayer(), test.landing.has_value());

    const Target at = test.landing.value_or(Target{3, 3});
    EXPECT_EQ(GameState.CursorRow, at.row);
    EXPECT_EQ(GameState.CursorColumn, at.column);
    EXPECT_EQ(GameState.CurrentLayer, 0);
  }
}

// The lives left set how high a code the landing cell may have, through the census of the layer.
TEST_F(ShiftPlayerTest, TheCensusAndTheLivesSetTheLimit) {
  const double seed = SeedAwayFromTheGoal(0, false);
  const ShiftDraws start = DrawsFor(seed, 0);
  // Hidden candidates in scan order: a code-9 cell (count 0 with a link), then codes 3, 2 and 0,
  // with an item cell and an open cell of code 0 in front of all of them.
  const int first = Wrap(start.row + 1), column = Wrap(start.column + 1);
  struct Case {
    std::int16_t lives;
    int censusRow;   // the only census row above 0; -1 for none
    int landingRow;  // -1: the player stays
  };
  const Case cases[] = {
      {1, 0, 4}, {2, 0, 4},  {1, 1, -1}, {1, -1, -1}, {4, 2, 3},    {5, 2, 3},
      {5, 3, 2}, {10, 8, 2}, {11, 9, 1}, {40, 35, 1}, {40, 36, -1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(::testing::Message() << test.lives << " lives, census row " << test.censusRow);
    SetUp();
    GameState.Lives = test.lives;
    // Everything else is uncovered, so only the candidates below can be landed on.
    for (auto& line : Maze.CellState[0])
      for (auto& state : line) state = Open;
    if (test.censusRow >= 0) Maze.LayerCensus[0][test.censusRow] = 1;
    Place(0, first, Wrap(column - 2), 0, Hidden, ExtraLife);
    Place(0, first, Wrap(column - 3), 0, Open);
    Place(0, first, column, 9, Hidden);
    Place(0, Wrap(first + 1), column, 3, Hidden);
    Place(0, Wrap(first + 2), column, 2, Hidden);
    Place(0, Wrap(first + 3), column, 0, Hidden);
    PutCursor(0, 0);
    SeedRandom(seed);

    EXPECT_EQ(ShiftPlayer(), test.landingRow >= 0);

    if (test.landingRow >= 0) {
      EXPECT_EQ(GameState.CursorRow, Wrap(first + test.landingRow - 1));
      EXPECT_EQ(GameState.CursorColumn, column);
    } else {
      EXPECT_EQ(GameState.CursorRow, 0);
      EXPECT_EQ(GameState.CursorColumn, 0);
    }
  }
}

// A shift may land on any layer; the redraw of the new layer earns nothing.
TEST_F(ShiftPlayerTest, AShiftCellThrowsThePlayerToAnotherLayer) {
  const double seed = SeedAwayFromTheGoal(4, true);
  const ShiftDraws start = DrawsFor(seed, 4);
  const int row = Wrap(start.row + 1), column = Wrap(start.column + 1);
  GameState.DeepestLayer = 4;
  GameState.Lives = 2;
  GameState.Score = 10;
  for (std::int16_t layer = 0; layer <= 4; ++layer) {
    Maze.LayerCensus[layer][0] = 1;
    Place(layer, row, column, 0, Hidden);
    // Visited cells the redraw must not pay for.
    Place(layer, 10, 10, 5, Visited);
    Place(layer, 11, 11, 5, Visited);
  }
  Place(0, 12, 0, 1, Visited);
  Place(0, 1, 1, 2, Open, ShiftCell);
  PutCursor(1, 1);
  DrawBoard();
  SeedRandom(seed);

  EXPECT_FALSE(SelectCell());

  EXPECT_EQ(GameState.CurrentLayer, start.layer);
  EXPECT_EQ(GameState.CursorRow, row);
  EXPECT_EQ(GameState.CursorColumn, column);
  // The shift cell (3 points) and the landing cell (1 point), nothing for the layer drawn between.
  EXPECT_EQ(GameState.Score, 14);
  EXPECT_EQ(Maze.CellState[start.layer][row][column], Visited);
  EXPECT_EQ(Maze.CellItem[0][1][1], ShiftCell);
  EXPECT_EQ(GameState.ScoreOnDraw, 1);
  // The landing cell's neighbours are open, and the screen shows the new layer.
  EXPECT_EQ(Maze.CellState[start.layer][Wrap(row + 1)][column], Open);
  EXPECT_EQ(CellFill(row, column), 15);
  EXPECT_EQ(CellFill(10, 10), 15);
  EXPECT_EQ(CellFill(12, 0), 8);
  ASSERT_EQ(backend().Tunes.size(), 1u);
  EXPECT_EQ(backend().Tunes[0].Text, ShiftTune);
  EXPECT_TRUE(backend().Tunes[0].Foreground);
}

// A visited shift cell fires again every time Enter is pressed on it.
TEST_F(ShiftPlayerTest, AVisitedShiftCellFiresAgain) {
  const double seed = SeedAwayFromTheGoal(0, false);
  const ShiftDraws start = DrawsFor(seed, 0);
  const int row = Wrap(start.row + 1), column = Wrap(start.column + 1);
  Maze.LayerCensus[0][0] = 1;
  Place(0, row, column, 0, Hidden);
  Place(0, 0, 0, 1, Visited, ShiftCell);
  PutCursor(0, 0);
  SeedRandom(seed);

  EXPECT_FALSE(SelectCell());

  EXPECT_EQ(GameState.CursorRow, row);
  EXPECT_EQ(GameState.CursorColumn, column);
  EXPECT_EQ(Maze.CellState[0][row][column], Visited);
  EXPECT_EQ(Tunes(), (std::vector<std::string>{std::string(ShiftTune)}));
}

// With nowhere to land, the shift plays its tune, erases the cursor frame and leaves the player put.
TEST_F(ShiftPlayerTest, AShiftWithNowhereToGoLeavesThePlayerPut) {
  GameState.Lives = 2;
  Maze.LayerCensus[0][0] = 3;  // the census remembers cells the player has since uncovered
  Place(0, 5, 5, 2, Open, ShiftCell);
  PutCursor(5, 5);
  DrawBoard();
  DrawCursorFrame(5, 5, CursorColor);

  EXPECT_FALSE(SelectCell());

  EXPECT_EQ(GameState.CursorRow, 5);
  EXPECT_EQ(GameState.CursorColumn, 5);
  EXPECT_EQ(GameState.CurrentLayer, 0);
  EXPECT_EQ(Maze.CellState[0][5][5], Visited);
  // The frame's outer line is black, its inner lines the cell's white fill.
  EXPECT_EQ(GetPixel(35 * 5, 26 * 5 + 10), 0);
  EXPECT_EQ(GetPixel(35 * 5 + 1, 26 * 5 + 10), 15);
  EXPECT_EQ(GetPixel(35 * 5 + 2, 26 * 5 + 10), 15);
  EXPECT_EQ(Tunes(), (std::vector<std::string>{std::string(ShiftTune)}));
}

}  // namespace
