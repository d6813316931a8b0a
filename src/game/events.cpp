// Game events: what each one does to the score, the lives and the cursor, and its tune.
#include "game/events.h"

#include <string>
#include <string_view>

#include "game/game_state.h"
#include "game/tunes.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "platform/text.h"

namespace {

// Tunes play only while the switch is exactly 1; the effects happen either way.
void PlayEventTune(std::string_view tune) {
  if (GameState.SoundOn == 1) PlayMusic(tune);
}

void AddToScore(int points) { GameState.Score = static_cast<std::int16_t>(GameState.Score + points); }

void ExtraLifeEvent() {
  AddToScore(10);
  LocateCursor(17, 60);
  PrintText(std::string(21, ' '), true);
  PlayEventTune(ExtraLifeTuneFirst);
  // The caller has already added the life, so the count is always plural here.
  LocateCursor(17, 60);
  PrintText(std::to_string(GameState.Lives) + " lives left", true);
  PlayEventTune(ExtraLifeTuneSecond);
}

void DeathStepEvent() {
  AddToScore(-10);
  GameState.Lives = static_cast<std::int16_t>(GameState.Lives - 1);
  GameState.CursorRow = GameState.PrevCursorRow;
  GameState.CursorColumn = GameState.PrevCursorColumn;
  GameState.DiedThisMove = 1;
  PlayEventTune(DeathStepTune);
}

}  // namespace

void SignalEvent(std::int16_t code) {
  switch (code) {
    case EventRefused:
      PlayEventTune(RefusalTune);
      break;
    case EventExtraLife:
      ExtraLifeEvent();
      break;
    case EventGameLost:
      AddToScore(-8);
      PlayEventTune(GameLostTune);
      break;
    case EventGameWon:
      AddToScore(8);
      PlayEventTune(GameWonTune);
      break;
    case EventDeathStep:
      DeathStepEvent();
      break;
    case EventShift:
      PlayEventTune(ShiftTune);
      break;
    default:
      break;
  }
}
