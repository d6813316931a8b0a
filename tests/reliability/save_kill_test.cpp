// korvel-headless killed with SIGKILL at random moments while it saves the score file over and
// over: every time the file must be the old one or one of the new ones, whole, byte for byte.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/record_file.h"
#include "reliability/game_directory.h"
#include "reliability/program_run.h"
#include "reliability/score_bytes.h"

namespace fs = std::filesystem;

namespace {

constexpr int Rounds = 30;  // saves of the score file in one run
constexpr int Trials = 120;

// Each round merges the same file once more, so every save holds a table of its own, then saves it
// twice: F8 to the same name saves before it reloads, and F6 saves before it writes the per-player
// files (which go through the same careful writing).
std::string SavingScript(int rounds) {
  std::string script = "Space Space Space F4";
  for (int i = 0; i < rounds; ++i) script += " F9 \"M.SCO\" Enter F8 \"KORVEL.SCO\" Enter F6";
  return script;
}

class SaveKillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.Path.empty());
    program_ = dir_.Path / "program";
    fs::create_directory(program_);
  }

  void FreshStart() {
    for (const std::string& name : DirectoryNames(program_)) fs::remove(program_ / name);
    PutFile(program_ / "KORVEL.SCO", WorkedExample());
    PutFile(program_ / "M.SCO", WorkedExample());
  }

  std::vector<std::string> Arguments(int rounds) const {
    return {"--dir", program_.string(), "--keys", SavingScript(rounds)};
  }

  ScratchDirectory dir_;
  fs::path program_;
};

// The temporary files of a save that never finished: .NAME.XXXXXX beside the file NAME (a score file or
// its backup).
bool IsUnfinishedSave(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  if (name.size() < 12 || name[0] != '.' || dot != name.size() - 7) return false;
  const std::string target = name.substr(1, dot - 1);
  return target.size() > 4 && (target.ends_with(".SCO") || target.ends_with(".SCO.bak")) &&
         std::all_of(name.begin() + dot + 1, name.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; });
}

TEST_F(SaveKillTest, KilledAtAnyMomentLeavesTheOldOrANewFileWhole) {
  // The file after each number of rounds, from runs that are let finish.
  std::map<std::string, int> versions;
  double longest = 0;
  for (int rounds = 0; rounds <= Rounds; ++rounds) {
    FreshStart();
    const auto start = std::chrono::steady_clock::now();
    const ProgramRun run = RunProgramToEnd(KORVEL_HEADLESS_PATH, Arguments(rounds));
    longest =
        std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    ASSERT_EQ(run.ExitStatus, 3) << run.Output;
    const std::string saved = FileBytes(program_ / "KORVEL.SCO");
    ASSERT_TRUE(IsWholeScoreFile(saved)) << "after " << rounds << " rounds";
    ASSERT_TRUE(versions.emplace(saved, rounds).second) << "rounds " << rounds << " saved no new table";
    for (const std::string& name : DirectoryNames(program_))
      ASSERT_FALSE(IsUnfinishedSave(name)) << name << " left by a run that ended normally";
  }
  ASSERT_EQ(versions.count(WorkedExample()), 1u) << "no rounds: the file is untouched";

  std::mt19937 random(20261222);
  std::uniform_real_distribution<double> moment(0, longest);
  std::set<int> seen;
  int unfinished = 0;
  for (int trial = 0; trial < Trials; ++trial) {
    FreshStart();
    const fs::path output = dir_.Path / "output.txt";
    const pid_t child = StartProgram(KORVEL_HEADLESS_PATH, Arguments(Rounds), output);
    std::this_thread::sleep_for(std::chrono::duration<double>(moment(random)));
    ::kill(child, SIGKILL);
    WaitForProgram(child, output, std::chrono::seconds(30));

    const std::string found = FileBytes(program_ / "KORVEL.SCO");
    const auto version = versions.find(found);
    ASSERT_NE(version, versions.end()) << "trial " << trial << ": KORVEL.SCO is " << found.size()
                                       << " bytes, neither the old file nor a saved one";
    seen.insert(version->second);
    int left = 0;
    for (const std::string& name : DirectoryNames(program_)) {
      if (IsUnfinishedSave(name)) {
        ++left;
        continue;
      }
      if (name == "KORVEL.SCO" || name == "M.SCO" || name == FolderLockFile) continue;
      // The record of the game in progress, which the next start brings back.
      if (name == RecordFileName || name == FreshRecordFileName) continue;
      // F9's backup of the table is there whole or not at all, as the score file is.
      if (name == "KORVEL.SCO.bak") {
        EXPECT_TRUE(IsWholeScoreFile(FileBytes(program_ / name))) << "trial " << trial << ": " << name;
        continue;
      }
      // A per-player file of F6 is there whole or not at all.
      EXPECT_TRUE(IsWholeScoreFile(FileBytes(program_ / name))) << "trial " << trial << ": " << name;
      EXPECT_EQ(FileBytes(program_ / name).substr(0, 5), "0,3\r\n") << name;
    }
    // One file is written at a time, so a kill can leave at most one unfinished save behind.
    EXPECT_LE(left, 1) << "trial " << trial;
    unfinished += left;
  }
  std::cout << Trials << " kills: " << seen.size() << " different saved versions found, " << unfinished
            << " kills landed inside a save and left its temporary file\n";
  // The kills spread over the run: the file was found at several stages, not only at the start or end.
  EXPECT_GE(seen.size(), 3u);
}

}  // namespace
