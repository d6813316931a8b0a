// The key table of a turn: which key does what and what it leads to.
#include "game/command_keys.h"

#include "game/panel.h"
#include "loop_fixture.h"
#include "support/screen_text.h"

namespace {

using KeyTableTest = LoopTest;

void AddEntry(const char* name, std::int16_t score) {
  ScoreEntry& entry = ScoreTable.Entries[ScoreTable.EntryCount++];
  entry = {name, 3, score, "01-01-2000"};
}

// Every digit starts a new game; only a new value is written, in the cursor colour, at column 75.
TEST_F(KeyTableTest, DigitsSetTheDifficultyAndStartANewGame) {
  for (char digit = '0'; digit <= '9'; ++digit) {
    SCOPED_TRACE(digit);
    SetUp();
    ShowPanel();
    LocateCursor(24, 60);
    PrintText("Password: ", false);
    EXPECT_EQ(HandleKey(std::string(1, digit)), NewGame);
    EXPECT_EQ(GameState.Difficulty, digit - '0');
    EXPECT_EQ(ScreenTextAt(9, 60, 16), std::string("Difficulty now ") + digit);
    if (digit == '3') {
      EXPECT_EQ(TextColorAt(9, 75), 15);
      EXPECT_EQ(ScreenTextAt(24, 60, 10), "Password: ");
    } else {
      EXPECT_EQ(TextColorAt(9, 75), CursorColor);
      EXPECT_EQ(ScreenTextAt(24, 60, 21), std::string(21, ' '));
    }
    EXPECT_EQ(Refusals(), 0);
  }
}

TEST_F(KeyTableTest, OtherOrdinaryKeysAreRefused) {
  for (const char* key : {"x", "Y", " ", "\x1b", "\b", "\t", "*"}) {
    SCOPED_TRACE(static_cast<int>(key[0]));
    EXPECT_EQ(HandleKey(key), NextTurn);
  }
  EXPECT_EQ(Refusals(), 7);
  EXPECT_EQ(GameState.Difficulty, 3);
}

TEST_F(KeyTableTest, UnlistedExtendedKeysAreRefused) {
  for (const ScanCode key : {ScanF9, ScanF10, ScanF11, ScanF12, ScanIns, ScanDel}) {
    SCOPED_TRACE(static_cast<int>(key));
    EXPECT_EQ(HandleKey(ExtendedKey(key)), NextTurn);
  }
  EXPECT_EQ(HandleKey(ExtendedKey(76)), NextTurn);  // the keypad's middle key
  EXPECT_EQ(Refusals(), 7);
}

// F2 flips the switch both ways; with the sound off a refusal still happens, silently.
TEST_F(KeyTableTest, F2TogglesTheSoundLine) {
  EXPECT_EQ(HandleKey(ExtendedKey(ScanF2)), NextTurn);
  EXPECT_EQ(GameState.SoundOn, 0);
  EXPECT_EQ(ScreenTextAt(2, 60, 20), "F2 to turn sound on ");
  EXPECT_EQ(TextColorAt(2, 60), 7);
  EXPECT_EQ(Screen.Foreground, 15);
  HandleKey("q");
  EXPECT_TRUE(Tunes().empty());
  EXPECT_EQ(HandleKey(ExtendedKey(ScanF2)), NextTurn);
  EXPECT_EQ(GameState.SoundOn, 1);
  EXPECT_EQ(ScreenTextAt(2, 60, 20), "F2 to turn sound off");
}

TEST_F(KeyTableTest, F4WithAnEmptyTableIsRefused) {
  const auto before = Page0();
  EXPECT_EQ(HandleKey(ExtendedKey(ScanF4)), NextTurn);
  EXPECT_EQ(Refusals(), 1);
  EXPECT_EQ(GameState.ScoresShown, 0);
  EXPECT_TRUE(Page0() == before);
}

// The score screen goes on with the game, unless its F10 deleted every score.
TEST_F(KeyTableTest, F4ShowsTheScoresAndANewGameFollowsTheirDeletion) {
  AddEntry("Ace", -57);
  platform_.backend.Script("x");
  EXPECT_EQ(HandleKey(ExtendedKey(ScanF4)), NextTurn);
  EXPECT_EQ(GameState.ScoresShown, 1);
  EXPECT_EQ(ScoreTable.EntryCount, 1);

  platform_.backend.ScriptKey(ExtendedKey(ScanF10));
  EXPECT_EQ(HandleKey(ExtendedKey(ScanF4)), NewGame);
  EXPECT_EQ(ScoreTable.EntryCount, 0);
  EXPECT_EQ(Refusals(), 0);
}

TEST_F(KeyTableTest, F1ShowsHelpAndTheGameGoesOn) {
  DrawCell(0, 0, 0);
  ShowPanel();
  const auto before = Page0();
  platform_.backend.Script("x");
  EXPECT_EQ(HandleKey(ExtendedKey(ScanF1)), NextTurn);
  EXPECT_TRUE(platform_.backend.ScriptedKeys.empty());
  EXPECT_TRUE(Page0() == before);
  EXPECT_EQ(Refusals(), 0);
}

// Enter steps onto the cell; reaching the goal ends the game without a question.
TEST_F(KeyTableTest, EnterSelectsTheCellAndTheGoalEndsTheGame) {
  PutCursor(5, 5);
  EXPECT_EQ(HandleKey("\r"), NextTurn);
  EXPECT_EQ(Maze.CellState[0][5][5], Visited);

  PutCursor(12, 12);
  EXPECT_EQ(HandleKey("\r"), GameOver);  // no key is waited for: the test has none to give
  EXPECT_EQ(GameState.LastGameWon, 1);
  EXPECT_EQ(ScoreTable.Wins[3], 1);
}

}  // namespace
