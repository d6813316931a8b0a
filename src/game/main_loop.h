// Start-up and the run of games one after another.
#pragma once
#include <cstdint>

#include "game/play_turns.h"

// What the entry point may choose before the run; nothing else changes it.
struct StartupSettingsData {
  std::int16_t SoundOn = 1;  // the sound switch at start-up (the desktop's --mute gives 0)
};
extern StartupSettingsData StartupSettings;

// The main procedure; ends inside EndProgram.
[[noreturn]] void RunProgram();
// The three-line message for a display without the graphics mode, then the end with status 1.
[[noreturn]] void ShowGraphicsError();
// A closed window or a signal once the scores are loaded: saves them and ends.
void SaveAndEnd();
