// Link ends, one link placement scan, and the links out of walled-in death cells.
#include "maze/layer_links.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "game/program_reset.h"
#include "maze/counts.h"
#include "maze/generation.h"
#include "maze/generation_state.h"
#include "maze/maze_model.h"
#include "platform/random.h"
#include "shared/game_state.h"

namespace {

class LayerLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    Generation.RegionNumber = 0;
  }
  static void FillLayer(int layer, std::int16_t code) {
    for (auto& line : Maze.CellCode[layer]) {
      for (auto& cell : line) cell = code;
    }
  }
};

TEST_F(LayerLinksTest, AddLinkKeepsTheCountAndMarksTheCell) {
  struct Case {
    std::int16_t before;
    LinkDirection direction;
    std::int16_t after;
  } cases[] = {
      {5, LinkDown, 32},  {32, LinkUp, 23},   {23, LinkDown, 23}, {36, LinkUp, 9},  {36, LinkDown, 27},
      {0, LinkUp, 9},     {8, LinkDown, 35},  {12, LinkDown, 21}, {12, LinkUp, 12}, {20, LinkUp, 20},
      {29, LinkDown, 29}, {37, LinkDown, 37}, {37, LinkUp, 37},
  };
  Generation.RegionNumber = 4;
  for (const Case& test : cases) {
    Maze.CellCode[1][3][7] = test.before;
    Maze.CellItem[1][3][7] = 0;
    AddLink(1, 3, 7, test.direction);
    EXPECT_EQ(Maze.CellCode[1][3][7], test.after)
        << test.before << (test.direction == LinkDown ? " down" : " up");
    EXPECT_EQ(Maze.CellItem[1][3][7], 4);
  }
}

// A scan links at most one cell per row, searching on from the previous row's link; a row without a
// possible link sends the column cursor all the way round to the starting column.
TEST_F(LayerLinksTest, ScanCarriesTheColumnCursorAcrossRows) {
  constexpr double seed = 4;
  SeedRandom(seed);
  ASSERT_EQ(std::floor(Random() * 13), 5);  // the starting row
  ASSERT_EQ(std::floor(Random() * 13), 2);  // the starting column
  // On layer 1 row 8 is all death cells, row 9 all but columns 9 and 10, row 10 all but column 2.
  for (int c = 0; c < BoardSize; ++c) {
    Maze.CellCode[1][8][c] = DeathCode;
    if (c != 9 && c != 10) Maze.CellCode[1][9][c] = DeathCode;
    if (c != 2) Maze.CellCode[1][10][c] = DeathCode;
  }
  SeedRandom(seed);
  ScanForLinks(0, LinkDown);

  // Rows 6 and 7 link columns 3 and 4; row 8 has nothing and leaves the cursor on column 2; row 9
  // passes its diagonal cell (9, 9) and links column 10; row 10's one safe cell is the starting column,
  // where the search stops; from row 11 on the links step along again. Row 5, the starting row, is not
  // scanned.
  const int expected[][2] = {{6, 3}, {7, 4}, {9, 10}, {11, 3}, {12, 4},
                             {0, 5}, {1, 6}, {2, 7},  {3, 8},  {4, 9}};
  bool linked[BoardSize][BoardSize] = {};
  for (const auto& link : expected) linked[link[0]][link[1]] = true;
  for (int r = 0; r < BoardSize; ++r) {
    for (int c = 0; c < BoardSize; ++c) {
      SCOPED_TRACE(::testing::Message() << "row " << r << ", column " << c);
      if (linked[r][c]) {
        EXPECT_EQ(Maze.CellCode[0][r][c], 27);
        EXPECT_EQ(Maze.CellCode[1][r][c], 9);
      } else {
        EXPECT_EQ(Maze.CellCode[0][r][c], 0);
        EXPECT_NE(Maze.CellCode[1][r][c], 9);
      }
    }
  }
  // A scan makes its two draws and no more.
  const double next = Random();
  SeedRandom(seed);
  Random();
  Random();
  EXPECT_EQ(Random(), next);
}

TEST_F(LayerLinksTest, PlaceLinksPairsNeighbouringLayersOffTheDiagonal) {
  GameState.DeepestLayer = 4;
  SeedRandom(11);
  PlaceLinks();
  int links = 0;
  for (int layer = 0; layer <= 4; ++layer) {
    for (int r = 0; r < BoardSize; ++r) {
      for (int c = 0; c < BoardSize; ++c) {
        const std::int16_t code = Maze.CellCode[layer][r][c];
        if (code == 0) continue;
        ++links;
        EXPECT_NE(r, c);
        SCOPED_TRACE(::testing::Message() << "(" << layer << ", " << r << ", " << c << ")");
        if (HasDownLink(layer, r, c)) {
          ASSERT_LT(layer, 4);
          EXPECT_TRUE(HasUpLink(layer + 1, r, c));
        }
        if (HasUpLink(layer, r, c)) {
          ASSERT_GT(layer, 0);
          EXPECT_TRUE(HasDownLink(layer - 1, r, c));
        }
      }
    }
  }
  // 2 sweeps x 4 layer gaps x 4 scans x up to 12 links, at two cells each, with overlaps.
  EXPECT_GT(links, 100);
}

// Layer 0's corner (0, 12) is a death cell walled in by death cells; below it lies a safe cell.
TEST_F(LayerLinksTest, WalledInCornerBecomesADownLinkCell) {
  GameState.DeepestLayer = 2;
  FillLayer(0, DeathCode);
  Maze.CellCode[0][6][6] = 0;
  Maze.CellCode[1][0][12] = 2;  // a counted safe cell whose neighbours are safe
  LinkEnclosedDown();
  EXPECT_EQ(Maze.CellCode[0][0][12], 30);
  EXPECT_EQ(Maze.CellCode[1][0][12], 11);
  // Converting the corner unwalls its neighbours, so (0, 11) and (1, 12) stay death cells, but the
  // corners (0, 0), (12, 0) and (12, 12) and every walled-in edge and middle cell above a safe cell go.
  EXPECT_EQ(Maze.CellCode[0][0][11], DeathCode);
  EXPECT_EQ(Maze.CellCode[0][1][12], DeathCode);
  EXPECT_EQ(Maze.CellCode[0][0][0], 30);
  EXPECT_EQ(Maze.CellCode[0][12][12], 30);
  EXPECT_EQ(Maze.CellCode[0][0][2], 32);  // an edge cell: five neighbours
  EXPECT_EQ(Maze.CellCode[0][2][2], 35);  // a middle cell: eight neighbours
  for (int r = 0; r < BoardSize; ++r) {
    for (int c = 0; c < BoardSize; ++c) {
      if (Maze.CellCode[0][r][c] == DeathCode || (r == 6 && c == 6)) continue;
      EXPECT_TRUE(HasUpLink(1, r, c)) << r << ", " << c;
      // The new code's count is the number of neighbours, all death cells.
      int deaths = 0;
      for (int rr = r - 1; rr <= r + 1; ++rr) {
        for (int cc = c - 1; cc <= c + 1; ++cc) {
          if ((rr != r || cc != c) && rr >= 0 && rr < 13 && cc >= 0 && cc < 13) {
            deaths += Maze.CellCode[0][rr][cc] == DeathCode ? 1 : 0;
          }
        }
      }
      EXPECT_EQ(Maze.CellCode[0][r][c] % 9, deaths) << r << ", " << c;
    }
  }
}

// A walled-in death cell over a safe cell that is itself walled in (b = 7) is left alone by every
// pass and then marked as an enclosed death cell.
TEST_F(LayerLinksTest, NoLinkOntoAWalledInSafeCell) {
  GameState.DeepestLayer = 2;
  FillLayer(0, DeathCode);
  FillLayer(1, DeathCode);
  FillLayer(2, DeathCode);
  Maze.CellCode[1][5][5] = 8;
  LinkEnclosedDown();
  LinkEnclosedUp();
  LinkEnclosedDown();
  EXPECT_EQ(Maze.CellCode[0][5][5], DeathCode);
  EXPECT_EQ(Maze.CellCode[2][5][5], DeathCode);
  EXPECT_EQ(Maze.CellCode[1][5][5], 8);
  MarkEnclosedDeathCells();
  EXPECT_EQ(Maze.CellItem[0][5][5], EnclosedDeath);
  EXPECT_EQ(Maze.CellItem[1][5][4], NoItem);  // next to the safe cell: not walled in
  EXPECT_EQ(Maze.CellItem[1][5][3], EnclosedDeath);
}

TEST_F(LayerLinksTest, WalledInCellBelowBecomesAnUpLinkCell) {
  GameState.DeepestLayer = 2;
  FillLayer(2, DeathCode);
  LinkEnclosedUp();
  EXPECT_EQ(Maze.CellCode[2][12][0], 12);
  EXPECT_EQ(Maze.CellCode[1][12][0], 27);
  EXPECT_EQ(Maze.CellCode[2][12][2], 14);
  EXPECT_EQ(Maze.CellCode[2][2][2], 17);
  EXPECT_EQ(Maze.CellCode[2][1][1], DeathCode);
}

}  // namespace
