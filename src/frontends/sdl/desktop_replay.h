// korvel --replay: a finished game watched again in the window, at the pace it was played.
#pragma once
#include <string>

#include "frontends/sdl/sdl_options.h"

// Plays the record of fileOrLast ("last": the newest kept game) in the window with its tunes: Space
// pauses, Right plays faster, Esc or the close button ends it; at its end the game's last picture
// stays until a key. Nothing is recorded and no file of the folder is written. Returns the exit
// status: 0, or 1 with a line on standard error when the record cannot be played.
int WatchReplayOnDesktop(const SdlOptions& options, const std::string& fileOrLast);
