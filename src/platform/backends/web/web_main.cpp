// The browser's entry point: takes the game's folder for this tab, restores it from the browser's
// storage, runs the program, and after the farewell offers to play again.
#include <emscripten.h>
#include <sys/stat.h>

#include <exception>
#include <string>
#include <string_view>

#include "game/main_loop.h"
#include "platform/backends/web/web_backend.h"
#include "platform/end.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/text.h"

// clang-format off
EM_JS(void, korvel_restart_js, (), {
  Module.korvel.page.restart();
});
// clang-format on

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

}  // namespace

int main() {
  // Emscripten starts with a mask that would leave a new score file unreadable.
  ::umask(022);
  static WebBackend backend;
  SetBackend(&backend);
  ResetScreen();
  std::string failure;
  try {
    if (!backend.TakeFolder()) {
      ShowOpenElsewhere();
      backend.WaitForFolder();
    }
    backend.RestoreFolder();
    ClearKeyQueue();
    RunProgram();
  } catch (const ProgramEnded&) {
  } catch (const std::exception& error) {
    failure = error.what();
  }
  // What the program had to save it has saved; closing the page now leaves nothing behind.
  SetCloseHandler(nullptr);
  if (backend.Closing()) return 0;
  if (!failure.empty()) {
    // Not a state the game can get into; said on the canvas rather than left as a frozen picture.
    SetScreenMode(TextMode);
    PrintText("The program stopped: " + failure.substr(0, 58), true);
  }
  // The farewell stays on the canvas, as it stayed on the screen when the program had ended, and
  // the line below it is where the next program would have been started.
  LocateCursor(23, 1);
  PrintText("Any key to play again", false);
  try {
    WaitKey();
  } catch (const ProgramEnded&) {
    return 0;
  }
  korvel_restart_js();
  return 0;
}
