// The browser's entry point: takes the game's folder for this tab, restores it from the browser's
// storage and runs the program; after the farewell "Any key to play again" runs it anew.
#include <sys/stat.h>

#include <exception>
#include <string>
#include <string_view>

#include "board/mark_shapes.h"
#include "game/main_loop.h"
#include "game/program_reset.h"
#include "platform/backends/web/web_backend.h"
#include "platform/end.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "platform/save_request.h"
#include "platform/screen.h"
#include "platform/text.h"

namespace {

// Prints a line centred on a text-mode row.
void PrintCentred(std::int16_t row, std::string_view text) {
  LocateCursor(row, static_cast<std::int16_t>((TextColumns - static_cast<int>(text.size())) / 2 + 1));
  PrintText(text, false);
}

// Two tabs would each save their own table over the other's: the second one waits its turn.
void ShowOpenElsewhere() {
  SetScreenMode(TextMode);
  PrintCentred(12, "KORVEL is already open in another tab of this browser.");
  PrintCentred(14, "It starts here when that tab is closed.");
}

// One run of the program; the reason when it stopped on an error (never a state the game gets into).
std::string RunOnce() {
  try {
    RunProgram();
  } catch (const ProgramEnded&) {
  } catch (const std::exception& error) {
    return error.what();
  }
  return {};
}

}  // namespace

int main() {
  // Emscripten starts with a mask that would leave a new score file unreadable.
  ::umask(022);
  static WebBackend backend;
  SetBackend(&backend);
  // The switch holds for the marks drawn from then on.
  backend.OnMarkShapes([](bool on) { MarkShapes.On = on; });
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
  for (;;) {
    ResetProgramState();
    const std::string failure = RunOnce();
    // What the program had to save it has saved; closing the page now leaves nothing behind.
    SetCloseHandler(nullptr);
    SetSaveHandler(nullptr);
    if (backend.Closing()) return 0;
    if (!failure.empty()) {
      // Said on the canvas rather than left as a frozen picture.
      SetScreenMode(TextMode);
      PrintText("The program stopped: " + failure.substr(0, 58), true);
    }
    // The farewell stays on the canvas, as it stayed on the screen when the program had ended, and
    // the line below it is where the program would have been started again.
    LocateCursor(23, 1);
    PrintText("Any key to play again", false);
    try {
      WaitKey(PressAsAnyKey);
    } catch (const ProgramEnded&) {
      return 0;
    }
  }
}
