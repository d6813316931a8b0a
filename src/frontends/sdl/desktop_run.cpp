// The desktop run: the backend lives exactly as long as the program. A run that ends in the text mode
// shows it in the window for a moment, and prints it on the terminal when there is one, or when no
// window could show it; why the program stopped is said once the window has gone.
#include "frontends/sdl/desktop_run.h"

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>

#include "frontends/sdl/sdl_backend.h"
#include "frontends/sdl/terminal_screen.h"
#include "platform/backend.h"
#include "platform/program_run.h"
#include "platform/screen.h"

namespace {

// How long the window shows the farewell when no key or click ends it sooner.
constexpr double EndingSeconds = 3.0;

}  // namespace

int RunOnDesktop(const SdlOptions& options, void (*program)()) {
  RunOutcome outcome;
  std::string failure;
  // The screen is in its power-on state, as the process started.
  try {
    SdlBackend backend(options);
    outcome = RunOnBackend(backend, program);
    // The core lets go of the backend before the backend goes.
    SetBackend(nullptr);
    if (outcome.Unexpected) {
      failure = outcome.Message;
    } else {
      const bool shownInWindow = backend.ShowEnding(EndingSeconds);
      backend.CloseWindow();
      backend.LeaveAudio();
      if (Screen.Mode == TextMode && (!shownInWindow || isatty(STDOUT_FILENO) != 0)) {
        const std::string text = TerminalText(Screen, TerminalHasColour());
        std::fwrite(text.data(), 1, text.size(), stdout);
      }
      std::fflush(stdout);
      if (!outcome.Message.empty()) std::fprintf(stderr, "korvel: %s\n", outcome.Message.c_str());
    }
  } catch (const std::exception& unexpected) {
    failure = unexpected.what();
  } catch (...) {
    failure = "an unknown error";
  }
  // What nothing else caught is said once the window has gone, on the terminal the game started from.
  if (!failure.empty()) {
    std::fprintf(stderr, "korvel: the program stopped: %s\n", failure.c_str());
    return 1;
  }
  return outcome.Status;
}
