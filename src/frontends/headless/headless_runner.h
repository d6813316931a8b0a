// Running the whole program in this process on the headless backend: korvel-headless and the
// whole-program tests share it.
#pragma once
#include <string>
#include <string_view>

#include "frontends/headless/headless_backend.h"

// Exit statuses of a headless run.
constexpr int RunEnded = 0;         // the program ended
constexpr int RunFailed = 1;        // the program could not be played (no graphics mode, its folder in
                                    // use by another game), or stopped on an unexpected error
constexpr int RunUsageError = 2;    // a bad option, script, record or output file; no end files
constexpr int RunScriptUsedUp = 3;  // the script ran out while the program waited for a key

// What to run and what to write; output paths are taken relative to the caller's directory.
struct HeadlessOptions {
  std::string Script;  // the script's text
  double ClockSeconds = 43200;
  std::string Date = "01-01-2000";
  std::string Directory;  // the program's current directory during the run; empty: stay
  bool NoGraphics = false;
  bool MarkShapes = false;         // marks show a ring (life) or a cross (death) besides their fill
  std::string MazeCode;            // the first game's maze by its code, as typed (empty: none)
  std::string Notice = "desktop";  // whose lines the title page shows: "desktop", "browser" or "touch"
  std::string SoundLogFile, WavFile, EndShotFile, EndTextFile, EndStateFile;
  std::string SpokenFile;  // what a screen reader would be told, line by line
  std::string ReplayFile;  // a record to play instead of the script's keys ("last": the newest kept game)
};

// Reads MM-DD-YYYY; false unless it is a real date.
bool ParseDate(std::string_view text, int& month, int& day, int& year);
// Runs the program with the script; returns the exit status and, for 1, 2 and 3, a message in error.
int RunHeadless(const HeadlessOptions& options, std::string& error);
// The backend of the last run; it stays installed so the state after a run can be examined.
HeadlessBackend* LastHeadlessBackend();
