// The cursor keys: steps over uncovered cells, jumps over spent death cells, refusals.
#include "board/cell_drawing.h"
#include "game/command_keys.h"
#include "loop_fixture.h"

namespace {

using CursorKeysTest = LoopTest;

// A cell placed on layer 0 before the key is pressed. Cells a case doesn't list stay as the
// fixture sets them, which the cases with an empty list rely on to step freely.
struct CellSetup {
  int row, column;
  std::int16_t code, state;
};

// For a refused key the end cell repeats the start cell, so the same checks prove the cursor
// stayed put.
struct CursorCase {
  const char* name;
  std::vector<CellSetup> cells;
  int startRow, startColumn;
  ScanCode key;
  int endRow, endColumn;
  bool refused;
};

// A jump carries on in the key's direction past each visited death cell and lands on the first
// cell beyond. From 5,5 with 6,5 and 7,5 spent, Down ends at 8,5. If that landing cell is hidden
// or off the board, the whole move is refused and the cursor doesn't stop halfway.
TEST_F(CursorKeysTest, StepsJumpsAndRefusals) {
  const std::vector<CursorCase> cases = {
      {"up from row 0", {}, 0, 5, ScanUp, 0, 5, true},
      {"left from column 0", {}, 4, 0, ScanLeft, 4, 0, true},
      {"down-right from the corner", {}, 12, 12, ScanPgDn, 12, 12, true},
      {"onto a hidden cell", {{5, 6, 1, Hidden}}, 5, 5, ScanRight, 5, 5, true},
      {"onto an open cell", {}, 5, 5, ScanRight, 5, 6, false},
      {"onto a marked cell", {{4, 5, 1, MarkedDeath}}, 5, 5, ScanUp, 4, 5, false},
      {"onto a visited safe cell", {{6, 4, 2, Visited}}, 5, 5, ScanEnd, 6, 4, false},
      {"onto an open death cell: the player cannot know",
       {{5, 4, DeathCode, Open}},
       5,
       5,
       ScanLeft,
       5,
       4,
       false},
      {"diagonal jump over a spent death cell", {{6, 6, DeathCode, Visited}}, 5, 5, ScanPgDn, 7, 7, false},
      {"jump over two spent death cells",
       {{6, 5, DeathCode, Visited}, {7, 5, DeathCode, Visited}},
       5,
       5,
       ScanDown,
       8,
       5,
       false},
      {"spent death cell, then a hidden cell",
       {{4, 4, DeathCode, Visited}, {3, 3, 1, Hidden}},
       5,
       5,
       ScanHome,
       5,
       5,
       true},
      {"spent death cell at the edge", {{12, 3, DeathCode, Visited}}, 11, 3, ScanDown, 11, 3, true},
      {"up and right", {}, 5, 5, ScanPgUp, 4, 6, false},
  };
  for (const CursorCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // The tune count below must cover this case's key alone.
    platform_.backend.Tunes.clear();
    for (const CellSetup& cell : c.cells) Place(0, cell.row, cell.column, cell.code, cell.state);
    PutCursor(c.startRow, c.startColumn);

    // A refused step also returns NextTurn, so the outcome can't tell the two apart; the cursor
    // and the refusal count do.
    EXPECT_EQ(HandleKey(ExtendedKey(c.key)), NextTurn);

    EXPECT_EQ(GameState.CursorRow, c.endRow);
    EXPECT_EQ(GameState.CursorColumn, c.endColumn);
    EXPECT_EQ(Refusals(), c.refused ? 1 : 0);
    // A refusal sounds exactly one tune, and an accepted step or jump is silent.
    EXPECT_EQ(Tunes().size(), c.refused ? 1u : 0u);
  }
}

TEST_F(CursorKeysTest, EachKeyStepsItsOwnWay) {
  struct Step {
    ScanCode key;
    int rowStep, columnStep;
  };
  for (const Step step :
       {Step{ScanHome, -1, -1}, Step{ScanUp, -1, 0}, Step{ScanPgUp, -1, 1}, Step{ScanLeft, 0, -1},
        Step{ScanRight, 0, 1}, Step{ScanEnd, 1, -1}, Step{ScanDown, 1, 0}, Step{ScanPgDn, 1, 1}}) {
    SCOPED_TRACE(static_cast<int>(step.key));
    // Back to the middle before each key, so every step starts from the same cell with room on all
    // sides and its offset can be read directly.
    PutCursor(6, 6);
    HandleKey(ExtendedKey(step.key));
    EXPECT_EQ(GameState.CursorRow, 6 + step.rowStep);
    EXPECT_EQ(GameState.CursorColumn, 6 + step.columnStep);
  }
  // The count runs over all eight keys, so one refused direction fails here.
  EXPECT_EQ(Refusals(), 0);
}

// The key erases the frame where the cursor stood; the next turn's refresh draws it anew.
TEST_F(CursorKeysTest, AKeyErasesTheFrameAndRemembersWhereTheCursorWas) {
  // The cell and its frame have to be on the screen first, or the pixel checks below would have
  // nothing to see erased.
  DrawCell(0, 3, 3);
  DrawCursorFrame(3, 3, CursorColor);
  PutCursor(3, 3);
  HandleKey(ExtendedKey(ScanDown));
  EXPECT_EQ(GameState.PrevCursorRow, 3);
  EXPECT_EQ(GameState.PrevCursorColumn, 3);
  EXPECT_EQ(GameState.CursorRow, 4);
  // The old cell: black outer line, its blue fill on the two inner lines.
  EXPECT_EQ(GetPixel(35 * 3 + 10, 26 * 3), 0);
  EXPECT_EQ(GetPixel(35 * 3 + 10, 26 * 3 + 1), StateColors[Open]);
  EXPECT_EQ(GetPixel(35 * 3 + 10, 26 * 3 + 2), StateColors[Open]);
}

// Only extended keys remember the cursor cell: a refused step too, an ordinary key never.
TEST_F(CursorKeysTest, OnlyExtendedKeysRememberTheCursorCell) {
  // The cursor never stands on 9,9 in this test, so any write to the remembered cell shows.
  GameState.PrevCursorRow = 9;
  GameState.PrevCursorColumn = 9;
  PutCursor(0, 4);
  HandleKey("x");
  EXPECT_EQ(GameState.PrevCursorRow, 9);
  EXPECT_EQ(GameState.PrevCursorColumn, 9);
  // The step fails, yet the remembered cell becomes 0,4, where the cursor still stands.
  HandleKey(ExtendedKey(ScanUp));  // refused at the top edge
  EXPECT_EQ(GameState.PrevCursorRow, 0);
  EXPECT_EQ(GameState.PrevCursorColumn, 4);
  PutCursor(2, 2);
  HandleKey(ExtendedKey(ScanF9));  // not a game key
  EXPECT_EQ(GameState.PrevCursorRow, 2);
  EXPECT_EQ(GameState.PrevCursorColumn, 2);
}

}  // namespace
