// The desktop run: the backend lives exactly as long as the program, and the farewell text (or why
// the program stopped) is printed once the window has gone.
#include "platform/backends/sdl/desktop_run.h"

#include <cstdio>
#include <exception>
#include <string>

#include "platform/backend.h"
#include "platform/backends/sdl/sdl_backend.h"
#include "platform/backends/sdl/terminal_text.h"
#include "platform/end.h"
#include "platform/screen.h"

namespace {

// The core lets go of the backend before the backend goes, however the program ends.
struct InstalledBackend {
  explicit InstalledBackend(Backend& backend) { SetBackend(&backend); }
  ~InstalledBackend() { SetBackend(nullptr); }
  InstalledBackend(const InstalledBackend&) = delete;
  InstalledBackend& operator=(const InstalledBackend&) = delete;
};

}  // namespace

int RunOnDesktop(const SdlOptions& options, void (*program)()) {
  int status = 0;
  std::string failure;
  ResetScreen();
  try {
    SdlBackend backend(options);
    const InstalledBackend installed(backend);
    try {
      program();
    } catch (const ProgramEnded& end) {
      status = end.Status;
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
  if (Screen.Mode == TextMode) {
    const std::string text = TerminalText(Screen, TerminalHasColour());
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  }
  return status;
}
