// The maze model: neighbour counts at corners, edges and inside, link tests, clearing grids.
#include "maze/maze_model.h"

#include <gtest/gtest.h>

#include <cstring>

#include "game/program_reset.h"
#include "shared/game_state.h"

namespace {

class MazeModelTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgramState(); }
  static void Death(int layer, int row, int column) { Maze.CellCode[layer][row][column] = DeathCode; }
};

TEST_F(MazeModelTest, CountsInCornersEdgesAndMiddle) {
  // Layer 0: a corner death cell with its three neighbours dead; layer 1: a safe middle cell ringed
  // by death cells; layer 2: nothing at all.
  Death(0, 0, 0);
  Death(0, 0, 1);
  Death(0, 1, 0);
  Death(0, 1, 1);
  for (int r = 5; r <= 7; ++r) {
    for (int c = 5; c <= 7; ++c) {
      if (r != 6 || c != 6) Death(1, r, c);
    }
  }
  struct Case {
    int layer, row, column;
    int deathCount, enclosureCount;
  } cases[] = {
      {2, 0, 0, -1, 4},    // safe corner, nothing near: five off-board positions
      {2, 0, 6, -1, 2},    // safe edge cell: three off-board positions
      {2, 12, 12, -1, 4},  // the opposite corner
      {2, 6, 6, -1, -1},   // safe middle cell with no death neighbour
      {0, 0, 0, 3, 8},     // walled-in corner death cell
      {0, 0, 1, 3, 6},     // death cell on the top edge
      {0, 2, 2, 0, 0},     // safe cell touching one death cell
      {1, 6, 6, 7, 7},     // safe cell with eight death neighbours
      {1, 5, 5, 2, 2},     // death cell of the ring's corner
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << test.layer << ", " << test.row << ", " << test.column << ")");
    EXPECT_EQ(BlockDeathCount(test.layer, test.row, test.column), test.deathCount);
    EXPECT_EQ(BlockEnclosureCount(test.layer, test.row, test.column), test.enclosureCount);
  }
}

TEST_F(MazeModelTest, FatalCodeIsNoDeathCell) {
  Maze.CellCode[0][0][1] = FatalCode;
  Maze.CellCode[0][1][0] = FatalCode;
  EXPECT_EQ(BlockDeathCount(0, 0, 0), -1);
  EXPECT_EQ(BlockEnclosureCount(0, 0, 0), 4);
  EXPECT_EQ(HasUpLink(0, 0, 1), 0);
  EXPECT_EQ(HasDownLink(0, 0, 1), 0);
}

TEST_F(MazeModelTest, LinkTestsFollowTheBands) {
  struct Case {
    std::int16_t code;
    int up, down;
  } cases[] = {{0, 0, 0},  {8, 0, 0},  {9, 1, 0},  {17, 1, 0}, {18, 1, 1},
               {26, 1, 1}, {27, 0, 1}, {35, 0, 1}, {36, 0, 0}, {37, 0, 0}};
  for (const Case& test : cases) {
    Maze.CellCode[3][4][5] = test.code;
    EXPECT_EQ(HasUpLink(3, 4, 5), test.up) << test.code;
    EXPECT_EQ(HasDownLink(3, 4, 5), test.down) << test.code;
  }
}

TEST_F(MazeModelTest, ClearPlaneKeepsOtherGridsAndDeeperLayers) {
  for (int grid = 0; grid < 3; ++grid) {
    for (int layer = 0; layer < StorageLayers; ++layer) Maze.Planes[grid][layer][12][12] = 5;
  }
  GameState.DeepestLayer = 2;
  ClearPlane(1);
  for (int layer = 0; layer < StorageLayers; ++layer) {
    EXPECT_EQ(Maze.CellCode[layer][12][12], 5);
    EXPECT_EQ(Maze.CellState[layer][12][12], layer <= 2 ? 0 : 5) << layer;
    EXPECT_EQ(Maze.CellItem[layer][12][12], 5);
  }
  // The named grids are the numbered planes.
  EXPECT_EQ(&Maze.CellCode[0][0][0], &Maze.Planes[0][0][0][0]);
  EXPECT_EQ(&Maze.CellItem[0][0][0], &Maze.Planes[2][0][0][0]);
}

TEST_F(MazeModelTest, DeepestLayerByDifficulty) {
  const std::int16_t expected[10] = {0, 0, 0, 0, 0, 0, 0, 2, 4, 6};
  for (std::int16_t difficulty = 0; difficulty <= 9; ++difficulty) {
    EXPECT_EQ(DeepestLayerFor(difficulty), expected[difficulty]) << difficulty;
  }
}

}  // namespace
