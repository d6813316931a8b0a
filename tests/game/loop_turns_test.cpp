// The turn loop: a refresh before every key, a digit's new game, and the ends of a game.
#include "game/main_loop.h"
#include "loop_fixture.h"
#include "platform/random.h"
#include "support/screen_text.h"

namespace {

using TurnLoopTest = LoopTest;

// A game with points dropped by a digit is neither recorded nor counted; the new one is fresh.
TEST_F(TurnLoopTest, ADigitDropsTheGameForANewOne) {
  SeedRandom(99);
  platform_.backend.ScriptKey(ExtendedKey(ScanRight));
  platform_.backend.Script("\r5");
  platform_.backend.ScriptKey(ExtendedKey(ScanF3));
  platform_.backend.Script("y");

  PlayTurns();

  EXPECT_TRUE(platform_.backend.ScriptedKeys.empty());
  EXPECT_EQ(GameState.Difficulty, 5);
  EXPECT_EQ(GameState.Lives, 1);
  EXPECT_EQ(GameState.Score, 0);
  EXPECT_EQ(GameState.CursorRow, 0);
  EXPECT_EQ(GameState.CursorColumn, 0);
  EXPECT_EQ(ScoreTable.EntryCount, 0);
  EXPECT_EQ(ScoreTable.Wins[3] + ScoreTable.Losses[3] + ScoreTable.Wins[5] + ScoreTable.Losses[5], 0);
  EXPECT_EQ(ScreenTextAt(9, 60, 16), "Difficulty now 5");
}

// Each key finds the panel refreshed: the lives line and the cursor where the last key left it.
TEST_F(TurnLoopTest, EveryKeyFindsThePanelRefreshed) {
  GameState.Lives = 3;
  GameState.DiedThisMove = 1;
  platform_.backend.ScriptKey(ExtendedKey(ScanDown));
  EXPECT_THROW(PlayTurns(), OutOfKeys);
  EXPECT_EQ(ScreenTextAt(17, 60, 12), "3 lives left");
  EXPECT_EQ(ScreenTextAt(1, 60, 11), "F1 for help");
  EXPECT_EQ(GameState.DiedThisMove, 0);
  for (const int inset : {0, 1, 2}) EXPECT_EQ(GetPixel(35 * 0 + 10, 26 * 1 + inset), CursorColor);
  EXPECT_EQ(GetPixel(10, 0), 0);  // the frame left the start cell
}

TEST_F(TurnLoopTest, ReachingTheGoalEndsTheTurns) {
  PutCursor(11, 11);
  platform_.backend.ScriptKey(ExtendedKey(ScanPgDn));
  platform_.backend.Script("\r");
  PlayTurns();
  EXPECT_EQ(GameState.LastGameWon, 1);
  EXPECT_TRUE(GameState.GameEnded);
  EXPECT_EQ(ScoreTable.Wins[3], 1);
}

}  // namespace
