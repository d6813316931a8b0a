// The steps of generation on small hand-made grids: death-cell rows, diagonals, regions and paths,
// counts with thinning, items on a crowded layer, and the census.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "game/program_reset.h"
#include "maze/counts.h"
#include "maze/death_cells.h"
#include "maze/generation.h"
#include "maze/generation_state.h"
#include "maze/items.h"
#include "maze/maze_model.h"
#include "maze/maze_parameters.h"
#include "maze/regions.h"
#include "platform/random.h"
#include "shared/game_state.h"

namespace {

class GenerationStepsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    Generation.RegionNumber = 0;
  }
  static void Use(std::int16_t difficulty) {
    GameState.Difficulty = difficulty;
    GameState.DeepestLayer = DeepestLayerFor(difficulty);
  }
  static void FillLayer(int layer, std::int16_t code) {
    for (auto& line : Maze.CellCode[layer]) {
      for (auto& cell : line) cell = code;
    }
  }
  static int DeathsInRow(int layer, int row) {
    int deaths = 0;
    for (const std::int16_t code : Maze.CellCode[layer][row]) deaths += code == DeathCode ? 1 : 0;
    return deaths;
  }
  // The next draw of the sequence from seed after skipping some draws.
  static double DrawAfter(double seed, int skipped) {
    SeedRandom(seed);
    for (int i = 0; i < skipped; ++i) Random();
    return Random();
  }
};

// Every accepted draw lands on an empty cell, so a row holds its full quota of death cells unless
// one of the start-layer or deepest-layer rules kept the draw from setting anything.
TEST_F(GenerationStepsTest, DeathCellRowsGetTheirQuota) {
  for (std::int16_t difficulty = 0; difficulty <= 9; ++difficulty) {
    for (int seed = 1; seed <= 12; ++seed) {
      SetUp();
      Use(difficulty);
      const std::int16_t deepest = GameState.DeepestLayer;
      const std::int16_t startLayer = deepest == 0 ? 0 : static_cast<std::int16_t>(seed % deepest);
      const int quota = MazeParametersFor(difficulty).RowQuota;
      SeedRandom(seed);
      PlaceDeathCells(startLayer);
      for (int layer = 0; layer <= deepest; ++layer) {
        for (int row = 0; row < BoardSize; ++row) {
          SCOPED_TRACE(::testing::Message() << "difficulty " << difficulty << ", seed " << seed << ", layer "
                                            << layer << ", row " << row);
          const int deaths = DeathsInRow(layer, row);
          if (layer == startLayer && row <= 1) {
            EXPECT_LE(deaths, quota);
            for (int c = 0; c <= 2; ++c) EXPECT_NE(Maze.CellCode[layer][row][c], DeathCode);
          } else if (layer == deepest && row == 12) {
            // Its share went to the start layer, which in a one-layer maze is this very row.
            if (deepest > 0) {
              EXPECT_EQ(deaths, 0);
            } else {
              EXPECT_LE(deaths, quota);
            }
          } else if (layer == startLayer && row == 12) {
            EXPECT_GE(deaths, quota);
          } else if (layer == deepest && row == 11) {
            EXPECT_LE(deaths, quota);
          } else {
            EXPECT_EQ(deaths, quota);
          }
        }
      }
    }
  }
}

// The deepest layer's bottom-row draws of a layered maze land on the start layer: its bottom row then
// holds more death cells than one row's quota.
TEST_F(GenerationStepsTest, DeepestBottomRowDrawsLandOnTheStartLayer) {
  Use(7);
  SeedRandom(5);
  PlaceDeathCells(1);
  EXPECT_GT(DeathsInRow(1, 12), 9);
  EXPECT_EQ(DeathsInRow(0, 12), 9);
  EXPECT_EQ(DeathsInRow(2, 12), 0);
}

TEST_F(GenerationStepsTest, DiagonalGetsTwoDeathCellsWhereItCan) {
  Use(9);
  // Layer 0: empty. Layer 1: already two diagonal death cells. Layer 2: every diagonal cell walled in by
  // death cells, so none of them can be taken. The other layers: all death cells.
  Maze.CellCode[1][0][0] = DeathCode;
  Maze.CellCode[1][12][12] = DeathCode;
  FillLayer(2, DeathCode);
  for (int k = 0; k < BoardSize; ++k) Maze.CellCode[2][k][k] = 0;
  for (int layer = 3; layer <= 6; ++layer) FillLayer(layer, DeathCode);

  constexpr double seed = 8;
  SeedRandom(seed);
  int draws = 0;
  // Layer 0 takes the first two distinct draws of 2..10 whose cells have at most five death neighbours.
  int first = -1, second = -1;
  while (second < 0) {
    const int k = static_cast<int>(std::floor(Random() * 9)) + 2;
    ++draws;
    if (first < 0) {
      first = k;
    } else if (k != first) {
      second = k;
    }
  }
  SeedRandom(seed);
  PlaceDiagonalDeathCells();
  for (int k = 0; k < BoardSize; ++k) {
    const bool wanted = k == first || k == second;
    EXPECT_EQ(Maze.CellCode[0][k][k] == DeathCode, wanted) << k;
    EXPECT_EQ(Maze.CellCode[1][k][k] == DeathCode, k == 0 || k == 12) << k;
    EXPECT_EQ(Maze.CellCode[2][k][k], 0) << k;
  }
  // Layers 1 to 6 drew nothing: the next draw is the one after layer 0's.
  const double next = Random();
  EXPECT_EQ(next, DrawAfter(seed, draws));
}

TEST_F(GenerationStepsTest, MarkRegionStopsAtDeathCellsAndFollowsLinks) {
  Use(7);
  Generation.RegionNumber = 3;
  // Layer 0: a wall of death cells in column 5, and a down link at (3, 3). Layer 1: all death cells.
  for (int r = 0; r < BoardSize; ++r) Maze.CellCode[0][r][5] = DeathCode;
  Maze.CellCode[0][3][3] = 27;
  FillLayer(1, DeathCode);
  MarkRegion(0, 0, 0);
  for (int r = 0; r < BoardSize; ++r) {
    for (int c = 0; c < BoardSize; ++c) {
      EXPECT_EQ(Maze.CellItem[0][r][c], c <= 5 ? 3 : 0) << r << ", " << c;
      const bool underLink = r >= 2 && r <= 4 && c >= 2 && c <= 4;
      EXPECT_EQ(Maze.CellItem[1][r][c], underLink ? 3 : 0) << r << ", " << c;
      EXPECT_EQ(Maze.CellItem[2][r][c], 0);
    }
  }
}

TEST_F(GenerationStepsTest, MarkRegionCoversSevenLinkedLayers) {
  Use(9);
  for (int layer = 0; layer <= 6; ++layer) FillLayer(layer, layer == 0 ? 27 : (layer == 6 ? 9 : 18));
  Generation.RegionNumber = 1;
  MarkRegion(6, 12, 12);
  int marked = 0;
  for (int layer = 0; layer <= 6; ++layer) {
    for (const auto& line : Maze.CellItem[layer]) {
      for (const std::int16_t item : line) marked += item == 1 ? 1 : 0;
    }
  }
  EXPECT_EQ(marked, 7 * 169);
  EXPECT_EQ(Maze.CellItem[7][0][0], 0);
}

TEST_F(GenerationStepsTest, CarvePathRunsStraightThenDiagonally) {
  FillLayer(0, DeathCode);
  Maze.CellCode[0][0][0] = 0;
  Generation.RegionNumber = 7;
  CarvePath(0, 0, 0, 0, 3, 8);
  const char* expected[] = {
      "SPPPPPXXXXXXX",  // S seed, P carved path, X death cell
      "XXXXXXPXXXXXX",
      "XXXXXXXPXXXXX",
      "XXXXXXXXPXXXX",
  };
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < BoardSize; ++c) {
      const char want = expected[r][c];
      EXPECT_EQ(Maze.CellCode[0][r][c], want == 'X' ? DeathCode : 0) << r << ", " << c;
      EXPECT_EQ(Maze.CellItem[0][r][c], want == 'P' ? 7 : 0) << r << ", " << c;
    }
  }
  EXPECT_EQ(DeathsInRow(0, 4), 13);
}

TEST_F(GenerationStepsTest, CarvePathChangesLayerWhereItCan) {
  struct Case {
    bool safeBelowStart;       // (1, 2, 2) is safe: the path goes down at once
    std::int16_t codes[3][4];  // layers 0..2, columns 2..5 of row 2 afterwards
  } cases[] = {
      {false, {{0, 0, 0, 27}, {DeathCode, DeathCode, DeathCode, 18}, {DeathCode, DeathCode, DeathCode, 9}}},
      {true, {{27, DeathCode, DeathCode, DeathCode}, {9, 0, 0, 27}, {DeathCode, DeathCode, DeathCode, 9}}},
  };
  for (const Case& test : cases) {
    SetUp();
    GameState.DeepestLayer = 2;
    for (int layer = 0; layer <= 2; ++layer) FillLayer(layer, DeathCode);
    Maze.CellCode[0][2][2] = 0;
    Maze.CellCode[2][2][5] = 0;
    if (test.safeBelowStart) Maze.CellCode[1][2][2] = 0;
    Generation.RegionNumber = 2;
    CarvePath(0, 2, 2, 2, 2, 5);
    for (int layer = 0; layer <= 2; ++layer) {
      for (int c = 2; c <= 5; ++c) {
        EXPECT_EQ(Maze.CellCode[layer][2][c], test.codes[layer][c - 2])
            << (test.safeBelowStart ? "down at once" : "down at the end") << ", layer " << layer
            << ", column " << c;
      }
    }
  }
}

// Layer 1 is scanned from its bottom-right corner, and after each carve the scan goes on to find the
// next region, which is joined to the one before it.
TEST_F(GenerationStepsTest, JoinRegionsChainsTheRegionsInScanOrder) {
  GameState.DeepestLayer = 2;
  JoinRegions();
  EXPECT_EQ(Maze.CellCode[0][0][0], 27);
  EXPECT_EQ(Maze.CellCode[1][0][0], 9);
  EXPECT_EQ(Maze.CellCode[1][12][12], 27);
  EXPECT_EQ(Maze.CellCode[2][12][12], 9);
  EXPECT_EQ(Generation.RegionNumber, 1);
  int links = 0;
  for (int layer = 0; layer <= 2; ++layer) {
    for (int r = 0; r < BoardSize; ++r) {
      for (int c = 0; c < BoardSize; ++c) {
        links += Maze.CellCode[layer][r][c] != 0 ? 1 : 0;
        EXPECT_NE(Maze.CellItem[layer][r][c], 0);
      }
    }
  }
  EXPECT_EQ(links, 4);
}

TEST_F(GenerationStepsTest, JoinRegionsOpensAWall) {
  for (int r = 0; r < BoardSize; ++r) Maze.CellCode[0][r][6] = DeathCode;
  JoinRegions();
  for (int r = 0; r < BoardSize; ++r) EXPECT_EQ(Maze.CellCode[0][r][6], r == 0 ? 0 : DeathCode) << r;
}

// A safe cell ringed by eight death cells loses ring cells, first in reading order, until it has no
// more than difficulty + 4 death neighbours; from difficulty 4 on nothing is thinned.
TEST_F(GenerationStepsTest, ThinningOpensTheRingInReadingOrder) {
  for (std::int16_t difficulty = 0; difficulty <= 4; ++difficulty) {
    SetUp();
    Use(difficulty);
    for (int r = 5; r <= 7; ++r) {
      for (int c = 5; c <= 7; ++c) Maze.CellCode[0][r][c] = (r == 6 && c == 6) ? 0 : DeathCode;
    }
    CountDeathNeighbours();
    const int kept = difficulty <= 3 ? difficulty + 4 : 8;
    EXPECT_EQ(Maze.CellCode[0][6][6], kept) << difficulty;
    const int ring[8][2] = {{5, 5}, {5, 6}, {5, 7}, {6, 5}, {6, 7}, {7, 5}, {7, 6}, {7, 7}};
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(Maze.CellCode[0][ring[i][0]][ring[i][1]] == DeathCode, i >= 8 - kept)
          << difficulty << ", " << i;
    }
  }
}

TEST_F(GenerationStepsTest, CountsKeepLinkBandsAndMakeTheGoalSafe) {
  Use(7);
  Maze.CellCode[2][12][12] = DeathCode;
  Maze.CellCode[2][11][12] = DeathCode;
  Maze.CellCode[1][4][4] = 27;
  Maze.CellCode[1][4][5] = 9;
  Maze.CellCode[1][3][3] = DeathCode;
  Maze.CellCode[1][5][5] = DeathCode;
  Maze.CellItem[1][4][4] = 5;
  CountDeathNeighbours();
  EXPECT_EQ(Maze.CellCode[2][12][12], 1);
  EXPECT_EQ(Maze.CellCode[2][12][11], 1);
  EXPECT_EQ(Maze.CellCode[1][4][4], 29);
  EXPECT_EQ(Maze.CellCode[1][4][5], 10);
  EXPECT_EQ(Maze.CellItem[1][4][4], 0);
}

TEST_F(GenerationStepsTest, CensusCountsUpToEachValue) {
  FillLayer(0, DeathCode);
  Maze.CellCode[0][0][0] = 0;
  Maze.CellCode[0][0][1] = 3;
  Maze.CellCode[0][0][2] = 30;  // a link cell counts by its count, 3
  Maze.CellCode[0][0][3] = 17;  // and this one by 8
  FillLayerCensus();
  for (int v = 0; v < CensusRows; ++v) {
    const int want = v == 36 ? 165 : (v <= 2 ? 1 : (v <= 7 ? 3 : 4));
    EXPECT_EQ(Maze.LayerCensus[0][v], want) << v;
  }
}

// A layer with no free cell left draws nothing for its remaining items.
TEST_F(GenerationStepsTest, ItemsWithoutRoomDrawNothing) {
  Use(9);
  GameState.DeepestLayer = 0;
  constexpr double seed = 2;
  SeedRandom(seed);
  const int k = static_cast<int>(std::floor(Random() * 3));
  const int places[3][2] = {{0, 1}, {1, 1}, {1, 0}};
  FillLayer(0, DeathCode);
  Maze.CellCode[0][0][0] = 0;
  Maze.CellCode[0][places[k][0]][places[k][1]] = 0;
  SeedRandom(seed);
  PlaceItems(0);
  EXPECT_EQ(Maze.CellItem[0][places[k][0]][places[k][1]], ExtraLife);
  EXPECT_EQ(Maze.CellState[0][0][0], Visited);
  EXPECT_EQ(Maze.CellState[0][1][1], Open);
  const double next = Random();
  EXPECT_EQ(next, DrawAfter(seed, 1));  // the start cell's ExtraLife was the only draw
}

}  // namespace
