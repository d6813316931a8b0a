// Moves reached through the turn's keys: where a death step puts the cursor, and how a move ends a game.
#include "game/command_keys.h"
#include "game/moves.h"
#include "game/tunes.h"
#include "moves_fixture.h"
#include "support/screen_text.h"

namespace {

using MoveKeysTest = MovesTest;

const KeyString Enter = "\r";

// The cursor returns to where the last extended key found it: the cell before an arrow key,
// but the death cell itself after a mark key.
TEST_F(MoveKeysTest, ADeathStepReturnsToWhereTheLastExtendedKeyFoundTheCursor) {
  struct Case {
    const char* name;
    std::vector<KeyString> keys;
    int row, column;
  };
  const Case cases[] = {
      {"arrow, Enter", {ExtendedKey(ScanRight), Enter}, 4, 4},
      {"arrow, mark, Enter", {ExtendedKey(ScanRight), ExtendedKey(ScanF5), Enter}, 4, 5},
      {"arrow, mark twice, Enter",
       {ExtendedKey(ScanRight), ExtendedKey(ScanF6), ExtendedKey(ScanF6), Enter},
       4,
       5},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SetUp();
    GameState.Lives = 3;
    GameState.Score = 40;
    Place(0, 4, 4, 1, Visited);
    Place(0, 4, 5, DeathCode, Open);
    PutCursor(4, 4);
    DrawBoard();

    for (const KeyString& key : test.keys) EXPECT_EQ(HandleKey(key), NextTurn);

    EXPECT_EQ(GameState.Lives, 2);
    EXPECT_EQ(GameState.Score, 30);
    EXPECT_EQ(GameState.CursorRow, test.row);
    EXPECT_EQ(GameState.CursorColumn, test.column);
    EXPECT_EQ(Maze.CellState[0][4][5], Visited);
    EXPECT_EQ(CellFill(4, 5), 4);
  }
}

// A move that ends the game goes straight on to the after-game steps, without any question.
TEST_F(MoveKeysTest, AMoveThatEndsTheGameAsksNothing) {
  struct Case {
    const char* name;
    std::int16_t lives;
    bool won;
    const char* message;
  };
  // From the goal, Home moves onto the death cell diagonally above it.
  const Case cases[] = {
      {"the last life lost", 1, false, "You have died"},
      {"put back onto the goal", 2, true, " You win "},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SetUp();
    GameState.Lives = test.lives;
    Place(0, 12, 12, 2, Open);
    Place(0, 11, 11, DeathCode, Open);
    PutCursor(12, 12);
    DrawBoard();

    EXPECT_EQ(HandleKey(ExtendedKey(ScanHome)), NextTurn);
    // The test backend throws if the program waits for a key here.
    EXPECT_EQ(HandleKey(Enter), GameOver);

    EXPECT_TRUE(GameState.GameEnded);
    EXPECT_EQ(ScoreTable.Wins[3], test.won ? 1 : 0);
    EXPECT_EQ(ScoreTable.Losses[3], test.won ? 0 : 1);
    EXPECT_EQ(GameState.LastGameWon, test.won ? 1 : 0);
    const std::string shown = test.won ? ScreenTextAt(14, 66, 9) : ScreenTextAt(14, 64, 13);
    EXPECT_EQ(shown, test.message);
  }
}

TEST_F(MoveKeysTest, SteppingOntoTheGoalWins) {
  GameState.Lives = 1;
  Place(0, 11, 12, 1, Visited);
  Place(0, 12, 12, 1, Open);
  PutCursor(11, 12);
  DrawBoard();

  EXPECT_EQ(HandleKey(ExtendedKey(ScanDown)), NextTurn);
  EXPECT_EQ(HandleKey(Enter), GameOver);

  EXPECT_EQ(Maze.CellState[0][12][12], Visited);
  EXPECT_EQ(ScoreTable.Wins[3], 1);
  EXPECT_EQ(Tunes(), (std::vector<std::string>{std::string(GameWonTune)}));
}

}  // namespace
