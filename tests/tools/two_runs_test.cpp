// Two different runs one after the other in one process leave the same files as each run in a process
// of its own: whatever the first run leaves behind, the reset before the second takes away.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "frontends/headless/headless_runner.h"
#include "support/headless_run.h"

namespace fs = std::filesystem;

namespace {

struct ScriptedRun {
  const char* Name;
  const char* Script;
  double ClockSeconds;
};

// The first names a lost game, then ends in a game at difficulty 8 with marks set; the second plays
// another difficulty in another folder, loses, and is closed in its name entry.
const ScriptedRun Runs[] = {
    {"first",
     "Space Space Space 3 Right Enter Down Enter Down Enter Down Enter End Enter Enter \"Hal\" Enter y "
     "8 Right Enter Down Enter F6 F5 F7 Right F6",
     43200},
    {"second",
     "Space Space Space 1 Down Enter Right Enter PgDn Enter Down Enter End Enter Enter \"Jo\" close", 3600.5},
};

const char* const EndFiles[] = {"end.png", "end.txt", "end.json", "sound.log", "tune.wav", "KORVEL.SCO"};

fs::path FreshDirectory() {
  std::string pattern = (fs::temp_directory_path() / "korvel-two-runs-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

HeadlessOptions OptionsFor(const ScriptedRun& run, const fs::path& directory) {
  HeadlessOptions options;
  options.Script = run.Script;
  options.ClockSeconds = run.ClockSeconds;
  options.Directory = directory.string();
  const auto in = [&](const char* name) { return (directory / name).string(); };
  options.EndShotFile = in("end.png");
  options.EndTextFile = in("end.txt");
  options.EndStateFile = in("end.json");
  options.SoundLogFile = in("sound.log");
  options.WavFile = in("tune.wav");
  return options;
}

TEST(TwoRuns, OneProcessLeavesWhatTwoProcessesLeave) {
  const fs::path top = FreshDirectory();
  ASSERT_FALSE(top.empty());
  for (const ScriptedRun& run : Runs) {
    // In this process, one run after the other.
    const fs::path here = top / (std::string(run.Name) + "-here");
    fs::create_directory(here);
    std::string error;
    const int status = RunHeadless(OptionsFor(run, here), error);
    // In a process of its own.
    const fs::path apart = top / (std::string(run.Name) + "-apart");
    fs::create_directory(apart);
    const HeadlessOptions options = OptionsFor(run, apart);
    const std::string command =
        std::string("'") + KORVEL_HEADLESS_PATH + "' --dir '" + apart.string() + "' --clock " +
        std::to_string(run.ClockSeconds) + " --end-shot '" + options.EndShotFile + "' --end-text '" +
        options.EndTextFile + "' --end-state '" + options.EndStateFile + "' --sound-log '" +
        options.SoundLogFile + "' --wav '" + options.WavFile + "' --keys '" + run.Script + "' 2>/dev/null";
    const int processStatus = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(processStatus)) << run.Name;
    EXPECT_EQ(status, WEXITSTATUS(processStatus)) << run.Name;
    for (const char* file : EndFiles) {
      const std::string bytes = ReadWholeFile(apart / file);
      EXPECT_FALSE(bytes.empty() && std::string(file) != "KORVEL.SCO") << run.Name << ": " << file;
      EXPECT_TRUE(ReadWholeFile(here / file) == bytes) << run.Name << ": " << file << " differs";
    }
  }
  fs::remove_all(top);
}

}  // namespace
