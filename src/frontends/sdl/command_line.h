// The desktop game's command line: the options a player may give, help and version.
#pragma once
#include <optional>
#include <string>

#include "frontends/sdl/sdl_options.h"

// What the command line asks for.
struct CommandLineChoice {
  SdlOptions Options;              // the window's options
  bool SoundOff = false;           // start with the sound switch off (F2 still turns it on)
  bool DataHome = false;           // keep the score files in the data home's folder, not the current one
  std::optional<bool> MarkShapes;  // --mark-shapes or --no-mark-shapes, kept for the next games
  std::string MazeCode;            // --maze: the first game's maze by its code, as typed
  std::string Replay;              // --replay: a record file to watch, or "last" (empty: play)
  bool ListReplays = false;        // --replays: list the kept games instead of playing
  int ExitStatus = -1;             // 0 or more: print Output and Errors and end with it instead of playing
  std::string Output;              // for standard output (help, version)
  std::string Errors;              // for standard error (a bad command line)
};

// Reads the arguments; version is the one the title screen shows.
CommandLineChoice ParseCommandLine(int argc, const char* const* argv, const std::string& version);
