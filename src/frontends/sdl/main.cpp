// The desktop game: the command line and the kept settings, then the program on the SDL backend.
#include <cstdio>
#include <filesystem>
#include <string>

#include "board/mark_shapes.h"
#include "frontends/sdl/command_line.h"
#include "frontends/sdl/desktop_replay.h"
#include "frontends/sdl/desktop_run.h"
#include "frontends/sdl/desktop_settings.h"
#include "game/kept_games.h"
#include "game/main_loop.h"
#include "game/replay_file.h"
#include "game/replay_list.h"
#include "maze/maze_code.h"
#include "platform/data_home.h"
#include "shared/version.h"

int main(int argc, char** argv) {
  const CommandLineChoice choice = ParseCommandLine(argc, argv, GameVersion);
  if (choice.ExitStatus >= 0) {
    std::fputs(choice.Output.c_str(), stdout);
    std::fputs(choice.Errors.c_str(), stderr);
    return choice.ExitStatus;
  }
  if (choice.SoundOff) StartupSettings.SoundOn = 0;
  StartupSettings.MazeCode = choice.MazeCode;
  CodedMaze shared;
  std::string why;
  if (!choice.MazeCode.empty() && !ReadMazeCode(choice.MazeCode, shared, why))
    std::fprintf(stderr, "korvel: maze code '%s' refused: %s; the first game has a new maze\n",
                 ShownMazeCode(choice.MazeCode, 40).c_str(), why.c_str());
  std::string warning;
  MarkShapes.On = MarkShapesForThisRun(choice.MarkShapes, warning);
  if (!warning.empty()) std::fprintf(stderr, "korvel: %s\n", warning.c_str());
  // A record named on the command line is found from where the game was started, as the player meant,
  // though --data-home moves the game to its own folder.
  std::string replay = choice.Replay;
  if (choice.DataHome && !replay.empty() && replay != LastReplayWord) {
    std::error_code failure;
    const std::filesystem::path whole = std::filesystem::absolute(replay, failure);
    if (!failure) replay = whole.string();
  }
  if (choice.DataHome) std::fputs(DataHomeLines(EnterDataHome()).c_str(), stderr);
  if (choice.ListReplays) {
    const std::string listing = ReplayListing();
    std::fputs(listing.c_str(), stdout);
    if (listing.empty()) std::fprintf(stderr, "korvel: %s\n", NoKeptGamesLine().c_str());
    return 0;
  }
  if (!replay.empty()) {
    // A replay's sound switch is the game's own, and no key reaches it: --mute silences the window.
    SdlOptions options = choice.Options;
    options.Mute = options.Mute || choice.SoundOff;
    return WatchReplayOnDesktop(options, replay);
  }
  SetRecordSink(&KeptGamesSink);
  return RunOnDesktop(choice.Options, [] { RunProgram(); });
}
