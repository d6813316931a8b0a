// The whole run: start-up, the games, leaving, a display without graphics, and closing the window.
#include "game/main_loop.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/after_game.h"
#include "loop_fixture.h"
#include "platform/end.h"
#include "platform/record_file.h"
#include "platform/screen.h"
#include "scores/score_file.h"
#include "support/screen_text.h"

namespace {

// A backend whose window is closed by the player once the scripted keys are used up.
class ClosingBackend : public TestBackend {
 public:
  void CollectInput(bool waiting, double maxSeconds) override {
    if (waiting && ScriptedKeys.empty()) RequestClose();
    TestBackend::CollectInput(waiting, maxSeconds);
  }
};

// Each test runs in a directory of its own, where the score file lives.
class ProgramTest : public LoopTest {
 protected:
  void SetUp() override {
    LoopTest::SetUp();
    ResetGameState();
    directory_ = std::filesystem::temp_directory_path() /
                 ("korvel_program_" + std::to_string(getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(directory_);
  }
  void TearDown() override {
    SetCloseHandler(nullptr);
    SetBackend(&platform_.backend);
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(directory_);
  }

  static std::string FileBytes(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // A score file holding one won game at difficulty 5, last played at difficulty 5.
  static void WriteScoreFile() {
    ScoreTable.Entries[0] = {"Ace", 5, -57, "03-14-1993"};
    ScoreTable.EntryCount = 1;
    ScoreTable.Wins[5] = 1;
    ScoreTable.High[5] = 57;
    GameState.Difficulty = 5;
    GameState.ScoreFileName = "KORVEL.SCO";
    ASSERT_TRUE(SaveScores());
    ResetScoreTable();
    ResetGameState();
  }

  // The title's three pages take a key each.
  static constexpr const char* TitleKeys = "abc";

  std::filesystem::path directory_, previous_;
};

TEST_F(ProgramTest, WithoutGraphicsTheMessageShowsAndTheRunEnds) {
  ResetScreen();  // the text mode the program starts in
  platform_.backend.GraphicsAvailable = false;
  int status = -1;
  try {
    RunProgram();
  } catch (const ProgramEnded& end) {
    status = end.Status;
  }
  EXPECT_EQ(status, 1);  // a failure, not a normal end
  EXPECT_EQ(Screen.Mode, TextMode);
  EXPECT_EQ(TextModeTextAt(1, 1, 71),
            "This program requires either EGA or VGA in order to operate correctly. ");
  EXPECT_EQ(TextModeTextAt(2, 1, 72),
            "You appear to be attempting to run it on a computer that has some other ");
  EXPECT_EQ(TextModeTextAt(3, 1, 17), "type of monitor. ");
  EXPECT_EQ(TextModeTextAt(4, 1, 80), std::string(80, ' '));
  EXPECT_EQ(Screen.TextRow, 5);
  EXPECT_EQ(platform_.backend.WaitingCollects, 0);  // no title, no key wait
  EXPECT_FALSE(std::filesystem::exists("KORVEL.SCO"));
}

// Start-up values, the difficulty restored from the file, a quit game, and the file saved at the end.
TEST_F(ProgramTest, ARunFromStartToFarewell) {
  WriteScoreFile();
  platform_.backend.Script(TitleKeys);
  platform_.backend.ScriptKey(ExtendedKey(ScanF3));
  platform_.backend.Script("yn");
  platform_.backend.Script("q");  // the score screen shown on leaving, since it was not opened

  EXPECT_THROW(RunProgram(), ProgramEnded);

  EXPECT_TRUE(platform_.backend.ScriptedKeys.empty());
  EXPECT_EQ(GameState.Difficulty, 5);
  EXPECT_EQ(GameState.SoundOn, 1);
  EXPECT_EQ(GameState.RevealMode, 0);
  EXPECT_EQ(GameState.Quitting, 1);
  EXPECT_EQ(GameState.FirstMaze, 0);
  EXPECT_EQ(GameState.ScoreFileName, "KORVEL.SCO");
  EXPECT_EQ(GameState.ScoresShown, 1);
  EXPECT_EQ(GameState.Lives, 1);
  EXPECT_EQ(GameState.Score, 0);
  EXPECT_EQ(Screen.Mode, TextMode);
  // A game abandoned with F3 is neither recorded nor counted.
  EXPECT_EQ(ScoreTable.EntryCount, 1);
  EXPECT_EQ(ScoreTable.Losses[5], 0);
  const std::string saved = FileBytes("KORVEL.SCO");
  EXPECT_EQ(saved.substr(0, 5), "1,5\r\n");
  EXPECT_NE(saved.find("\"Ace\",5,-57,\"03-14-1993\"\r\n"), std::string::npos);
}

// Leaving shows the score screen once more only when it was not opened since the game began.
TEST_F(ProgramTest, TheScoresShowOnLeavingUnlessSeenInTheGame) {
  for (const bool seen : {false, true}) {
    SCOPED_TRACE(seen ? "opened during the game" : "not opened");
    WriteScoreFile();
    ClearKeyQueue();
    platform_.backend.ScriptedKeys.clear();
    platform_.backend.Script(TitleKeys);
    if (seen) {
      platform_.backend.ScriptKey(ExtendedKey(ScanF4));
      platform_.backend.Script("x");  // leaves the score screen
    }
    platform_.backend.ScriptKey(ExtendedKey(ScanF3));
    platform_.backend.Script("yn");
    if (!seen) platform_.backend.Script("x");  // ends the score screen shown on leaving

    EXPECT_THROW(RunProgram(), ProgramEnded);  // a further wait would throw OutOfKeys instead
    EXPECT_TRUE(platform_.backend.ScriptedKeys.empty());
  }
}

// The maze depends on when the title's last key was pressed, and only on that.
TEST_F(ProgramTest, TheMazeIsSeededFromTheTimeOfDay) {
  std::vector<std::vector<std::int16_t>> mazes;
  for (const double timeOfDay : {1000.0, 1000.0, 2000.0}) {
    ResetGameState();
    ClearKeyQueue();
    platform_.backend.Now = 0;
    platform_.backend.TimeOfDay = timeOfDay;
    platform_.backend.Script(TitleKeys);
    // Each run a fresh start: the game the run before left would go on instead.
    std::filesystem::remove(RecordFileName);
    EXPECT_THROW(RunProgram(), OutOfKeys);  // the first turn waits for a key
    mazes.emplace_back(&Maze.CellCode[0][0][0], &Maze.CellCode[0][0][0] + BoardSize * BoardSize);
  }
  EXPECT_EQ(mazes[0], mazes[1]);
  EXPECT_NE(mazes[0], mazes[2]);
}

// Closing the window during play keeps the table; before it is loaded there is nothing to keep.
TEST_F(ProgramTest, ClosingTheWindowSavesTheScoresOnceLoaded) {
  struct Case {
    const char* name;
    const char* keys;
    bool saved;
  };
  for (const Case c : {Case{"during the title", "a", false}, Case{"during play", "abcx", true}}) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove("KORVEL.SCO");
    ClosingBackend backend;
    SetBackend(&backend);
    ResetGameState();
    backend.Script(c.keys);
    EXPECT_THROW(RunProgram(), ProgramEnded);
    EXPECT_EQ(std::filesystem::exists("KORVEL.SCO"), c.saved);
    if (c.saved) {
      EXPECT_EQ(FileBytes("KORVEL.SCO").size(), 473u);
    }
    SetBackend(&platform_.backend);
  }
}

// A score file that cannot be written is reported on the panel before the farewell.
// A save at leaving that fails offers another file, the start folder's KORVEL.SCO first; giving up
// ends the run with the failure status and says where the scores were not saved.
TEST_F(ProgramTest, LeavingSaysWhenTheScoresCouldNotBeSaved) {
  const struct {
    const char* What;
    const char* Failing;  // a folder in the way of the score file
    std::string Keys;
    int Status;
    const char* Written;  // the file the table then went to
  } cases[] = {
      {"the offered file taken", "taken", "\r", 0, "KORVEL.SCO"},
      {"another name typed", "taken", std::string(10, '\b') + "MINE.SCO\r", 0, "MINE.SCO"},
      {"Esc gives up", "taken", "\x1b", 1, nullptr},
      {"an empty answer gives up", "taken", std::string(10, '\b') + "\r", 1, nullptr},
      {"a second failure asks again", "taken", std::string(10, '\b') + "taken\rx\x1b", 1, nullptr},
      {"KORVEL.SCO failing offers nothing", "KORVEL.SCO", "\r", 1, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    std::filesystem::remove("KORVEL.SCO");
    std::filesystem::remove("MINE.SCO");
    std::filesystem::create_directory(c.Failing);
    SetScreenMode(GraphicsMode);
    ResetScoreTable();
    GameState.ScoreFileName = c.Failing;
    GameState.ScoresShown = 1;
    platform_.backend.Script("");
    EXPECT_THROW(QuitProgram(), OutOfKeys);
    EXPECT_EQ(Screen.Mode, GraphicsMode);
    EXPECT_EQ(ScreenTextAt(23, 60, 21), "Scores were not saved");
    EXPECT_EQ(TextColorAt(23, 60), 12);
    EXPECT_EQ(PanelRow(16), Padded("New file name is"));
    EXPECT_EQ(PanelRow(17), Padded(std::string(c.Failing) == "KORVEL.SCO" ? ">" : ">KORVEL.SCO"));

    SetScreenMode(GraphicsMode);
    ResetScoreTable();
    GameState.ScoreFileName = c.Failing;
    GameState.ScoresShown = 1;
    platform_.backend.Script(c.Keys);
    int status = -1;
    std::string message;
    try {
      QuitProgram();
    } catch (const ProgramEnded& end) {
      status = end.Status;
      message = end.Message;
    }
    EXPECT_EQ(status, c.Status);
    EXPECT_EQ(Screen.Mode, TextMode) << "the farewell is shown either way";
    EXPECT_TRUE(std::filesystem::is_directory(c.Failing));
    if (c.Written != nullptr) {
      EXPECT_EQ(FileBytes(c.Written).size(), 473u);
      EXPECT_EQ(GameState.ScoreFileName, c.Written);
    } else {
      EXPECT_EQ(
          message.rfind("the scores were not saved to " + std::filesystem::current_path().string() + "/", 0),
          0u)
          << message;
      EXPECT_NE(message.find(": not a plain file"), std::string::npos) << message;
    }
    std::filesystem::remove_all(c.Failing);
  }
}

// A table loaded from the file is what a close writes back, with the difficulty played last.
TEST_F(ProgramTest, ClosingKeepsTheLoadedTable) {
  WriteScoreFile();
  const std::string before = FileBytes("KORVEL.SCO");
  ClosingBackend backend;
  SetBackend(&backend);
  backend.Script(TitleKeys);
  EXPECT_THROW(RunProgram(), ProgramEnded);
  EXPECT_EQ(FileBytes("KORVEL.SCO"), before);
  SetBackend(&platform_.backend);
}

}  // namespace
