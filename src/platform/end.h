// Ending the program: unwinds to the entry point.
#pragma once

// Thrown by EndProgram; caught only by main, the runner and tests.
struct ProgramEnded {
  int Status;
};

// Ends the program normally.
[[noreturn]] void EndProgram();
// The game's handler for a closed window or a signal: saves and ends.
void SetCloseHandler(void (*handler)());
// Called by a backend when the player closes the window or a signal arrives.
void RequestClose();
