// After a game: "Play again?" and every key it takes.
#include "game/after_game.h"

#include <unistd.h>

#include <filesystem>

#include "game/events.h"
#include "game/panel.h"
#include "loop_fixture.h"
#include "platform/end.h"
#include "support/screen_text.h"

namespace {

// A game that has just ended on the hand-made board, with no points to record.
class AfterGameTest : public LoopTest {
 protected:
  void SetUp() override {
    LoopTest::SetUp();
    GameState.Lives = 1;
    GameState.ScoreFileName = "KORVEL.SCO";
    DrawLayer(0);
    ShowPanel();
    GameState.Score = 0;  // after the drawing, which scores the visited start cell
  }

  // Runs AfterGame on the keys given; true when it returned for a new game.
  bool PlayAgain(const std::vector<KeyString>& keys) {
    for (const KeyString& key : keys) platform_.backend.ScriptKey(key);
    AfterGame();
    return true;
  }
};

TEST_F(AfterGameTest, YesStartsANewGame) {
  for (const char* yes : {"y", "Y"}) {
    SCOPED_TRACE(yes);
    SetUp();
    EXPECT_TRUE(PlayAgain({yes}));
    EXPECT_EQ(ScreenTextAt(24, 60, 13), "Play again? Y");
    EXPECT_EQ(TextColorAt(24, 60), 13);
    EXPECT_EQ(TextColorAt(24, 72), 13);
    EXPECT_EQ(Screen.Foreground, 15);
    EXPECT_EQ(GameState.Quitting, 0);
    EXPECT_EQ(Refusals(), 0);
  }
}

// Everything but the prompt's own keys is refused and leaves the prompt up.
TEST_F(AfterGameTest, OtherKeysAreRefusedAndThePromptStays) {
  const std::vector<KeyString> refused = {"x",
                                          "\r",
                                          " ",
                                          "\x1b",
                                          ExtendedKey(ScanF3),
                                          ExtendedKey(ScanF4),  // the table is empty
                                          ExtendedKey(ScanF5),
                                          ExtendedKey(ScanF6),
                                          ExtendedKey(ScanF7),  // a one-layer maze
                                          ExtendedKey(ScanF8),
                                          ExtendedKey(ScanUp),
                                          ExtendedKey(ScanPgDn),
                                          ExtendedKey(ScanCtrlF12)};
  for (const KeyString& key : refused) {
    SCOPED_TRACE(::testing::Message() << "key ending in " << static_cast<int>(key.back()));
    SetUp();
    platform_.backend.Tunes.clear();
    platform_.backend.ScriptKey(key);
    EXPECT_THROW(AfterGame(), OutOfKeys);
    EXPECT_EQ(Refusals(), 1);
    EXPECT_EQ(ScreenTextAt(24, 60, 13), "Play again? \xDB");
    EXPECT_EQ(ScreenTextAt(23, 60, 21), std::string(21, ' '));
    EXPECT_EQ(GameState.CurrentLayer, 0);
  }
}

TEST_F(AfterGameTest, ADigitSetsTheDifficultyForTheNewGame) {
  EXPECT_TRUE(PlayAgain({"x", "7"}));
  EXPECT_EQ(GameState.Difficulty, 7);
  EXPECT_EQ(Refusals(), 1);
  EXPECT_EQ(ScreenTextAt(24, 60, 21), std::string(21, ' '));
}

TEST_F(AfterGameTest, F2TogglesTheSoundAndStartsANewGame) {
  EXPECT_TRUE(PlayAgain({ExtendedKey(ScanF2)}));
  EXPECT_EQ(GameState.SoundOn, 0);
  EXPECT_EQ(ScreenTextAt(2, 60, 20), "F2 to turn sound on ");
  EXPECT_EQ(Screen.Foreground, 15);
}

TEST_F(AfterGameTest, F1ShowsHelpAndThePromptStays) {
  platform_.backend.ScriptKey(ExtendedKey(ScanF1));
  platform_.backend.Script("z");  // ends the help
  EXPECT_THROW(AfterGame(), OutOfKeys);
  EXPECT_EQ(Refusals(), 0);
  EXPECT_TRUE(platform_.backend.ScriptedKeys.empty());
  EXPECT_EQ(ScreenTextAt(24, 60, 13), "Play again? \xDB");
}

TEST_F(AfterGameTest, F4ShowsTheScoresWhenThereAreAny) {
  ScoreTable.Entries[0] = {"Ace", 3, -57, "01-01-2000"};
  ScoreTable.EntryCount = 1;
  EXPECT_TRUE(PlayAgain({ExtendedKey(ScanF4), "q", "y"}));
  EXPECT_EQ(GameState.ScoresShown, 1);
  EXPECT_EQ(Refusals(), 0);
}

// F7 and F8 step through the layers in their end-of-game look; row 7 names the one on screen.
TEST_F(AfterGameTest, F7AndF8StepThroughTheLayersOfALayeredMaze) {
  GameState.Difficulty = 7;
  GameState.DeepestLayer = 2;
  GameState.CurrentLayer = 2;
  Place(1, 3, 3, 2, Visited);
  Place(0, 3, 3, 2, Open);
  struct Step {
    ScanCode key;
    std::int16_t layer;
    int refusals;
    int fill33;  // the fill of cell (3, 3) on screen
  };
  const Step steps[] = {{ScanF8, 2, 1, -1},
                        {ScanF7, 1, 1, StateColors[Visited]},
                        {ScanF7, 0, 1, StateColors[Open]},
                        {ScanF7, 0, 2, StateColors[Open]},
                        {ScanF8, 1, 2, StateColors[Visited]}};
  int done = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(done);
    platform_.backend.ScriptKey(ExtendedKey(step.key));
    GameState.Score = 0;  // the end-of-game look scores again; nothing is to be recorded here
    EXPECT_THROW(AfterGame(), OutOfKeys);
    EXPECT_EQ(GameState.CurrentLayer, step.layer);
    EXPECT_EQ(Refusals(), step.refusals);
    EXPECT_EQ(ScreenTextAt(23, 60, 19), "F7/F8 changes layer");
    if (step.fill33 >= 0) {
      EXPECT_EQ(ScreenTextAt(7, 60, 17), "F7 to go up (" + std::to_string(step.layer + 1) + "/3)");
      EXPECT_EQ(TextColorAt(7, 60), 7);
      EXPECT_EQ(CellFill(3, 3), step.fill33);
    }
    ++done;
  }
}

// A lost game's dirge is heard out before the prompt takes keys; a won game's fanfare is not.
TEST_F(AfterGameTest, OnlyALostGameWaitsForItsTuneToEnd) {
  for (const std::int16_t lives : {0, 1}) {
    SCOPED_TRACE(lives);
    SetUp();
    GameState.Lives = lives;
    SignalEvent(lives == 0 ? EventGameLost : EventGameWon);
    GameState.Score = 0;
    const auto& notes = platform_.backend.Tunes.back().Notes;
    const double tuneEnd =
        notes.back().StartSeconds + notes.back().SoundSeconds + notes.back().SilenceSeconds;
    ASSERT_GT(tuneEnd, 1.0);
    const double start = platform_.backend.Now;
    QueueKey("y");  // typed while the tune plays: kept for the prompt
    AfterGame();
    if (lives == 0) {
      EXPECT_GE(platform_.backend.Now, tuneEnd);
      EXPECT_EQ(QueuedNotes(), 0);
    } else {
      EXPECT_LT(platform_.backend.Now - start, 0.1);
      EXPECT_GT(QueuedNotes(), 0);
    }
    EXPECT_EQ(ScreenTextAt(24, 60, 13), "Play again? Y");
  }
}

// A game with points asks for the name first, then the prompt follows.
TEST_F(AfterGameTest, AScoredGameIsRecordedBeforeThePrompt) {
  GameState.Score = 12;
  EXPECT_TRUE(PlayAgain({"B", "o", "\r", "y"}));
  ASSERT_EQ(ScoreTable.EntryCount, 1);
  EXPECT_EQ(ScoreTable.Entries[0].Name, "Bo");
  EXPECT_EQ(ScoreTable.Entries[0].Score, 12);
  EXPECT_EQ(ScreenTextAt(24, 60, 13), "Play again? Y");
}

// "N" leaves: the scores once (the table being empty, nothing to show), saved, the farewell, the end.
TEST_F(AfterGameTest, NoLeavesTheProgramAndSavesTheScores) {
  const auto directory = std::filesystem::temp_directory_path() / ("korvel_loop_" + std::to_string(getpid()));
  std::filesystem::create_directories(directory);
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(directory);
  std::filesystem::remove("KORVEL.SCO");
  ScoreTable.Wins[3] = 4;
  platform_.backend.Script("n");
  platform_.backend.ThrowWhenOutOfKeys = false;
  EXPECT_THROW(AfterGame(), ProgramEnded);
  EXPECT_EQ(GameState.Quitting, 1);
  EXPECT_EQ(GameState.ScoresShown, 1);
  EXPECT_EQ(Screen.Mode, TextMode);
  EXPECT_EQ(std::filesystem::file_size("KORVEL.SCO"), 473u);
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(directory);
}

}  // namespace
