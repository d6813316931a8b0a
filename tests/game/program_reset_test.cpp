// The one reset of the whole program: whatever a run left behind, the next starts as the first did.
#include "game/program_reset.h"

#include <gtest/gtest.h>

#include "maze/death_rows.h"
#include "maze/maze_model.h"
#include "platform/end.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "scores/score_table.h"
#include "shared/game_state.h"
#include "support/test_backend.h"

namespace {

TEST(ProgramReset, EveryProgramWideStructIsAsBeforeStartUp) {
  TestPlatform platform;
  GameState.Score = 77;
  GameState.DeepestLayer = 6;
  GameState.ScoreFileName = "OTHER.SCO";
  Maze.CellCode[6][12][12] = DeathCode;
  Maze.CellState[0][3][4] = Visited;
  Maze.LayerCensus[3][36] = 9;
  ScoreTable.Entries[0] = {"Ace", 3, -57, "03-14-1993"};
  ScoreTable.EntryCount = 1;
  ScoreTable.Wins[2] = 4;
  // The array has one slot beyond index ScoreEntries - 1, and the reset must cover it too, which
  // is why the loop below runs to i <= ScoreEntries.
  ScoreTable.Entries[ScoreEntries].Difficulty = 5;
  QueueKey("x");
  PlayMusic("mbl4cdefg");
  // Without notes waiting here, the later check for 0 would prove nothing.
  ASSERT_GT(QueuedNotes(), 0);
  SetCloseHandler([] {});
  SeedRandom(12.5);
  DeathRows.Rows[2][4] = 0x3FFE;
  ResetRandom();
  // This is the first number after ResetRandom. The extra draw that follows moves the sequence on,
  // so the last check fails if ResetProgramState skips the generator.
  const double firstDraw = Random();
  Random();

  ResetProgramState();

  EXPECT_EQ(GameState.Score, 0);
  EXPECT_EQ(GameState.DeepestLayer, 0);
  EXPECT_EQ(GameState.ScoreFileName, "");
  EXPECT_EQ(Maze.CellCode[6][12][12], 0);
  EXPECT_EQ(Maze.CellState[0][3][4], Hidden);
  EXPECT_EQ(Maze.LayerCensus[3][36], 0);
  EXPECT_EQ(ScoreTable.EntryCount, 0);
  EXPECT_EQ(ScoreTable.Wins[2], 0);
  for (int i = 0; i <= ScoreEntries; ++i) {
    // An empty entry has Difficulty -1, because 0 is a difficulty a player can choose; filling the
    // table with zeros would not be enough.
    EXPECT_EQ(ScoreTable.Entries[i].Difficulty, -1) << i;
    EXPECT_EQ(ScoreTable.Entries[i].Name, "") << i;
  }
  EXPECT_EQ(Screen.Mode, TextMode);
  EXPECT_EQ(WaitingKeys(), 0);
  EXPECT_EQ(QueuedNotes(), 0);
  EXPECT_EQ(CloseHandler(), nullptr);
  EXPECT_EQ(DeathRows.Rows[2][4], 0);
  // The random numbers start again as before any seed.
  EXPECT_EQ(Random(), firstDraw);
}

}  // namespace
