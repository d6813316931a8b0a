// Ending the run: an exception that unwinds to the entry point, and the close request of a backend.
#include "platform/end.h"

static void (*CloseHandler)() = nullptr;

void EndProgram() { throw ProgramEnded{0}; }

void SetCloseHandler(void (*handler)()) { CloseHandler = handler; }

void RequestClose() {
  // Without a handler of the game's there is nothing to save: just end.
  if (CloseHandler != nullptr) {
    CloseHandler();
    return;
  }
  EndProgram();
}
