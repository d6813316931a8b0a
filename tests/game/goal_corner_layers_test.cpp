// Row 12, column 12 on a layered maze: only the deepest layer's is the goal, yet the quit
// question looks at the layer on screen.
#include <cmath>

#include "game/ask_quit.h"
#include "game/moves.h"
#include "game/shift.h"
#include "moves_fixture.h"
#include "platform/random.h"

namespace {

using LayeredCornerTest = MovesTest;

constexpr std::int16_t Deepest = 2;

std::vector<std::uint8_t> Page0() {
  return {&Screen.Pages[0][0][0], &Screen.Pages[0][0][0] + sizeof Screen.Pages[0]};
}

// A seed whose shift draws the given layer and starts its search above and left of row 12,
// column 12, so the corner is scanned like any other cell; the generator is left at that seed.
void SeedShiftOnto(std::int16_t layer) {
  for (double seed = 1;; ++seed) {
    SeedRandom(seed);
    const auto drawnLayer = static_cast<std::int16_t>(std::floor(Random() * (Deepest + 1)));
    const int row = static_cast<int>(std::floor(Random() * 13));
    const int column = static_cast<int>(std::floor(Random() * 13));
    if (drawnLayer == layer && row < 8 && column < 8) {
      SeedRandom(seed);
      return;
    }
  }
}

// The corner is a landing place on every layer but the deepest.
TEST_F(LayeredCornerTest, AShiftLandsOnTheCornerOfEveryLayerButTheDeepest) {
  for (std::int16_t layer = 0; layer <= Deepest; ++layer) {
    SCOPED_TRACE(::testing::Message() << "layer " << layer);
    SetUp();
    GameState.DeepestLayer = Deepest;
    Maze.LayerCensus[layer][0] = 1;
    Place(layer, 12, 12, 0, Hidden);
    PutCursor(3, 3);
    SeedShiftOnto(layer);

    const bool moved = ShiftPlayer();

    EXPECT_EQ(moved, layer != Deepest);
    EXPECT_EQ(GameState.CurrentLayer, moved ? layer : 0);
    EXPECT_EQ(GameState.CursorRow, moved ? 12 : 3);
    EXPECT_EQ(GameState.CursorColumn, moved ? 12 : 3);
  }
}

// F3 asks its question unless the corner of the layer on screen is visited, whichever layer the
// visited corner belongs to.
TEST_F(LayeredCornerTest, TheQuitQuestionLooksAtTheCornerOfTheLayerOnScreen) {
  struct Case {
    const char* name;
    std::int16_t visitedCornerLayer;
    bool asks;
  };
  const Case cases[] = {
      {"corner of the layer on screen visited", 0, false},
      {"only the deepest layer's goal visited", Deepest, true},
      {"only a middle layer's corner visited", 1, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SetUp();
    GameState.DeepestLayer = Deepest;
    GameState.Lives = 2;
    Place(test.visitedCornerLayer, 12, 12, 0, Visited);
    DrawBoard();
    const auto before = Page0();
    backend().Script("n");

    EXPECT_EQ(AskQuit(), test.asks ? NextTurn : GameOver);

    // The answer was read only when the question was asked; either way the board is as before.
    EXPECT_EQ(backend().ScriptedKeys.empty(), test.asks);
    EXPECT_TRUE(Page0() == before);
    EXPECT_EQ(ScoreTable.Wins[3] + ScoreTable.Losses[3], 0);
  }
}

}  // namespace
