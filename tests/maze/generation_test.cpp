// GenerateMaze as the game calls it: sound mazes at every difficulty, fixed by their seed, the items
// each difficulty asks for, the crowded and walled-in cases, and what it shows while it works.
#include "maze/generation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "game/program_reset.h"
#include "maze/counts.h"
#include "maze/death_cells.h"
#include "maze/death_rows.h"
#include "maze/draws.h"
#include "maze/layer_links.h"
#include "maze/maze_check.h"
#include "maze/maze_model.h"
#include "maze/regions.h"
#include "platform/draw.h"
#include "platform/printing.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "shared/game_state.h"
#include "support/screen_text.h"
#include "support/test_backend.h"

namespace {

class GenerationTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgramState(); }
  // A fresh maze of this difficulty from this seed.
  static std::int16_t Generate(std::int16_t difficulty, double seed) {
    GameState.Difficulty = difficulty;
    SeedRandom(seed);
    return GenerateMaze();
  }
  static int CountItems(int layer, std::int16_t item) {
    int count = 0;
    for (const auto& line : Maze.CellItem[layer]) {
      for (const std::int16_t value : line) count += value == item ? 1 : 0;
    }
    return count;
  }
  // FNV-1a over the three grids and the census of the maze's layers, and the start layer.
  static std::uint64_t Fingerprint(std::int16_t startLayer) {
    std::uint64_t hash = 14695981039346656037ull;
    const auto add = [&hash](std::int16_t value) {
      for (int shift = 0; shift < 16; shift += 8) {
        hash ^= static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) >> shift);
        hash *= 1099511628211ull;
      }
    };
    add(startLayer);
    for (int layer = 0; layer <= GameState.DeepestLayer; ++layer) {
      for (int grid = 0; grid < 3; ++grid) {
        for (const auto& line : Maze.Planes[grid][layer]) {
          for (const std::int16_t value : line) add(value);
        }
      }
      for (const std::int16_t value : Maze.LayerCensus[layer]) add(value);
    }
    return hash;
  }
};

TEST_F(GenerationTest, EveryDifficultyGivesSoundMazes) {
  for (std::int16_t difficulty = 0; difficulty <= 9; ++difficulty) {
    // Fresh seeds, and then a run of mazes in a row on the same grids.
    for (int seed = 1; seed <= 60; ++seed) {
      const std::int16_t startLayer = Generate(difficulty, seed * 7.25);
      ASSERT_EQ(CheckMaze(startLayer), "") << "difficulty " << difficulty << ", seed " << seed * 7.25;
    }
    SeedRandom(difficulty + 1000);
    for (int i = 0; i < 60; ++i) {
      const std::int16_t startLayer = GenerateMaze();
      ASSERT_EQ(CheckMaze(startLayer), "") << "difficulty " << difficulty << ", maze " << i << " in a row";
    }
  }
}

// Every write of CellCode during generation keeps the death rows in step: after each step of a maze
// (in GenerateMaze's order) they hold exactly the death cells of its grids.
TEST_F(GenerationTest, TheDeathRowsFollowEveryWriteOfCellCode) {
  for (std::int16_t difficulty = 0; difficulty <= 9; ++difficulty) {
    for (int seed = 1; seed <= 10; ++seed) {
      SCOPED_TRACE("difficulty " + std::to_string(difficulty) + ", seed " + std::to_string(seed));
      GameState.Difficulty = difficulty;
      SeedRandom(seed * 3.5);
      GameState.DeepestLayer = DeepestLayerFor(difficulty);
      const auto startLayer = static_cast<std::int16_t>(std::floor(GameState.DeepestLayer * Random()));
      for (std::int16_t plane = 0; plane < 3; ++plane) ClearPlane(plane);
      PlaceDeathCells(startLayer);
      EXPECT_TRUE(DeathRowsMatchCellCode()) << "death cells";
      PlaceDiagonalDeathCells();
      EXPECT_TRUE(DeathRowsMatchCellCode()) << "diagonal death cells";
      if (GameState.DeepestLayer > 0) PlaceLinks();
      EXPECT_TRUE(DeathRowsMatchCellCode()) << "links";
      JoinRegions();
      EXPECT_TRUE(DeathRowsMatchCellCode()) << "regions joined";
      CountDeathNeighbours();
      EXPECT_TRUE(DeathRowsMatchCellCode()) << "counts";
      if (GameState.DeepestLayer > 0) {
        LinkEnclosedDown();
        LinkEnclosedUp();
        LinkEnclosedDown();
      }
      EXPECT_TRUE(DeathRowsMatchCellCode()) << "enclosed links";
    }
  }
}

// A seed names one maze, on every machine and after every change that keeps the order of the draws.
TEST_F(GenerationTest, SeedFixesTheMaze) {
  const std::int16_t startLayer = Generate(2, 1);
  ASSERT_EQ(startLayer, 0);
  const char* expected[BoardSize] = {
      "0 0 0 1 2 X 1 1 1 2 X 2 X", "1 1 2 2 X 2 1 1 X 2 2 3 2", "1 X 3 X 3 1 0 1 2 2 3 X 2",
      "2 2 3 X 2 1 2 2 2 X 3 X 2", "X 3 2 1 1 1 X X 2 1 2 2 2", "X X 3 2 1 1 2 3 2 1 0 1 X",
      "3 4 X X 1 0 0 1 X 1 1 3 3", "1 X 4 3 2 0 1 2 2 1 1 X X", "1 1 2 X 1 1 2 X 2 1 1 4 X",
      "1 1 1 2 2 2 X 3 X 2 1 3 X", "X 2 1 1 X 3 2 2 2 3 X 2 1", "2 X 3 3 3 X 1 0 2 X 3 1 0",
      "1 2 X X 2 1 1 0 2 X 2 0 0",
  };

  for (int row = 0; row < BoardSize; ++row) {
    std::string shown;
    for (int column = 0; column < BoardSize; ++column) {
      const std::int16_t code = Maze.CellCode[0][row][column];
      if (column > 0) shown += ' ';
      shown += code == DeathCode ? "X" : std::to_string(code);
    }
    EXPECT_EQ(shown, expected[row]) << "row " << row;
  }
}

// A difficulty, a seed and the fingerprint of the maze they name.
struct SeededMaze {
  std::int16_t Difficulty;
  double Seed;
  std::uint64_t Fingerprint;
};
class SeededMazeTest : public GenerationTest, public ::testing::WithParamInterface<SeededMaze> {};

TEST_P(SeededMazeTest, SeedFixesTheMazeAtEveryDepth) {
  const SeededMaze& test = GetParam();
  const std::int16_t start = Generate(test.Difficulty, test.Seed);
  EXPECT_EQ(Fingerprint(start), test.Fingerprint)
      << "difficulty " << test.Difficulty << ", seed " << test.Seed;
}

INSTANTIATE_TEST_SUITE_P(
    Generation, SeededMazeTest,
    ::testing::Values(SeededMaze{0, 1, 225472724546242134ull}, SeededMaze{3, 42.5, 7177355069965395529ull},
                      SeededMaze{5, 7, 15886035367056302335ull}, SeededMaze{6, 1234, 12789859467273359919ull},
                      SeededMaze{7, 1, 10259229867869679192ull}, SeededMaze{8, 99, 37392055363323328ull},
                      SeededMaze{9, 1, 5918579977168613907ull}, SeededMaze{9, -3.5, 4869497608796004433ull}));

TEST_F(GenerationTest, StartLayerIsTheFirstDraw) {
  for (std::int16_t difficulty = 0; difficulty <= 9; ++difficulty) {
    const int deepest = DeepestLayerFor(difficulty);
    bool seen[7] = {};
    for (int seed = 1; seed <= 80; ++seed) {
      SeedRandom(seed);
      const int expected = static_cast<int>(std::floor(deepest * Random()));
      const std::int16_t startLayer = Generate(difficulty, seed);
      EXPECT_EQ(startLayer, expected) << difficulty << ", " << seed;
      seen[startLayer] = true;
    }
    // Every layer but the deepest can be the start layer; a one-layer maze starts on layer 0.
    for (int layer = 0; layer <= deepest; ++layer) {
      EXPECT_EQ(seen[layer], deepest == 0 ? layer == 0 : layer < deepest)
          << difficulty << ", layer " << layer;
    }
  }
}

TEST_F(GenerationTest, ItemsPerLayerFollowTheDifficulty) {
  struct Case {
    std::int16_t difficulty;
    int lives;   // per layer, the start cell's neighbour not counted
    int shifts;  // per layer
  } cases[] = {{0, 2, 0}, {1, 3, 1}, {2, 4, 2}, {3, 5, 3}, {4, 5, 4},
               {5, 5, 5}, {6, 5, 6}, {7, 5, 7}, {8, 5, 8}, {9, 5, 9}};
  for (const Case& test : cases) {
    for (int seed = 1; seed <= 10; ++seed) {
      const std::int16_t startLayer = Generate(test.difficulty, seed);
      int nearStart = 0;
      for (const auto& place : {std::pair{0, 1}, std::pair{1, 1}, std::pair{1, 0}}) {
        nearStart += Maze.CellItem[startLayer][place.first][place.second] == ExtraLife ? 1 : 0;
      }
      EXPECT_GE(nearStart, 1);
      for (int layer = 0; layer <= GameState.DeepestLayer; ++layer) {
        SCOPED_TRACE(::testing::Message()
                     << "difficulty " << test.difficulty << ", seed " << seed << ", layer " << layer);
        EXPECT_EQ(CountItems(layer, ExtraLife), test.lives + (layer == startLayer ? 1 : 0));
        EXPECT_EQ(CountItems(layer, ShiftCell), test.shifts);
      }
    }
  }
}

TEST_F(GenerationTest, DifficultyZeroKeepsTheCornerSafeAndTheLivesNearTheStart) {
  for (int seed = 1; seed <= 40; ++seed) {
    Generate(0, seed);
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    for (int row = 0; row < BoardSize; ++row) {
      for (int column = 0; column < BoardSize; ++column) {
        if (row <= 1 && column <= 2) {
          EXPECT_NE(Maze.CellCode[0][row][column], DeathCode);
        }
        const bool nearStart = row <= 1 && column <= 1;
        if (Maze.CellItem[0][row][column] == ExtraLife && !nearStart) {
          EXPECT_TRUE(row <= 6 && column <= 6 && row != column) << row << ", " << column;
        }
      }
    }
    EXPECT_EQ(Maze.CellCode[0][0][0], 0);
  }
}

TEST_F(GenerationTest, LayeredMazesKeepTheGoalRowOpen) {
  for (std::int16_t difficulty = 7; difficulty <= 9; ++difficulty) {
    for (int seed = 1; seed <= 30; ++seed) {
      Generate(difficulty, seed);
      const int deepest = GameState.DeepestLayer;
      for (int column = 0; column < BoardSize; ++column) {
        EXPECT_NE(Maze.CellCode[deepest][12][column], DeathCode)
            << difficulty << ", " << seed << ", " << column;
      }
    }
  }
}

// Difficulty 6, seed 4: the goal's three neighbours end as death cells, so the goal cannot be reached.
TEST_F(GenerationTest, OneLayerGoalCanEndWalledIn) {
  const std::int16_t startLayer = Generate(6, 4);
  EXPECT_EQ(Maze.CellCode[0][11][11], DeathCode);
  EXPECT_EQ(Maze.CellCode[0][11][12], DeathCode);
  EXPECT_EQ(Maze.CellCode[0][12][11], DeathCode);
  EXPECT_EQ(Maze.CellCode[0][12][12], 3);
  EXPECT_EQ(CheckMaze(startLayer), "");
}

// Difficulty 7, seed 30: a carved path links the goal to the cell above it, and the count step then
// writes the goal's code afresh, without its up link. The cell above still leads down onto it.
TEST_F(GenerationTest, GoalLosesTheUpLinkOfACarvedPath) {
  const std::int16_t startLayer = Generate(7, 30);
  EXPECT_EQ(HasDownLink(1, 12, 12), 1);
  EXPECT_EQ(HasUpLink(2, 12, 12), 0);
  EXPECT_LE(Maze.CellCode[2][12][12], 8);
  EXPECT_EQ(CheckMaze(startLayer), "");
}

// Difficulty 9 can crowd a layer so that no cell is left for an item: seed 269889.125 leaves layer 6
// only eight free cells in rows and columns 2..10 for its nine ShiftCell items, and seed 463643 leaves
// layer 1 one free cell off the diagonal in rows and columns 0..6 for its two ExtraLife items there.
// The missing item is left out instead of drawing for ever.
TEST_F(GenerationTest, CrowdedLayersGoWithoutTheItemsThatFindNoCell) {
  struct Case {
    double seed;
    DrawLoop loop;
    int layer;
    std::int16_t item;
    int count;  // of that item on that layer
  } cases[] = {{269889.125, ShiftCellLoop, 6, ShiftCell, 8}, {463643, NearLifeLoop, 1, ExtraLife, 4}};
  for (const Case& test : cases) {
    SCOPED_TRACE(::testing::Message() << "seed " << test.seed);
    ResetDrawTally();
    const std::int16_t startLayer = Generate(9, test.seed);
    EXPECT_EQ(CheckMaze(startLayer), "");
    for (int layer = 0; layer <= 6; ++layer) {
      const int full = test.item == ShiftCell ? 9 : 5 + (layer == startLayer ? 1 : 0);
      EXPECT_EQ(CountItems(layer, test.item), layer == test.layer ? test.count : full) << "layer " << layer;
    }
    for (int loop = 0; loop < DrawLoopCount; ++loop) {
      EXPECT_EQ(DrawTally.Skipped[loop], loop == test.loop ? 1 : 0) << DrawLoopNames[loop];
    }
  }
}

// Nothing of an earlier maze, nor stale values on unused layers, changes the maze a seed gives.
TEST_F(GenerationTest, MazesInARowAreIndependent) {
  const std::int16_t first = Generate(7, 77);
  const std::uint64_t fresh = Fingerprint(first);
  for (int grid = 0; grid < 3; ++grid) {
    for (auto& layer : Maze.Planes[grid]) {
      for (auto& line : layer) {
        for (auto& cell : line) cell = static_cast<std::int16_t>(grid == 0 ? DeathCode : 3);
      }
    }
  }
  for (auto& layer : Maze.LayerCensus) {
    for (auto& count : layer) count = 99;
  }
  EXPECT_EQ(Fingerprint(Generate(7, 77)), fresh);
  Generate(9, 5);
  EXPECT_EQ(Fingerprint(Generate(7, 77)), fresh);
  // And two calls in a row give two different mazes.
  SeedRandom(77);
  const std::int16_t a = GenerateMaze();
  const std::uint64_t firstOfTwo = Fingerprint(a);
  const std::int16_t b = GenerateMaze();
  EXPECT_NE(Fingerprint(b), firstOfTwo);
}

// A position taken before a maze brings the generator back there: the second of two mazes in a
// row comes again from its position alone, and the draws go on counting through it.
TEST_F(GenerationTest, APositionGivesItsMazeAgain) {
  GameState.Difficulty = 9;
  SeedRandom(4321.5);
  EXPECT_EQ(CurrentRandomPosition().Seed, 4321500u);
  EXPECT_EQ(CurrentRandomPosition().Draws, 0u);
  GenerateMaze();
  const RandomPosition before = CurrentRandomPosition();
  EXPECT_GT(before.Draws, 0u);
  const std::uint64_t second = Fingerprint(GenerateMaze());
  const RandomPosition after = CurrentRandomPosition();
  const double next = Random();
  Generate(7, 9);
  GameState.Difficulty = 9;
  SetRandomPosition(before);
  EXPECT_EQ(Fingerprint(GenerateMaze()), second);
  EXPECT_EQ(CurrentRandomPosition().Draws, after.Draws);
  EXPECT_EQ(Random(), next);
}

TEST_F(GenerationTest, ShowsTheWorkingBox) {
  TestPlatform platform;
  FillBox(0, 0, 639, 349, 3);
  SetTextColor(15);
  const std::int16_t foreground = Screen.Foreground;
  GameState.FirstMaze = 0;
  Generate(9, 1);
  // A double yellow frame around a black box from (150, 159) to (308, 188).
  struct Pixel {
    int x, y;
    std::int16_t color;
  } pixels[] = {
      {150, 159, 14}, {308, 188, 14}, {150, 188, 14}, {229, 159, 14}, {151, 160, 14},
      {307, 187, 14}, {151, 174, 14}, {152, 161, 0},  {306, 186, 0},  {200, 163, 0},
      {149, 159, 3},  {309, 188, 3},  {150, 158, 3},  {308, 189, 3},
  };
  for (const Pixel& pixel : pixels)
    EXPECT_EQ(GetPixel(pixel.x, pixel.y), pixel.color) << pixel.x << ", " << pixel.y;
  EXPECT_EQ(ScreenTextAt(13, 25, 9), " Working ");
  EXPECT_EQ(TextColorAt(13, 26), 15);
  EXPECT_EQ(Screen.Foreground, foreground);
  EXPECT_EQ(GameState.Difficulty, 9);
  // The panel, from text column 60 on, is untouched while FirstMaze is 0.
  int changed = 0;
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 59 * CharWidth; x < ScreenWidth; ++x) changed += GetPixel(x, y) != 3 ? 1 : 0;
  }
  EXPECT_EQ(changed, 0);
}

// The first maze counts its steps down rows 9 to 18 of the panel and wipes each row as it moves on.
TEST_F(GenerationTest, FirstMazeCountsItsStepsInThePanel) {
  TestPlatform platform;
  SetTextColor(15);
  for (int row = 8; row <= 19; ++row) {
    LocateCursor(static_cast<std::int16_t>(row), 60);
    PrintText("XXXXXXXXXXXXXXXXXXXXX", false);
  }
  GameState.FirstMaze = 1;
  Generate(0, 1);
  EXPECT_EQ(GameState.FirstMaze, 0);
  EXPECT_EQ(ScreenTextAt(8, 60, 21), "XXXXXXXXXXXXXXXXXXXXX");
  for (int row = 9; row <= 18; ++row) EXPECT_EQ(ScreenTextAt(row, 60, 21), std::string(21, ' ')) << row;
  EXPECT_EQ(ScreenTextAt(19, 60, 21), "XXXXXXXXXXXXXXXXXXXXX");
  EXPECT_EQ(TextRow(), 19);
  EXPECT_EQ(TextColumn(), 1);

  // The next maze leaves the panel alone.
  LocateCursor(12, 60);
  PrintText("XXXXXXXXXXXXXXXXXXXXX", false);
  Generate(0, 2);
  EXPECT_EQ(ScreenTextAt(12, 60, 21), "XXXXXXXXXXXXXXXXXXXXX");
}

}  // namespace
