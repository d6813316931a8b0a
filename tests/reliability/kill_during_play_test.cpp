// korvel-headless killed with SIGKILL at random moments of a run of games, F9 merges and F8
// switches between two score files: every time, the two files are together what the run had on disk
// at one moment between two keys (each whole, each a table the run wrote or started with), every
// game the run has recorded is in its file from the moment "Play again?" is asked, and the next
// start leaves no temporary file of a save behind.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "reliability/game_directory.h"
#include "reliability/program_run.h"
#include "reliability/score_bytes.h"
#include "support/headless_run.h"
#include "support/planned_game.h"
#include "support/screen_text.h"

namespace fs = std::filesystem;

namespace {

constexpr int Games = 8;
constexpr int Kills = 120;
constexpr double Clock = 43200;

using Files = std::pair<std::string, std::string>;  // KORVEL.SCO and B.SCO ("" where missing)

void PutFixture(const fs::path& folder) {
  for (const std::string& name : DirectoryNames(folder)) fs::remove_all(folder / name);
  PutFile(folder / "KORVEL.SCO", WorkedExample("2,0"));
  PutFile(folder / "M.SCO", CrLf({"1,0", "\"Merged\",0,-3,\"02-02-2002\""}) +
                                Repeated("\"\",-1,-1,\"\"", 21) + CrLf({"1,0,3"}) + Repeated("0,0,0", 25));
}

Files FilesIn(const fs::path& folder) {
  return {FileBytes(folder / "KORVEL.SCO"), FileBytes(folder / "B.SCO")};
}

std::vector<std::string> Split(const std::string& keys) {
  std::vector<std::string> tokens;
  std::istringstream in(keys);
  for (std::string token; in >> token;) tokens.push_back(token);
  return tokens;
}

std::string Joined(const std::vector<std::string>& tokens, std::size_t count) {
  std::string script;
  for (std::size_t i = 0; i < count; ++i) script += tokens[i] + " ";
  return script;
}

// Cut temporaries: .NAME.XXXXXX.
bool IsTemporary(const std::string& name) {
  return name.size() > 8 && name[0] == '.' && name[name.size() - 7] == '.' && name != FolderLockFile;
}

class KillDuringPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = scratch_.Path / "game";
    fs::create_directory(folder_);
  }

  // The program in process up to the end of the tokens so far, in a fresh copy of the fixture.
  ScriptRun Replay(std::size_t count) {
    PutFixture(folder_);
    ScriptRunOptions options;
    options.ClockSeconds = Clock;
    options.Directory = folder_.string();
    return RunScript(Joined(tokens_, count), options);
  }

  // Keys that end the game now on the screen: a won walk where the maze has one, else a step onto a
  // death cell; then the name, if one is asked.
  void PlayOneGame(int game) {
    Replay(tokens_.size());
    auto walk = SafeWalk(
        {0, 0}, [](int r, int c) { return r == 12 && c == 12; }, HoldsItem);
    if (!walk) {
      walk = SafeWalk({0, 0}, NextToDeath, HoldsItem);
      ASSERT_TRUE(walk.has_value());
      walk->push_back(*DeathNextTo(walk->back()));
    }
    for (const std::string& key : Split(WalkKeys({0, 0}, *walk))) tokens_.push_back(key);
    Replay(tokens_.size());
    if (ScreenTextAt(23, 60, 21) == "Enter your name below") {
      tokens_.push_back("\"G" + std::to_string(game) + "\"");
      tokens_.push_back("Enter");
      recorded_.push_back({tokens_.size(), "\"G" + std::to_string(game) + "\","});
    }
  }

  void Add(const std::string& keys) {
    for (const std::string& key : Split(keys)) tokens_.push_back(key);
  }

  // Any key ends the score screen, however the command before left it.
  void BackToPlayAgain() {
    for (int i = 0; i < 3 && (Replay(tokens_.size()), ScreenTextAt(24, 60, 11) != "Play again?"); ++i)
      Add("x");
  }

  // N, then keys until the program has ended.
  void Leave() {
    Add("n");
    for (int i = 0; i < 3 && Replay(tokens_.size()).Status == RunScriptUsedUp; ++i) Add("x");
  }

  ScratchDirectory scratch_;
  fs::path folder_;
  std::vector<std::string> tokens_;
  std::vector<std::pair<std::size_t, std::string>> recorded_;  // tokens up to a name's Enter, the name
};

TEST_F(KillDuringPlayTest, EveryKillLeavesFilesOfOneMomentAndNoGameLost) {
  Add("Space Space Space");
  for (int game = 1; game <= Games; ++game) {
    PlayOneGame(game);
    if (HasFatalFailure()) return;
    // At "Play again?": a merge, or a switch to the other file and back, then the next game.
    const char* commands[] = {"F4 F9 \"M.SCO\" Enter", "F4 F8 \"B.SCO\" Enter", "F4 F8 \"KORVEL.SCO\" Enter"};
    Add(commands[(game - 1) % 3]);
    BackToPlayAgain();
    if (game < Games) Add("y");
  }
  Leave();
  ASSERT_GE(recorded_.size(), static_cast<std::size_t>(Games - 2)) << "most games are named";

  // Every state the files pass through between two keys; and each game in its file at "Play again?".
  std::set<Files> moments;
  for (std::size_t count = 0; count <= tokens_.size(); ++count) {
    Replay(count);
    moments.insert(FilesIn(folder_));
  }
  for (const auto& [count, name] : recorded_) {
    const ScriptRun run = Replay(count);
    ASSERT_EQ(run.Status, RunScriptUsedUp) << "the run waits at Play again? after " << name;
    const Files files = FilesIn(folder_);
    EXPECT_NE((files.first + files.second).find(name), std::string::npos) << name << " is on disk";
  }
  for (const Files& files : moments) {
    EXPECT_TRUE(IsWholeScoreFile(files.first));
    EXPECT_TRUE(files.second.empty() || IsWholeScoreFile(files.second));
  }

  const std::string script = Joined(tokens_, tokens_.size());
  const std::vector<std::string> arguments = {"--dir", folder_.string(), "--clock",
                                              "43200", "--keys",         script};
  PutFixture(folder_);
  const auto start = std::chrono::steady_clock::now();
  const ProgramRun whole = RunProgramToEnd(KORVEL_HEADLESS_PATH, arguments);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_EQ(whole.ExitStatus, 0) << whole.Output;
  ASSERT_TRUE(moments.count(FilesIn(folder_)) == 1) << "the uncut run ends as the replays do";

  std::mt19937 random(20261230);
  std::uniform_real_distribution<double> moment(0, seconds);
  std::set<Files> seen;
  int temporaries = 0;
  for (int kill = 0; kill < Kills; ++kill) {
    PutFixture(folder_);
    const fs::path output = scratch_.Path / "output.txt";
    const pid_t child = StartProgram(KORVEL_HEADLESS_PATH, arguments, output);
    std::this_thread::sleep_for(std::chrono::duration<double>(moment(random)));
    ::kill(child, SIGKILL);
    WaitForProgram(child, output, std::chrono::seconds(30));

    const Files found = FilesIn(folder_);
    ASSERT_EQ(moments.count(found), 1u) << "kill " << kill << ": the files are not those of one moment";
    seen.insert(found);
    for (const std::string& name : DirectoryNames(folder_)) temporaries += IsTemporary(name) ? 1 : 0;

    const ProgramRun next =
        RunProgramToEnd(KORVEL_HEADLESS_PATH, {"--dir", folder_.string(), "--keys", "Space"});
    ASSERT_EQ(next.ExitStatus, 3) << next.Output;
    for (const std::string& name : DirectoryNames(folder_))
      ASSERT_FALSE(IsTemporary(name)) << "kill " << kill << ": " << name << " is left after the next start";
    EXPECT_EQ(FilesIn(folder_), found) << "a start alone writes nothing";
  }
  std::cout << Kills << " kills over a run of " << seconds << " s with " << moments.size()
            << " moments on disk: " << seen.size() << " of them found, " << temporaries
            << " temporaries cut short and cleared\n";
  EXPECT_GE(seen.size(), 4u) << "the kills spread over the run";
}

}  // namespace
