// The desktop run: the backend lives exactly as long as the program. A run that ends in the text mode
// shows it in the window for a moment, and prints it on the terminal when there is one, or when no
// window could show it.
#include "platform/backends/sdl/desktop_run.h"

#include <unistd.h>

#include <cstdio>

#include "platform/backends/sdl/terminal_text.h"
#include "platform/end.h"
#include "platform/screen.h"

// How long the window shows the farewell when no key or click ends it sooner.
constexpr double EndingSeconds = 3.0;

int RunOnDesktop(const SdlOptions& options, void (*program)()) {
  int status = 0;
  std::string message;
  ResetScreen();
  {
    SdlBackend backend(options);
    SetBackend(&backend);
    try {
      program();
    } catch (const ProgramEnded& end) {
      status = end.Status;
      message = end.Message;
    }
    SetBackend(nullptr);
    const bool shownInWindow = backend.ShowEnding(EndingSeconds);
    backend.CloseWindow();
    backend.LeaveAudio();
    if (Screen.Mode == TextMode && (!shownInWindow || isatty(STDOUT_FILENO) != 0)) {
      const std::string text = TerminalText(Screen, TerminalHasColour());
      std::fwrite(text.data(), 1, text.size(), stdout);
    }
    std::fflush(stdout);
    if (!message.empty()) std::fprintf(stderr, "korvel: %s\n", message.c_str());
  }
  return status;
}
