// The desktop run: the backend lives exactly as long as the program, and the farewell text is printed
// once the window has gone.
#include "platform/backends/sdl/desktop_run.h"

#include <cstdio>

#include "platform/backends/sdl/terminal_text.h"
#include "platform/end.h"
#include "platform/screen.h"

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
  }
  if (Screen.Mode == TextMode) {
    const std::string text = TerminalText(Screen, TerminalHasColour());
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  }
  if (!message.empty()) std::fprintf(stderr, "korvel: %s\n", message.c_str());
  return status;
}
