// korvel-headless killed with SIGKILL at random moments of a scripted game: every time, the next start
// in that folder brings the game back exactly as it stood at a turn the run had reached (the same state
// JSON and the same picture), and that turn is the last one, or the one before it, the run had played.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "frontends/headless/state_json.h"
#include "game/record_format.h"
#include "platform/record_file.h"
#include "platform/screen.h"
#include "reliability/program_run.h"
#include "support/headless_run.h"
#include "support/planned_game.h"

namespace fs = std::filesystem;

namespace {

constexpr int Kills = 110;
constexpr double Clock = 43200;

struct Seen {
  nlohmann::json State;
  std::vector<std::uint8_t> Page;
};

// In this process: the script in the folder, then the tunes let finish, as the state and picture stand.
Seen RunIn(const fs::path& folder, const std::string& script) {
  ScriptRunOptions options;
  options.ClockSeconds = Clock;
  options.Directory = folder.string();
  RunScript(script + " wait:4000", options);
  const std::uint8_t* page = &Screen.Pages[0][0][0];
  return {StateJson(), {page, page + sizeof Screen.Pages[0]}};
}

void Empty(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
}

std::vector<std::string> Split(const std::string& keys) {
  std::vector<std::string> tokens;
  std::istringstream in(keys);
  for (std::string token; in >> token;) tokens.push_back(token);
  return tokens;
}

// A game that never ends: a safe walk towards a cell next to death, with marks, help, the sound switch
// and the F3 question between its steps, each one key.
std::vector<std::string> ScriptedGame() {
  FirstTurn(Clock);
  const auto walk = SafeWalk({0, 0}, NextToDeath, HoldsItem);
  EXPECT_TRUE(walk.has_value());
  std::vector<std::string> keys, steps;
  const char* between[] = {"F5", "F5", "F1", "Space", "F2", "F3", "n", "F6", "F6", "F2"};
  std::size_t next = 0;
  for (const std::string& key : Split(WalkKeys({0, 0}, walk.value_or(std::vector<Cell>{})))) {
    keys.push_back(key);
    if (key == "Enter") {
      keys.push_back(between[next++ % (sizeof between / sizeof *between)]);
    } else {
      steps.push_back(key);
    }
  }
  // Then back and forth over the uncovered cells, marking now and then.
  const std::map<std::string, std::string> back = {{"Right", "Left"}, {"Left", "Right"}, {"Up", "Down"},
                                                   {"Down", "Up"},    {"Home", "PgDn"},  {"PgDn", "Home"},
                                                   {"PgUp", "End"},   {"End", "PgUp"}};
  for (int round = 0; round < 4; ++round) {
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
      keys.push_back(back.at(*step));
      keys.push_back(between[next++ % (sizeof between / sizeof *between)]);
    }
    for (const std::string& step : steps) keys.push_back(step);
  }
  return keys;
}

std::size_t RecordedKeys(const fs::path& folder) {
  const std::string bytes = FileBytes(folder / RecordFileName);
  const DecodedRecord decoded = DecodeRecord(RecordBytes(bytes.begin(), bytes.end()));
  EXPECT_TRUE(decoded.Reading == RecordReading::Whole || decoded.Reading == RecordReading::TornEnd);
  return RecordedKeyCount(decoded.Record);
}

TEST(ResumeAfterKill, EveryKillComesBackAtTheLastTurn) {
  const std::vector<std::string> game = ScriptedGame();
  ASSERT_GE(game.size(), 10u);
  std::string script = TitleKeys;
  for (const std::string& key : game) script += key + " ";

  ScratchDirectory scratch;
  const fs::path folder = scratch.Path / "game";
  const fs::path expected = scratch.Path / "expected";
  fs::create_directory(folder);
  fs::create_directory(expected);
  const std::vector<std::string> arguments = {"--dir", folder.string(), "--clock", "43200", "--keys", script};

  const auto start = std::chrono::steady_clock::now();
  const ProgramRun whole = RunProgramToEnd(KORVEL_HEADLESS_PATH, arguments);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_EQ(whole.ExitStatus, 3) << whole.Output;
  ASSERT_EQ(RecordedKeys(folder), game.size()) << "the uncut run keeps every key";

  // The game after its first n keys, played straight through.
  std::map<std::size_t, Seen> straight;
  auto playedTo = [&](std::size_t keys) -> const Seen& {
    if (straight.count(keys) == 0) {
      Empty(expected);
      std::string part = TitleKeys;
      for (std::size_t i = 0; i < keys; ++i) part += game[i] + " ";
      straight[keys] = RunIn(expected, part);
    }
    return straight[keys];
  };

  std::mt19937 random(20261231);
  std::uniform_real_distribution<double> moment(0, seconds);
  std::set<std::size_t> turnsSeen;
  for (int kill = 0; kill < Kills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    Empty(folder);
    const fs::path output = scratch.Path / "output.txt";
    const pid_t child = StartProgram(KORVEL_HEADLESS_PATH, arguments, output);
    std::this_thread::sleep_for(std::chrono::duration<double>(moment(random)));
    ::kill(child, SIGKILL);
    WaitForProgram(child, output, std::chrono::seconds(30));
    // Killed on the title pages: no game yet, nothing to bring back.
    if (!fs::exists(folder / RecordFileName)) continue;

    const std::size_t keys = RecordedKeys(folder);
    turnsSeen.insert(keys);
    const Seen back = RunIn(folder, "Space");
    const Seen& played = playedTo(keys);
    ASSERT_EQ(back.State, played.State) << "after " << keys << " keys";
    ASSERT_TRUE(back.Page == played.Page) << "after " << keys << " keys: the pictures differ";
    EXPECT_FALSE(fs::exists(folder / DamagedRecordFileName));
  }
  std::cout << Kills << " kills over a run of " << seconds << " s of " << game.size()
            << " keys: " << turnsSeen.size() << " different turns brought back\n";
  EXPECT_GE(turnsSeen.size(), 5u) << "the kills spread over the game";
}

}  // namespace
