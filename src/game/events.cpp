// Game events: what each one does to the score, the lives and the cursor, and its tune; and the
// panel line of the sound switch that decides whether the tunes play.
#include "game/events.h"

#include <string>
#include <string_view>

#include "game/spoken_turn.h"
#include "game/tunes.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "platform/spoken_text.h"
#include "shared/game_state.h"
#include "shared/panel_layout.h"

namespace {

// Tunes play only while the switch is exactly 1; the effects happen either way.
void PlayEventTune(std::string_view tune) {
  if (GameState.SoundOn == 1) PlayMusic(tune);
}

void AddToScore(int points) { GameState.Score = static_cast<std::int16_t>(GameState.Score + points); }

void ExtraLifeEvent() {
  AddToScore(10);
  Speak(ExtraLifeSentence());
  ErasePanelLine(17, true);
  PlayEventTune(ExtraLifeTuneFirst);
  // The caller has already added the life, so the count is always plural here.
  LocateCursor(17, PanelColumn);
  PrintText(std::to_string(GameState.Lives) + " lives left", true);
  PlayEventTune(ExtraLifeTuneSecond);
}

void DeathStepEvent() {
  AddToScore(-10);
  GameState.Lives = static_cast<std::int16_t>(GameState.Lives - 1);
  GameState.CursorRow = GameState.PrevCursorRow;
  GameState.CursorColumn = GameState.PrevCursorColumn;
  GameState.DiedThisMove = 1;
  Speak(LifeLostSentence());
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

void ShowSoundLine() {
  SetTextColor(7);
  LocateCursor(2, PanelColumn);
  // The line offers the opposite of the current state.
  PrintText(std::string("F2 to turn sound ") + (GameState.SoundOn != 0 ? "off" : "on "), true);
}
