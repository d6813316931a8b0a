// A game left unfinished goes on at the next start in its folder, as it stood at its last turn; a record
// that cannot be brought back is kept aside, the title page says so, and a new game starts.
#include "game/bring_back.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frontends/headless/state_json.h"
#include "game/record_format.h"
#include "maze/maze_code.h"
#include "platform/record_file.h"
#include "platform/screen.h"
#include "support/headless_run.h"
#include "support/planned_game.h"
#include "support/screen_text.h"

namespace fs = std::filesystem;

namespace {

// What a run leaves to be compared: the state JSON and page 0.
struct Seen {
  int Status;
  nlohmann::json State;
  std::vector<std::uint8_t> Page;
  std::size_t Tunes;  // the tunes the run played
};

Seen RunIn(const fs::path& dir, const std::string& script, const std::string& date = "12-30-2026") {
  ScriptRunOptions options;
  options.Directory = dir.string();
  options.Date = date;
  const ScriptRun run = RunScript(script, options);
  const std::uint8_t* page = &Screen.Pages[0][0][0];
  return {run.Status, StateJson(), {page, page + sizeof Screen.Pages[0]}, run.Tunes.size()};
}

std::string Bytes(const fs::path& file) { return ReadWholeFile(file); }

void Put(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// A score file with one game on its table.
std::string OneScore() {
  std::string scores = "1,0\r\n\"Ace\",0,-57,\"03-14-1993\"\r\n";
  for (int i = 0; i < 21; ++i) scores += "\"\",-1,-1,\"\"\r\n";
  for (int i = 0; i < 26; ++i) scores += "0,0,0\r\n";
  return scores;
}

class BringBackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("korvel_bring_back_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

// A played game, ended where the script ends (as a kill would end it), comes back whole: tunes are let
// finish before the state is taken, since nothing sounds while a game is brought back.
TEST_F(BringBackTest, TheGameGoesOnAsItStoodAtItsLastTurn) {
  const struct {
    const char* what;
    const char* keys;
  } cases[] = {
      {"steps and marks", "Right Enter Down Enter F5 Left F6"},
      {"layers at difficulty 8", "8 Right Enter F7 F8 Down Enter PgDn F6"},
      {"help, the F3 question and the sound switch", "Right Enter F1 Esc F3 n F2 Down"},
      {"a wrong password", "Right CtrlF12 \"abc\" Enter Down"},
      // The cursor's last place is the game before's until a cursor key: a first key that moves none.
      {"a later game of a run", "Right Down F3 y y Enter Right"},
  };
  std::size_t tunesPlayed = 0;
  for (const auto& game : cases) {
    SCOPED_TRACE(game.what);
    fs::remove(dir_ / RecordFileName);
    const Seen played = RunIn(dir_, TitleKeys + game.keys + " wait:4000");
    ASSERT_TRUE(fs::exists(dir_ / RecordFileName));
    RunIn(dir_, "", "01-02-2027");
    EXPECT_NE(ScreenTextAt(22, 1, 80).find("Your unfinished game of 12-30-2026 at difficulty"),
              std::string::npos)
        << ScreenTextAt(22, 1, 80);
    const Seen back = RunIn(dir_, "Space wait:4000", "01-02-2027");
    EXPECT_EQ(back.State, played.State);
    // The game's tunes were heard when it was played; bringing it back plays none of them again.
    tunesPlayed += played.Tunes;
    EXPECT_EQ(back.Tunes, 0u);
    EXPECT_TRUE(back.Page == played.Page) << "the pictures differ";
  }
  EXPECT_GT(tunesPlayed, 0u) << "the games played tunes";
}

TEST_F(BringBackTest, TheNoticeNamesTheGameThatGoesOn) {
  RunIn(dir_, TitleKeys + "8 Right");
  RunIn(dir_, "");
  EXPECT_EQ(ScreenTextAt(22, 2, 75),
            "Your unfinished game of 12-30-2026 at difficulty 8 goes on after this page.");
}

// A close inside help, the score screen or the F3 question comes back at the turn those opened from.
TEST_F(BringBackTest, ACloseInsideAScreenComesBackAtTheTurn) {
  // With a score on the table F4 opens the score screen.
  Put(dir_ / "KORVEL.SCO", OneScore());
  const Seen turn = RunIn(dir_, TitleKeys + "Right Enter Down wait:4000");
  for (const char* inside : {"F1", "F3", "F4"}) {
    SCOPED_TRACE(inside);
    fs::remove(dir_ / RecordFileName);
    RunIn(dir_, TitleKeys + "Right Enter Down " + inside);
    const Seen back = RunIn(dir_, "Space wait:4000");
    EXPECT_EQ(back.State, turn.State);
    EXPECT_TRUE(back.Page == turn.Page) << "the pictures differ";
  }
}

// The next shift cell throws the player where it would have: the generator is where the game left it.
TEST_F(BringBackTest, TheGeneratorGoesOnWhereItWas) {
  const std::string rest = " Right Enter Down Enter PgDn Enter Right Enter Right Enter Down Enter wait:4000";
  const Seen straight = RunIn(dir_, TitleKeys + "9 Right Enter" + rest);
  fs::remove(dir_ / RecordFileName);
  RunIn(dir_, TitleKeys + "9 Right Enter");
  const Seen resumed = RunIn(dir_, "Space" + rest);
  EXPECT_EQ(resumed.State, straight.State);
  EXPECT_TRUE(resumed.Page == straight.Page) << "the pictures differ";
}

// A maze asked for by its code waits while an unfinished game goes on: the title page names both, the
// key brings back the unfinished game, and the next new game is on the asked maze.
TEST_F(BringBackTest, AnAskedMazeWaitsForTheNextNewGame) {
  const Seen unfinished = RunIn(dir_, TitleKeys + "8 Right Enter Down wait:4000");
  const std::string code = MazeCodeOf(9, {12'345'678, 0});
  ScriptRunOptions options;
  options.Directory = dir_.string();
  options.Date = "12-30-2026";
  options.MazeCode = code;
  RunScript("", options);
  EXPECT_EQ(ScreenTextAt(22, 2, 75),
            "Your unfinished game of 12-30-2026 at difficulty 8 goes on after this page.");
  const std::string note = "The first game is on the maze of the code " + code + ".";
  EXPECT_EQ(ScreenTextAt(23, 6, static_cast<int>(note.size())), note);
  RunScript("Space wait:4000", options);
  EXPECT_EQ(StateJson(), unfinished.State);
  RunScript("Space 9", options);
  const nlohmann::json asked = StateJson();
  // With no game to go on, the first game is on the asked maze: the one the digit gave above.
  fs::remove(dir_ / RecordFileName);
  RunScript(TitleKeys, options);
  EXPECT_EQ(StateJson()["Maze"], asked["Maze"]);
  EXPECT_EQ(StateJson()["GameState"]["Difficulty"], 9);
}

// Won, lost or given up: no unfinished record is left. A digit starts a record of the new game.
TEST_F(BringBackTest, AnEndedGameLeavesNoRecord) {
  const PlannedGame won = PlanWonGame();
  ScriptRunOptions options;
  options.Directory = dir_.string();
  options.ClockSeconds = won.Clock;
  RunScript(TitleKeys + won.Keys, options);  // at the name prompt
  EXPECT_FALSE(fs::exists(dir_ / RecordFileName));
  RunIn(dir_, TitleKeys + "Right F3 y");
  EXPECT_FALSE(fs::exists(dir_ / RecordFileName));
  RunIn(dir_, TitleKeys + "Right 5");
  const DecodedRecord left = DecodeRecord([&] {
    const std::string bytes = Bytes(dir_ / RecordFileName);
    return RecordBytes(bytes.begin(), bytes.end());
  }());
  EXPECT_EQ(left.Reading, RecordReading::Whole);
  EXPECT_EQ(left.Record.Difficulty, 5);
  EXPECT_TRUE(left.Record.Turns.empty());
}

// Damaged, cut to nothing, or from a build whose playback disagrees: kept aside, said, and a new game.
TEST_F(BringBackTest, ARecordThatCannotBeBroughtBackIsKeptAside) {
  // A real record whose seed another build would not have given: it reads whole but plays otherwise.
  RunIn(dir_, TitleKeys + "Right Enter Down Enter");
  const std::string real = Bytes(dir_ / RecordFileName);
  RecordBytes foreign(real.begin(), real.end());
  DecodedRecord decoded = DecodeRecord(foreign);
  ASSERT_EQ(decoded.Reading, RecordReading::Whole);
  ASSERT_FALSE(decoded.Record.Turns.empty());
  decoded.Record.Start.Draws += 1;
  foreign = EncodeRecord(decoded.Record);

  const struct {
    const char* what;
    std::string bytes;
    const char* keysToGame;  // the foreign record's line comes once its playback has failed
  } cases[] = {
      {"damaged", "KREC\x01garbage that is no record", ""},
      {"cut to nothing", "", ""},
      {"foreign", std::string(foreign.begin(), foreign.end()), "Space "},
  };
  const std::string scores = "0,0\r\n";
  for (const auto& record : cases) {
    SCOPED_TRACE(record.what);
    for (const fs::path& file : {dir_ / RecordFileName, dir_ / DamagedRecordFileName}) fs::remove(file);
    Put(dir_ / "KORVEL.SCO", scores);
    Put(dir_ / RecordFileName, record.bytes);
    RunIn(dir_, record.keysToGame);
    EXPECT_EQ(ScreenTextAt(22, 6, 37), GameCouldNotGoOnLine);
    EXPECT_EQ(Bytes(dir_ / DamagedRecordFileName), record.bytes);
    // Its key starts a new game at difficulty 0, and nothing touched the score file.
    const Seen game = RunIn(dir_, TitleKeys);
    EXPECT_EQ(game.State["GameState"]["Difficulty"], 0);
    EXPECT_EQ(game.State["GameState"]["Score"], 0);
    EXPECT_EQ(PanelRow(1), Padded("F1 for help"));
    EXPECT_EQ(Bytes(dir_ / "KORVEL.SCO"), scores);
    EXPECT_EQ(Bytes(dir_ / DamagedRecordFileName), record.bytes);
  }
}

// Bringing a game back writes no score file, even where the game's keys saved the scores (F8 on the
// score screen saves the table before it asks for another file).
TEST_F(BringBackTest, BringingBackWritesNoScoreFile) {
  Put(dir_ / "KORVEL.SCO", OneScore());
  const Seen played = RunIn(dir_, TitleKeys + "Right Enter F4 F8 Enter Down wait:4000");
  const std::string saved = Bytes(dir_ / "KORVEL.SCO");
  const auto written = fs::last_write_time(dir_ / "KORVEL.SCO");
  const Seen back = RunIn(dir_, "Space wait:4000");
  EXPECT_FALSE(fs::exists(dir_ / DamagedRecordFileName));
  // The game stands as it did; the run keeps its folder's score file, which the game's F8 had left.
  EXPECT_EQ(back.State["Maze"], played.State["Maze"]);
  for (const char* variable : {"Score", "Lives", "CurrentLayer", "CursorRow", "CursorColumn"})
    EXPECT_EQ(back.State["GameState"][variable], played.State["GameState"][variable]) << variable;
  EXPECT_EQ(back.State["GameState"]["ScoreFileName"], "KORVEL.SCO");
  EXPECT_EQ(Bytes(dir_ / "KORVEL.SCO"), saved);
  EXPECT_EQ(fs::last_write_time(dir_ / "KORVEL.SCO"), written);
}

}  // namespace
