// The desktop game: the SDL backend runs the program.
#include "game/main_loop.h"
#include "platform/end.h"

int main() {
  try {
    RunProgram();
  } catch (const ProgramEnded& end) {
    return end.Status;
  }
}
