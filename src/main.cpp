// The desktop game: the program on the SDL backend.
#include "game/main_loop.h"
#include "platform/backends/sdl/desktop_run.h"

int main() {
  return RunOnDesktop(SdlOptions{}, [] { RunProgram(); });
}
