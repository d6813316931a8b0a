// Every won or lost game reaches the score file before "Play again?" is asked, so a run that is
// stopped there (a crash, a kill) has lost nothing; a save that fails says so and the game goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "scores/score_table.h"
#include "shared/game_state.h"
#include "support/headless_run.h"
#include "support/planned_game.h"
#include "support/screen_text.h"

namespace {

std::string FileLine(const std::string& bytes, int n) {
  std::size_t start = 0;
  for (int line = 1; line < n; ++line) start = bytes.find("\r\n", start) + 2;
  return bytes.substr(start, bytes.find("\r\n", start) - start);
}

// Walks safely to a cell next to death, then adds the deadly cell itself as the last step.
// DeathNextTo is dereferenced unchecked because the walk ends where NextToDeath holds; a clock
// whose board has no such walk yields nullopt.
PlannedGame PlanLostGame() {
  return Plan([](double clock) -> std::optional<PlannedGame> {
    const auto walk = SafeWalk({0, 0}, NextToDeath, HoldsItem);
    if (!walk) return std::nullopt;
    std::vector<Cell> steps = *walk;
    steps.push_back(*DeathNextTo(walk->back()));
    return PlannedGame{clock, WalkKeys({0, 0}, steps), steps.back()};
  });
}

// The script ends while "Play again?" waits: the program never reaches a save of its own at leaving.
TEST(SaveAfterGame, AWonGameIsOnDiskAtPlayAgain) {
  const PlannedGame won = PlanWonGame();
  ScriptRunOptions options;
  options.ClockSeconds = won.Clock;
  const ScriptRun run = RunScript(TitleKeys + won.Keys + "\"Ann\" Enter", options);
  ASSERT_EQ(run.Status, RunScriptUsedUp) << run.Error;
  EXPECT_EQ(ScreenTextAt(24, 60, 13), "Play again? \xDB");
  const std::string file = ReadWholeFile(run.Dir / "KORVEL.SCO");
  const std::string points = std::to_string(GameState.Score);
  EXPECT_EQ(FileLine(file, 1), "1,0");
  EXPECT_EQ(FileLine(file, 2), "\"Ann\",0,-" + points + ",\"01-01-2000\"");
  EXPECT_EQ(FileLine(file, 24), "1,0," + points);
}

TEST(SaveAfterGame, ALostGameIsCountedOnDisk) {
  const PlannedGame lost = PlanLostGame();
  ScriptRunOptions options;
  options.ClockSeconds = lost.Clock;
  // The first run only shows whether the game ends with points, since the name keys are sent only
  // then. The same clock and keys replay the same game in the second run.
  ScriptRun run = RunScript(TitleKeys + lost.Keys, options);
  ASSERT_EQ(run.Status, RunScriptUsedUp) << run.Error;
  const std::string name = GameState.Score > 0 ? "\"Bo\" Enter" : "";
  run = RunScript(TitleKeys + lost.Keys + name, options);
  ASSERT_EQ(run.Status, RunScriptUsedUp) << run.Error;
  EXPECT_EQ(ScreenTextAt(24, 60, 13), "Play again? \xDB");
  const std::string file = ReadWholeFile(run.Dir / "KORVEL.SCO");
  EXPECT_EQ(FileLine(file, 24), "0,1," + std::to_string(GameState.Score));
}

TEST(SaveAfterGame, AnAbandonedGameWritesNothing) {
  const ScriptRun run = RunScript(TitleKeys + "F3 y");
  ASSERT_EQ(run.Status, RunScriptUsedUp) << run.Error;
  EXPECT_FALSE(std::filesystem::exists(run.Dir / "KORVEL.SCO"));
}

// A folder where the score file should be cannot be replaced by it: the save fails.
TEST(SaveAfterGame, AFailedSaveIsSaidAndPlayGoesOn) {
  const PlannedGame won = PlanWonGame();
  ScriptRunOptions options;
  options.ClockSeconds = won.Clock;
  ScriptRun first = RunScript(TitleKeys, options);
  // The first run only supplies a unique path to build on; from here both later runs share this
  // prepared folder.
  options.Directory = first.Dir.string() + "-game";
  std::filesystem::create_directories(std::filesystem::path(options.Directory) / "KORVEL.SCO");

  ScriptRun run = RunScript(TitleKeys + won.Keys + "\"Ann\" Enter", options);
  ASSERT_EQ(run.Status, RunScriptUsedUp) << run.Error;
  EXPECT_EQ(ScreenTextAt(23, 60, 21), "Scores were not saved");
  EXPECT_EQ(ScreenTextAt(24, 60, 18), "Any key to go on \xDB");
  EXPECT_EQ(ScoreTable.Entries[0].Name, "Ann") << "the table keeps the game";

  // Replays the game from the title with one key more: the x answers "Any key to go on", which
  // must clear the message and lead to the usual question.
  run = RunScript(TitleKeys + won.Keys + "\"Ann\" Enter x", options);
  ASSERT_EQ(run.Status, RunScriptUsedUp) << run.Error;
  EXPECT_EQ(PanelRow(23), Padded(""));
  EXPECT_EQ(ScreenTextAt(24, 60, 13), "Play again? \xDB");
  std::filesystem::remove_all(options.Directory);
}

// A counter at the top of its 16 bits stays there, as a merge keeps it.
TEST(SaveAfterGame, ACounterAtItsTopStaysThere) {
  // One more win or loss would make 32768, past a signed 16-bit number, so each case pushes a
  // different counter against its top.
  const struct {
    const char* What;
    PlannedGame (*Plan)();
  } cases[] = {{"a won game", PlanWonGame}, {"a lost game", PlanLostGame}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const PlannedGame game = c.Plan();
    ScriptRunOptions options;
    options.ClockSeconds = game.Clock;
    const ScriptRun place = RunScript("");
    options.Directory = place.Dir.string() + "-top";
    std::filesystem::create_directories(options.Directory);
    // Builds a full table of 1 + 22 + 26 = 49 lines, with both counters of difficulty 0 at 32767.
    std::string file = "0,0\r\n";
    for (int i = 0; i < 22; ++i) file += "\"\",-1,-1,\"\"\r\n";
    file += "32767,32767,0\r\n";
    for (int i = 1; i < 26; ++i) file += "0,0,0\r\n";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // run reads it; binary mode keeps each CR LF as written.
    std::ofstream(std::filesystem::path(options.Directory) / "KORVEL.SCO", std::ios::binary) << file;

    ScriptRun run = RunScript(TitleKeys + game.Keys, options);
    // Row 23 of the first run tells whether this game asks for a name.
    const std::string name = ScreenTextAt(23, 60, 21) == "Enter your name below" ? "\"Bo\" Enter" : "";
    run = RunScript(TitleKeys + game.Keys + name, options);
    ASSERT_EQ(run.Status, RunScriptUsedUp) << run.Error;
    EXPECT_EQ(ScoreTable.Wins[0], 32767);
    EXPECT_EQ(ScoreTable.Losses[0], 32767);
    // Only the 12 characters of "32767,32767," are compared, because the points after them depend
    // on the game.
    EXPECT_EQ(FileLine(ReadWholeFile(run.Dir / "KORVEL.SCO"), 24).substr(0, 12), "32767,32767,");
    std::filesystem::remove_all(options.Directory);
  }
}

}  // namespace
