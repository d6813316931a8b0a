// Ending the run: an exception that unwinds to the entry point, and the close request of a backend.
#include "platform/end.h"

static void (*Handler)() = nullptr;

void EndProgram() { throw ProgramEnded{0}; }

void EndProgramFailed(std::string_view why) { throw ProgramEnded{1, std::string(why)}; }

void SetCloseHandler(void (*handler)()) { Handler = handler; }

void (*CloseHandler())() { return Handler; }

void RequestClose() {
  // Without a handler of the game's there is nothing to save: just end.
  if (Handler != nullptr) {
    Handler();
    return;
  }
  EndProgram();
}
