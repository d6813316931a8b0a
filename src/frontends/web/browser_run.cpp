// The browser's run: one backend for the tab's whole life, the program run on it again and again.
#include "frontends/web/browser_run.h"

#include "board/mark_shapes.h"
#include "frontends/web/web_backend.h"
#include "frontends/web/web_record.h"
#include "frontends/web/web_watch.h"
#include "game/main_loop.h"
#include "game/program_reset.h"
#include "game/shared_maze.h"
#include "maze/maze_code.h"
#include "platform/end.h"
#include "platform/keyboard.h"
#include "platform/notice.h"
#include "platform/pointer.h"
#include "platform/program_run.h"
#include "screens/between_runs.h"

int RunInBrowser() {
  static WebBackend backend;
  SetBackend(&backend);
  // The switch holds for the marks drawn from then on.
  backend.OnMarkShapes([](bool on) { MarkShapes.On = on; });
  ResetProgramState();
  // A link to a kept game is watched first; the folder is not needed for that.
  WatchLinkedGame(backend);
  if (backend.Closing()) return 0;
  ResetProgramState();
  try {
    if (!backend.TakeFolder()) {
      ShowOpenElsewhere();
      backend.WaitForFolder();
    }
  } catch (const ProgramEnded&) {
    return 0;  // the page closed while it waited
  }
  backend.RestoreFolder();
  // A link to a maze: its first game is on that maze. A mistyped code is told under the picture too,
  // where the player looks for what became of the link.
  StartupSettings.MazeCode = backend.AskedMazeCode();
  if (CodedMaze asked; !StartupSettings.MazeCode.empty()) {
    std::string why;
    if (!ReadMazeCode(StartupSettings.MazeCode, asked, why))
      backend.Say(RefusedMazeLine(StartupSettings.MazeCode));
  }
  for (;;) {
    ResetProgramState();
    // The game in progress lives in the page's storage, beside the score files.
    KeepRecordInPage();
    SetNoticePlace(backend.TouchScreen() ? NoticePlace::Touch : NoticePlace::Browser);
    const RunOutcome outcome = RunOnBackend(backend, RunProgram);
    // Only the first game of the visit: the next run draws its own maze.
    StartupSettings.MazeCode.clear();
    if (backend.Closing()) return 0;
    if (outcome.Unexpected) ShowProgramStopped(outcome.Message);
    ShowPlayAgain();
    try {
      WaitKey(PressAsAnyKey);
    } catch (const ProgramEnded&) {
      return 0;
    }
  }
}
