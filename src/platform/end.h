// Ending the program: unwinds to the entry point.
#pragma once
#include <string>
#include <string_view>

// Thrown by EndProgram; caught only by main, the runner and tests.
struct ProgramEnded {
  int Status;
  std::string Message = {};  // for standard error, said by the entry point (empty: nothing to say)
};

// Ends the program normally.
[[noreturn]] void EndProgram();
// Ends the program with a failure status (1): it could not do its job; why goes to standard error.
[[noreturn]] void EndProgramFailed(std::string_view why = {});
// The game's handler for a closed window or a signal: saves and ends.
void SetCloseHandler(void (*handler)());
// The handler set now (null when none), for a handler that does its part and then passes on.
void (*CloseHandler())();
// Called by a backend when the player closes the window or a signal arrives.
void RequestClose();
