// korvel --replays and the refusals of korvel --replay, from the real program: the kept games' lines
// as stdout shows them, and the status and line of a record that cannot be watched.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/replay_file.h"
#include "maze/maze_code.h"
#include "platform/screen.h"
#include "shared/game_state.h"
#include "support/headless_run.h"
#include "support/planned_game.h"
#include "support/screen_text.h"

namespace fs = std::filesystem;

namespace {

struct Finished {
  int Status;
  std::string Output, Errors;
};

// Runs the game binary in folder with no display: listing and refusing need none.
Finished RunGameIn(const fs::path& folder, const std::string& arguments,
                   const std::string& environment = "") {
  const fs::path errors = folder.string() + ".err";
  const std::string command = "cd '" + folder.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY " +
                              "SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy " + environment + " " + KORVEL_GAME +
                              " " + arguments + " 2>'" + errors.string() + "'";
  Finished finished{-1, "", ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return finished;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    finished.Output.append(buffer, got);
  const int status = pclose(pipe);
  finished.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  finished.Errors = ReadWholeFile(errors);
  fs::remove(errors);
  return finished;
}

class ReplayList : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/korvel-replay-list-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    Dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(Dir_); }
  fs::path Dir_;
};

TEST_F(ReplayList, EachKeptGameIsALineOldestFirst) {
  const Finished none = RunGameIn(Dir_, "--replays");
  EXPECT_EQ(none.Status, 0);
  EXPECT_EQ(none.Output, "");
  EXPECT_EQ(none.Errors, "korvel: no finished game is kept in " + Dir_.string() + "/KORVEL.REPLAYS\n");

  const PlannedGame won = PlanWonGame();
  ScriptRunOptions options;
  options.Directory = Dir_.string();
  options.ClockSeconds = won.Clock;
  ScriptRun run = RunScript(TitleKeys + won.Keys + "\"Ann\" Enter n Space", options);
  ASSERT_EQ(run.Status, RunEnded) << run.Error;
  const int points = GameState.Score;
  ASSERT_GT(points, 0);
  // A quit game, a game left for difficulty 5 (not kept), and a quit one at difficulty 5.
  options.ClockSeconds = 43200;
  options.Date = "12-30-2026";
  run = RunScript(TitleKeys + "F3 y y 5 F3 y n Space", options);
  ASSERT_EQ(run.Status, RunEnded) << run.Error;
  std::ofstream(Dir_ / "KORVEL.REPLAYS/000004.REC") << "not a record";

  char score[8];
  std::snprintf(score, sizeof score, "%5d", points);
  const Finished listed = RunGameIn(Dir_, "--replays");
  EXPECT_EQ(listed.Status, 0) << listed.Errors;
  EXPECT_EQ(listed.Errors, "");
  // Each line ends with the code of the game's maze.
  const auto maze = [this](const char* file) {
    GameRecord record;
    std::string path, error;
    EXPECT_TRUE(LoadReplay((Dir_ / "KORVEL.REPLAYS" / file).string(), record, path, error)) << error;
    return "  maze " + MazeCodeOf(record.Difficulty, record.Start) + "\n";
  };
  EXPECT_EQ(listed.Output,
            "KORVEL.REPLAYS/000001.REC  01-01-2000  difficulty 0  won         score " + std::string(score) +
                maze("000001.REC") +
                "KORVEL.REPLAYS/000002.REC  12-30-2026  difficulty 0  quit        score     0" +
                maze("000002.REC") +
                "KORVEL.REPLAYS/000003.REC  12-30-2026  difficulty 5  quit        score     0" +
                maze("000003.REC") + "KORVEL.REPLAYS/000004.REC  (not a game's record that can be read)\n");
}

TEST_F(ReplayList, ARecordThatCannotBeWatchedEndsWithALineAndStatusOne) {
  std::ofstream(Dir_ / "junk.REC") << "junk";
  const struct {
    std::string Arguments, Line;
  } cases[] = {
      {"--replay last", "korvel: no finished game is kept in " + Dir_.string() + "/KORVEL.REPLAYS\n"},
      {"--replay missing.REC", "korvel: cannot read the record 'missing.REC': No such file or directory\n"},
      {"--replay junk.REC", "korvel: 'junk.REC' is not a game's record, or a damaged one\n"},
  };
  for (const auto& c : cases) {
    const Finished refused = RunGameIn(Dir_, c.Arguments);
    EXPECT_EQ(refused.Status, 1) << c.Arguments;
    EXPECT_EQ(refused.Errors, c.Line) << c.Arguments;
    EXPECT_EQ(refused.Output, "") << c.Arguments;
  }
  // Nothing was made in the folder: no lock file, no replays folder.
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(Dir_)) ++files;
  EXPECT_EQ(files, 1u);
  // With --data-home the game moves to its own folder, but a record named is the one where it started.
  const Finished moved =
      RunGameIn(Dir_, "--data-home --replay junk.REC", "XDG_DATA_HOME='" + Dir_.string() + "/data'");
  EXPECT_EQ(moved.Status, 1);
  EXPECT_NE(moved.Errors.find("korvel: '" + Dir_.string() + "/junk.REC' is not a game's record"),
            std::string::npos)
      << moved.Errors;
}

}  // namespace
