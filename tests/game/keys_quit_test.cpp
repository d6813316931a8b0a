// F3 "Are you sure?": the question, its answers, and when a finished game passes straight through.
#include "game/ask_quit.h"
#include "game/command_keys.h"
#include "game/moves.h"
#include "game/panel.h"
#include "loop_fixture.h"
#include "support/screen_text.h"

namespace {

using QuitKeyTest = LoopTest;

TEST_F(QuitKeyTest, YesEndsTheGameWithNoScore) {
  for (const char* answer : {"y", "Y"}) {
    SCOPED_TRACE(answer);
    SetUp();
    GameState.Score = 42;
    const auto before = Page0();
    platform_.backend.Script(answer);
    EXPECT_EQ(HandleKey(ExtendedKey(ScanF3)), QuitConfirmed);
    EXPECT_EQ(GameState.Score, 0);
    EXPECT_EQ(ScreenTextAt(19, 60, 14), "Your score is ");
    EXPECT_EQ(ScoreTable.Losses[3], 0);
    EXPECT_EQ(ScoreTable.Wins[3], 0);
    // The box is gone; only the score lines changed.
    const auto after = Page0();
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < 456; ++x) ASSERT_EQ(after[y * ScreenWidth + x], before[y * ScreenWidth + x]);
  }
}

TEST_F(QuitKeyTest, AnyOtherAnswerGoesOnWithTheScreenAsItWas) {
  for (const KeyString& answer : {KeyString("\r"), KeyString("n"), KeyString("x"), ExtendedKey(ScanF3)}) {
    SCOPED_TRACE(static_cast<int>(answer.back()));
    SetUp();
    DrawLayer(0);
    ShowPanel();
    GameState.Score = 42;
    const auto before = Page0();
    platform_.backend.ScriptKey(answer);
    EXPECT_EQ(HandleKey(ExtendedKey(ScanF3)), NextTurn);
    EXPECT_EQ(GameState.Score, 42);
    EXPECT_TRUE(Page0() == before);
  }
}

// What the player sees while the question waits: a double magenta frame and the prompt.
TEST_F(QuitKeyTest, TheQuestionBoxWhileItWaits) {
  DrawLayer(0);
  platform_.backend.ThrowWhenOutOfKeys = true;
  EXPECT_THROW(AskQuit(), OutOfKeys);
  EXPECT_EQ(ScreenTextAt(13, 22, 15), "Are you sure? \xDB");
  EXPECT_EQ(TextColorAt(13, 22), 15);
  for (const int x : {150, 151, 307, 308}) EXPECT_EQ(GetPixel(x, 170), 13) << x;
  for (const int y : {159, 160, 187, 188}) EXPECT_EQ(GetPixel(200, y), 13) << y;
  EXPECT_EQ(GetPixel(152, 161), 0);
  EXPECT_EQ(GetPixel(149, 170), StateColors[Open]);
}

// No question once the goal cell is visited or no life is left.
TEST_F(QuitKeyTest, ASpentGamePassesStraightThrough) {
  struct Case {
    const char* name;
    std::int16_t goalState, lives;
  };
  for (const Case c : {Case{"goal visited", Visited, 2}, Case{"no life left", Open, 0}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    GameState.Lives = c.lives;
    Place(0, 12, 12, 1, c.goalState);
    const auto before = Page0();
    EXPECT_EQ(AskQuit(), GameOver);  // a wait would throw: the test gives no keys
    EXPECT_TRUE(Page0() == before);
  }
}

// A death step back onto the unvisited goal of the deepest layer wins the game; it is then over.
TEST_F(QuitKeyTest, AGameWonByADeathStepOntoTheGoalIsOver) {
  GameState.Lives = 2;
  Place(0, 11, 11, DeathCode, Open);
  PutCursor(12, 12);
  HandleKey(ExtendedKey(ScanHome));
  ASSERT_EQ(GameState.CursorRow, 11);
  TurnOutcome outcome = NextTurn;
  EXPECT_NO_THROW(outcome = HandleKey("\r"));  // a question would wait for a key the test does not give
  EXPECT_EQ(outcome, GameOver);
  EXPECT_NE(ScreenTextAt(13, 22, 13), "Are you sure?");
  EXPECT_EQ(GameState.CursorRow, 12);
  EXPECT_EQ(GameState.CursorColumn, 12);
  EXPECT_EQ(Maze.CellState[0][12][12], Open);
  EXPECT_EQ(GameState.Lives, 1);
  EXPECT_EQ(GameState.LastGameWon, 1);
  EXPECT_EQ(ScoreTable.Wins[3], 1);
}

}  // namespace
