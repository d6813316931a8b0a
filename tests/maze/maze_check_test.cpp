// The maze checker finds each kind of broken promise in an otherwise sound maze.
#include "maze/maze_check.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "game/program_reset.h"
#include "maze/generation.h"
#include "maze/maze_model.h"
#include "platform/random.h"
#include "shared/game_state.h"

namespace {

// Generates sound mazes, breaks one rule in each and expects the checker's message to name that
// rule. Each case resets the program state, sets the difficulty, looks for a seed whose maze suits
// the spoilers, and requires a clean check before spoiling, so a later fault comes from the
// spoiling alone. The spoilers edit the global Maze, mostly at a cell picked by a search in
// reading order. A second test keeps the maze intact and gives the checker a wrong start layer,
// then a wrong depth.
struct Place {
  int layer, row, column;
};

// The first cell in reading order, layer by layer, that satisfies the test.
Place Find(const std::function<bool(int, int, int)>& test) {
  for (int layer = 0; layer <= GameState.DeepestLayer; ++layer) {
    for (int row = 0; row < BoardSize; ++row) {
      for (int column = 0; column < BoardSize; ++column) {
        if (test(layer, row, column)) return {layer, row, column};
      }
    }
  }
  // Records the failure without stopping the test; the cell returned next only gives the caller
  // valid indices.
  ADD_FAILURE() << "no such cell";
  return {0, 6, 6};
}

// A walled-in death cell with no walled-in neighbour: making it safe spoils nothing but reachability.
bool Lonely(int layer, int row, int column) {
  if (Maze.CellItem[layer][row][column] != EnclosedDeath) return false;
  for (int r = row - 1; r <= row + 1; ++r) {
    for (int c = column - 1; c <= column + 1; ++c) {
      // The range tests come before the array read, so a corner cell looks at three neighbours and
      // nothing off the board.
      if ((r != row || c != column) && r >= 0 && r < 13 && c >= 0 && c < 13 &&
          Maze.CellItem[layer][r][c] == EnclosedDeath) {
        return false;
      }
    }
  }
  return true;
}

// Returns a reference, so assigning to or incrementing the result changes Maze itself.
std::int16_t& Code(const Place& place) { return Maze.CellCode[place.layer][place.row][place.column]; }
std::int16_t& Item(const Place& place) { return Maze.CellItem[place.layer][place.row][place.column]; }

TEST(MazeCheckTest, FindsEachBrokenPromise) {
  struct Case {
    const char* what;
    std::int16_t difficulty;
    std::function<void(std::int16_t startLayer)> spoil;
    const char* fault;  // a part of the description
  } cases[] = {
      {"a hidden cell opened", 9, [](std::int16_t) { Maze.CellState[6][6][6] = Open; }, "state"},
      {"a death cell in the start corner", 9,
       [](std::int16_t start) { Maze.CellCode[start][1][2] = DeathCode; }, "start"},
      {"a count one too high", 9,
       [](std::int16_t) {
         // A code below 36 is a link band plus a count of 0 to 8. A count of 8 is passed over
         // because adding one would carry into the next band: 8 would become 9, an up link with
         // count 0.
         ++Code(Find([](int l, int r, int c) {
           return Maze.CellCode[l][r][c] % 9 < 8 && Maze.CellCode[l][r][c] < 36;
         }));
       },
       "wrong count"},
      {"an up link without its down link", 9,
       [](std::int16_t) {
         const Place p = Find(
             [](int l, int r, int c) { return Maze.CellCode[l][r][c] >= 9 && Maze.CellCode[l][r][c] <= 17; });
         // The remainder drops the link band and keeps the count, so 30 becomes 3 and the count
         // stays right while the link is gone.
         Maze.CellCode[p.layer - 1][p.row][p.column] =
             static_cast<std::int16_t>(Maze.CellCode[p.layer - 1][p.row][p.column] % 9);
       },
       "without its pair"},
      {"a down link on the deepest layer", 9, [](std::int16_t) { Maze.CellCode[6][12][12] = 27; }, "deepest"},
      {"an ExtraLife taken", 9,
       [](std::int16_t) {
         Item(Find([](int l, int r, int c) { return l == 3 && Maze.CellItem[l][r][c] == ExtraLife; })) =
             NoItem;
       },
       "ExtraLife"},
      {"a ShiftCell too many", 9,
       [](std::int16_t) {
         Item(Find([](int l, int r, int c) {
           return l == 2 && r >= 2 && r <= 10 && c >= 2 && c <= 10 && Maze.CellCode[l][r][c] < 36 &&
                  Maze.CellItem[l][r][c] == 0;
         })) = ShiftCell;
       },
       "ShiftCell"},
      {"an item on the goal", 9, [](std::int16_t) { Maze.CellItem[6][12][12] = ExtraLife; }, "goal"},
      {"the goal a death cell", 4, [](std::int16_t) { Maze.CellCode[0][12][12] = DeathCode; }, "goal"},
      {"a walled-in death cell unmarked", 9,
       [](std::int16_t) {
         Item(Find([](int l, int r, int c) { return Maze.CellItem[l][r][c] == EnclosedDeath; })) = NoItem;
       },
       "death cell item"},
      {"a census row off by one", 9, [](std::int16_t) { ++Maze.LayerCensus[4][20]; },
       "census row 20 of layer 4"},
      {"a death cell marked fatal", 9,
       [](std::int16_t) {
         Code(Find([](int l, int r, int c) { return Maze.CellCode[l][r][c] == DeathCode; })) = FatalCode;
       },
       "code 37"},
      {"a walled-in cell made safe", 6,
       [](std::int16_t) {
         const Place p = Find([](int l, int r, int c) {
           return Maze.CellItem[l][r][c] == EnclosedDeath && (r != 12 || c != 12);
         });
         // Counts the board cells of the 3 by 3 block, the cell itself included: 4 in a corner, 6
         // on an edge, 9 inside.
         int neighbours = 0;
         for (int r = p.row - 1; r <= p.row + 1; ++r) {
           for (int c = p.column - 1; c <= p.column + 1; ++c)
             neighbours += (r >= 0 && r < 13 && c >= 0 && c < 13) ? 1 : 0;
         }
         // All neighbours of a walled-in cell are death cells, so its count as a safe cell is the
         // block less itself, such as 8 inside.
         Code(p) = static_cast<std::int16_t>(neighbours - 1);
         Item(p) = NoItem;
         // Keeps the census in step with the new code, so that reachability is what fails. Layer 0
         // is the only layer at difficulty 6.
         ++Maze.LayerCensus[0][neighbours - 1];
       },
       "out of reach"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    ResetProgramState();
    GameState.Difficulty = test.difficulty;
    // A maze with a walled-in death cell away from the goal and from other walled-in cells.
    double seed = 1;
    std::int16_t startLayer = 0;
    for (;; seed += 1) {
      // GenerateMaze takes no arguments: seed and difficulty must both be set before the call.
      SeedRandom(seed);
      startLayer = GenerateMaze();
      bool walledIn = false;
      for (int layer = 0; layer <= GameState.DeepestLayer; ++layer) {
        // Stops short of row 12, which holds the goal.
        for (int row = 0; row < 12; ++row) {
          for (int column = 0; column < BoardSize; ++column) walledIn |= Lonely(layer, row, column);
        }
      }
      if (walledIn) break;
    }
    ASSERT_EQ(CheckMaze(startLayer), "") << "seed " << seed;
    test.spoil(startLayer);
    const std::string fault = CheckMaze(startLayer);
    EXPECT_NE(fault.find(test.fault), std::string::npos) << "seed " << seed << ": " << fault;
  }
}

TEST(MazeCheckTest, ChecksTheStartLayerAndTheDepth) {
  ResetProgramState();
  GameState.Difficulty = 7;
  SeedRandom(3);
  const std::int16_t startLayer = GenerateMaze();
  EXPECT_EQ(CheckMaze(startLayer), "");
  EXPECT_NE(CheckMaze(2), "");
  // Difficulty 7 goes with a deepest layer of 2, so 4 contradicts it.
  GameState.DeepestLayer = 4;
  EXPECT_NE(CheckMaze(startLayer).find("DeepestLayer"), std::string::npos);
}

}  // namespace
