// Game events with their score changes and tunes, and the sound switch.
#pragma once
#include <cstdint>

enum GameEvent : std::int16_t {
  EventRefused = 0,
  EventExtraLife = 1,
  EventGameLost = 2,
  EventGameWon = 3,
  EventDeathStep = 4,
  EventShift = 5
};

// Applies an event's effect and plays its tune while the sound is on.
void SignalEvent(std::int16_t code);
// Row 2: the sound switch line.
void ShowSoundLine();
