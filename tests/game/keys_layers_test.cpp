// F7 and F8: changing layer through a visited linked cell.
#include "game/command_keys.h"
#include "loop_fixture.h"

namespace {

using LayerKeysTest = LoopTest;

struct LayerCase {
  const char* name;
  std::int16_t code, state, layer;
  ScanCode key;
  std::int16_t endLayer;  // the start layer when refused
};

TEST_F(LayerKeysTest, LinksLayersAndVisitsDecide) {
  const LayerCase cases[] = {
      {"up through an up link", 20, Visited, 2, ScanF7, 1},
      {"up through the lowest up-link code", 9, Visited, 1, ScanF7, 0},
      {"up through the highest up-link code", 26, Visited, 3, ScanF7, 2},
      {"up from layer 0", 20, Visited, 0, ScanF7, 0},
      {"up without an up link", 27, Visited, 2, ScanF7, 2},
      {"up from an unvisited cell", 20, Open, 2, ScanF7, 2},
      {"down through a down link", 18, Visited, 1, ScanF8, 2},
      {"down through the highest down-link code", 35, Visited, 0, ScanF8, 1},
      {"down without a down link", 12, Visited, 1, ScanF8, 1},
      {"down from the deepest layer", 20, Visited, 4, ScanF8, 4},
      {"down from an unvisited cell", 30, MarkedLife, 1, ScanF8, 1},
      // A death step after a mark key leaves the cursor on the spent death cell: no way down.
      {"down from a spent death cell", DeathCode, Visited, 1, ScanF8, 1},
      {"down from the fatal cell", FatalCode, Visited, 1, ScanF8, 1},
  };
  for (const LayerCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    platform_.backend.Tunes.clear();
    GameState.Difficulty = 8;
    GameState.DeepestLayer = 4;
    GameState.CurrentLayer = c.layer;
    Place(c.layer, 5, 7, c.code, c.state);
    PutCursor(5, 7);

    EXPECT_EQ(HandleKey(ExtendedKey(c.key)), NextTurn);

    EXPECT_EQ(GameState.CurrentLayer, c.endLayer);
    EXPECT_EQ(Refusals(), c.endLayer == c.layer ? 1 : 0);
    EXPECT_EQ(GameState.CursorRow, 5);
    EXPECT_EQ(GameState.CursorColumn, 7);
  }
}

// Arriving uncovers the cell under the cursor without stepping on it, and the redraw pays nothing.
TEST_F(LayerKeysTest, ArrivalOpensTheCellAndTheRedrawScoresNothing) {
  GameState.Difficulty = 9;
  GameState.DeepestLayer = 6;
  GameState.CurrentLayer = 3;
  GameState.Score = 17;
  Place(3, 8, 2, 20, Visited);
  for (int row = 0; row < BoardSize; ++row)
    for (int column = 0; column < BoardSize; ++column) Place(2, row, column, 4, Visited);
  Place(2, 8, 2, 30, Hidden);
  PutCursor(8, 2);

  HandleKey(ExtendedKey(ScanF7));

  EXPECT_EQ(GameState.CurrentLayer, 2);
  EXPECT_EQ(Maze.CellState[2][8][2], Open);
  EXPECT_EQ(GameState.Score, 17);
  EXPECT_EQ(GameState.ScoreOnDraw, 1);
  // The new layer is on screen: its visited cells white, the arrival cell light blue.
  EXPECT_EQ(CellFill(0, 12), StateColors[Visited]);
  EXPECT_EQ(CellFill(8, 2), StateColors[Open]);
  EXPECT_EQ(GetPixel(455, 200), 14);
}

// An arrival cell the player already uncovered keeps its state.
TEST_F(LayerKeysTest, AnUncoveredArrivalCellKeepsItsState) {
  for (const std::int16_t state : {Open, MarkedDeath, Visited}) {
    SCOPED_TRACE(state);
    SetUp();
    GameState.Difficulty = 7;
    GameState.DeepestLayer = 2;
    GameState.CurrentLayer = 0;
    Place(0, 1, 1, 19, Visited);
    Place(1, 1, 1, 3, state);
    PutCursor(1, 1);
    HandleKey(ExtendedKey(ScanF8));
    EXPECT_EQ(GameState.CurrentLayer, 1);
    EXPECT_EQ(Maze.CellState[1][1][1], state);
  }
}

}  // namespace
