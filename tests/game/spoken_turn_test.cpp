// The sentences of a turn: the cursor's cell as the board shows it, and the turn's events in words;
// and what one turn's key tells, through HandleKey and the screen's lines.
#include "game/spoken_turn.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/command_keys.h"
#include "game/panel.h"
#include "loop_fixture.h"
#include "platform/spoken_text.h"

namespace {

using SpokenTurnTest = LoopTest;

// One board position and the sentence expected for it. Rows, columns and layers count from 0 here
// and from 1 in the sentence, so row 2, column 4 reads "Row 3, column 5".
struct CellCase {
  const char* name;
  // A code of 0 to 8 is the number of deadly neighbours itself. Each link band adds 9 to it: 12 is
  // 9 + 3, an up arrow with 3 neighbours, and 35 is 27 + 8, a down arrow with 8.
  std::int16_t code, state, item;
  std::int16_t deepest, layer;  // a layered maze when deepest > 0
  int row, column;
  // With this set, hidden and open cells also tell their number, death cell or item; without it
  // they give only their state.
  bool revealed;
  const char* sentence;
};

TEST_F(SpokenTurnTest, TheCursorsCellAsTheBoardShowsIt) {
  const CellCase cases[] = {
      {"hidden", 4, Hidden, NoItem, 0, 0, 2, 4, false, "Row 3, column 5: hidden."},
      {"open", 4, Open, NoItem, 0, 0, 0, 1, false, "Row 1, column 2: open."},
      {"marked life", 4, MarkedLife, NoItem, 0, 0, 12, 0, false, "Row 13, column 1: marked life."},
      {"marked death", DeathCode, MarkedDeath, NoItem, 0, 0, 4, 4, false, "Row 5, column 5: marked death."},
      {"visited, none deadly", 0, Visited, NoItem, 0, 0, 0, 0, false,
       "Row 1, column 1: visited, 0 deadly neighbours."},
      {"visited, one deadly", 1, Visited, NoItem, 0, 0, 1, 1, false,
       "Row 2, column 2: visited, 1 deadly neighbour."},
      {"visited, eight deadly", 8, Visited, NoItem, 0, 0, 6, 6, false,
       "Row 7, column 7: visited, 8 deadly neighbours."},
      {"a spent death cell", DeathCode, Visited, NoItem, 0, 0, 3, 2, false,
       "Row 4, column 3: visited, a death cell."},
      {"a shift cell's red number", 2, Visited, ShiftCell, 0, 0, 5, 8, false,
       "Row 6, column 9: visited, 2 deadly neighbours, a shift cell."},
      // Layered: codes 9..17 link up, 18..26 both ways, 27..35 down.
      {"an up arrow", 12, Visited, NoItem, 4, 1, 0, 2, false,
       "Row 1, column 3, layer 2 of 5: visited, 3 deadly neighbours, arrow up."},
      {"both arrows", 18, Visited, NoItem, 4, 2, 0, 2, false,
       "Row 1, column 3, layer 3 of 5: visited, 0 deadly neighbours, arrows up and down."},
      {"a down arrow", 35, Visited, NoItem, 6, 0, 9, 9, false,
       "Row 10, column 10, layer 1 of 7: visited, 8 deadly neighbours, arrow down."},
      {"a layered hidden cell", 20, Hidden, NoItem, 2, 1, 3, 3, false,
       "Row 4, column 4, layer 2 of 3: hidden."},
      {"the goal", 0, Open, NoItem, 2, 2, 12, 12, false, "Row 13, column 13, layer 3 of 3: open, the goal."},
      {"no goal above the deepest layer", 0, Open, NoItem, 2, 1, 12, 12, false,
       "Row 13, column 13, layer 2 of 3: open."},
      // The revealed look shows what every cell holds.
      {"revealed: a hidden number", 3, Hidden, NoItem, 0, 0, 2, 2, true,
       "Row 3, column 3: hidden, 3 deadly neighbours."},
      {"revealed: a death cell", DeathCode, Open, NoItem, 0, 0, 2, 2, true,
       "Row 3, column 3: open, a death cell."},
      {"revealed: an extra life", 1, Open, ExtraLife, 0, 0, 2, 2, true,
       "Row 3, column 3: open, 1 deadly neighbour, an extra life."},
      {"an extra life out of sight", 1, Open, ExtraLife, 0, 0, 2, 2, false, "Row 3, column 3: open."},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    GameState.DeepestLayer = c.deepest;
    // The cell goes on the layer that is made current, since the sentence describes the cell under
    // the cursor on the current layer.
    GameState.CurrentLayer = c.layer;
    GameState.RevealMode = c.revealed ? 1 : 0;
    Place(c.layer, c.row, c.column, c.code, c.state, c.item);
    PutCursor(c.row, c.column);
    EXPECT_EQ(CursorCellSentence(), c.sentence);
  }
}

// These sentences take their places from the game state, not from arguments, so the state must
// already be that of the event when they are built.
TEST_F(SpokenTurnTest, TheTurnsEventsInWords) {
  GameState.DeathRow = 3;
  GameState.DeathColumn = 0;
  // The cursor is kept away from the death cell, so a life lost told from the cursor, or a throw
  // told from the death cell, would give the wrong numbers.
  PutCursor(8, 12);
  EXPECT_EQ(LifeLostSentence(), "A life lost on row 4, column 1.");
  EXPECT_EQ(ThrowSentence(), "Thrown to row 9, column 13.");
  EXPECT_EQ(ExtraLifeSentence(), "An extra life.");
  GameState.DeepestLayer = 4;
  GameState.CurrentLayer = 3;
  EXPECT_EQ(LifeLostSentence(), "A life lost on row 4, column 1, layer 4 of 5.");
  EXPECT_EQ(ThrowSentence(), "Thrown to row 9, column 13, layer 4 of 5.");
  // The argument picks only "Up" or "Down". The layer named is the current one, so the sentence
  // belongs after the move: index 3 reads as layer 4.
  EXPECT_EQ(LayerChangeSentence(true), "Up to layer 4 of 5.");
  EXPECT_EQ(LayerChangeSentence(false), "Down to layer 4 of 5.");
}

// One key of a turn, handled as the main loop handles it: what the next update tells.
std::vector<std::string> TurnTells(TestBackend& backend, const KeyString& key) {
  backend.Aloud = true;
  // The panel is shown and its lines taken before the key, so that what is returned holds only
  // what the key brought about.
  ShowStatus();
  TakeSpokenText();
  HandleKey(key);
  ShowStatus();
  // The cell is spoken last, yet its line comes out behind the event's and ahead of the panel's,
  // as the tests below expect.
  SpeakPlace(CursorCellSentence());
  return TakeSpokenText().Lines;
}

// Two turns: PgDn moves the cursor diagonally onto the death cell, then Enter steps on it.
TEST_F(SpokenTurnTest, ADeathStepTellsTheLifeTheCellAndThePanelOnce) {
  GameState.Lives = 2;
  Place(0, 1, 1, DeathCode, Open);
  PutCursor(0, 0);
  GameState.PrevCursorRow = 0;
  GameState.PrevCursorColumn = 0;
  // Moving onto the cell gives its sentence alone: the panel has nothing new to tell, and the cell
  // is called open with no hint that it is deadly.
  EXPECT_EQ(TurnTells(platform_.backend, ExtendedKey(ScanPgDn)),
            std::vector<std::string>{"Row 2, column 2: open."});
  const std::vector<std::string> told = TurnTells(platform_.backend, "\r");
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told[0], "A life lost on row 2, column 2.");
  // The cell told is the one the player is back on, while the line before it names the death cell.
  EXPECT_EQ(told[1], "Row 1, column 1: visited, 1 deadly neighbour.");
  EXPECT_NE(std::find(told.begin(), told.end(), "1 life left"), told.end());
  // No line may come twice, for instance once from the event and again from the panel.
  for (std::size_t i = 0; i < told.size(); ++i) {
    EXPECT_EQ(std::count(told.begin(), told.end(), told[i]), 1) << told[i];
  }
}

TEST_F(SpokenTurnTest, AnExtraLifeAndALayerChangeAreSaid) {
  GameState.Difficulty = 8;
  GameState.DeepestLayer = 4;
  GameState.CurrentLayer = 1;
  Place(1, 0, 1, 1, Open, ExtraLife);
  PutCursor(0, 1);
  std::vector<std::string> told = TurnTells(platform_.backend, "\r");
  ASSERT_GE(told.size(), 2u);
  EXPECT_EQ(told[0], "An extra life.");
  // The item is told by its event only; the cell's own sentence leaves it out.
  EXPECT_EQ(told[1], "Row 1, column 2, layer 2 of 5: visited, 1 deadly neighbour.");
  EXPECT_NE(std::find(told.begin(), told.end(), "2 lives left"), told.end());

  // Code 27 is a down link with no deadly neighbours, which lets F8 go from layer index 1 to 2,
  // told as layer 3 of 5.
  Place(1, 0, 1, 27, Visited);
  told = TurnTells(platform_.backend, ExtendedKey(ScanF8));
  ASSERT_GE(told.size(), 2u);
  EXPECT_EQ(told[0], "Down to layer 3 of 5.");
  // A layer change does not step on the cell it reaches, which is told as open and not as visited.
  EXPECT_EQ(told[1], "Row 1, column 2, layer 3 of 5: open.");
  EXPECT_NE(std::find(told.begin(), told.end(), "F7 to go up (3/5)"), told.end());
}

}  // namespace
