// Running a program on the desktop backend, from start to the terminal's last lines.
#pragma once
#include "frontends/sdl/sdl_options.h"

// Runs program on an SDL backend until it ends; a run that ends in text mode leaves the text screen on
// the terminal. Returns the exit status: the program's own, or 1 after printing why it stopped when
// something went wrong that nothing else caught.
int RunOnDesktop(const SdlOptions& options, void (*program)());
