// The desktop game: the command line and the kept settings, then the program on the SDL backend.
#include <cstdio>

#include "board/mark_shapes.h"
#include "frontends/sdl/command_line.h"
#include "frontends/sdl/desktop_run.h"
#include "frontends/sdl/desktop_settings.h"
#include "game/main_loop.h"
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
  if (choice.DataHome) std::fputs(DataHomeLines(EnterDataHome()).c_str(), stderr);
  return RunOnDesktop(choice.Options, [] { RunProgram(); });
}
