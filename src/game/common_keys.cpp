// The keys that act alike during play and at the "Play again?" prompt.
#include "game/common_keys.h"

#include <cstdint>

#include "game/events.h"
#include "platform/screen.h"
#include "scores/score_screen.h"
#include "scores/score_table.h"
#include "shared/game_state.h"

void SwitchSound() {
  GameState.SoundOn = static_cast<std::int16_t>(1 - GameState.SoundOn);
  ShowSoundLine();
  SetTextColor(15);
}

bool OpenScores() {
  if (ScoreTable.EntryCount == 0) {
    SignalEvent(EventRefused);
    return false;
  }
  ShowScoreScreen();
  return true;
}
