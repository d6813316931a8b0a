// Whole-program runs and scripted keys for tests, on the headless backend, in this process.
//
// A whole-program run resets every program-wide struct, runs RunProgram with a key script (the
// korvel-headless script language: key names, one-character tokens, "texts", [ type-ahead ] groups,
// wait:MS, shot:FILE, state:FILE) and returns when the program ends or the script is used up. The
// globals (GameState, Maze, ScoreTable, Screen, Speaker) and page 0 are left as the run ended, and
// the run's backend stays installed, so QueuedNotes() and the clock still answer:
//
//   ScriptRun run = RunScript("Space Space Space Enter");   // title pages, then one step
//   EXPECT_EQ(run.Status, RunScriptUsedUp);                 // the program waits for the next key
//   EXPECT_EQ(ScreenTextAt(17, 60, 11), "1 life left");     // support/screen_text.h
//
// Each run gets a fresh temporary directory (ScriptRun::Dir, removed with the last copy of the
// ScriptRun) as the program's current directory, so score files never touch the test's directory;
// relative shot: and state: files are written there as well. Give ScriptRunOptions::Directory to run
// in a directory of your own (kept).
//
// For tests that call operations directly (line entry, key waits), UseScriptedKeys installs a
// headless backend whose keys come from a script: WaitKey takes the script's keys one at a time and
// throws HeadlessScriptEnd when the script is used up.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/headless/headless_backend.h"
#include "frontends/headless/headless_runner.h"

struct ScriptRunOptions {
  double ClockSeconds = 43200;      // time of day at start (the game seeds its random numbers from it)
  std::string Date = "01-01-2000";  // MM-DD-YYYY
  bool NoGraphics = false;          // the switch to the graphics mode fails
  bool MarkShapes = false;          // marks show a ring or a cross besides their fill
  std::string Directory;            // the program's current directory; empty: a fresh temporary one
  std::string MazeCode;             // the first game's maze by its code (--maze); empty: none
};

struct ScriptRun {
  int Status;                      // RunEnded 0, RunFailed 1, RunUsageError 2, RunScriptUsedUp 3
  std::string Error;               // the message for statuses 1 and 2
  std::filesystem::path Dir;       // the program's current directory during the run
  std::vector<TuneRecord> Tunes;   // every PlayMusic call with its notes, in order
  double EndSeconds;               // virtual time when the run ended
  std::shared_ptr<void> DirOwner;  // removes a temporary Dir with the last copy
};

// Runs the whole program with the script.
ScriptRun RunScript(std::string_view script, const ScriptRunOptions& options = {});
// Installs a headless backend with keys from the script (throws std::invalid_argument on a bad script).
HeadlessBackend& UseScriptedKeys(std::string_view script, const HeadlessSettings& settings = {});

// A whole text file, or an empty text when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& file);
