// The sound switch line of the panel.
#include <string>

#include "game/events.h"
#include "game/game_state.h"
#include "platform/screen.h"
#include "platform/text.h"

void ShowSoundLine() {
  SetTextColor(7);
  LocateCursor(2, 60);
  // The line offers the opposite of the current state.
  PrintText(std::string("F2 to turn sound ") + (GameState.SoundOn != 0 ? "off" : "on "), true);
}
