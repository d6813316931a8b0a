// The turns of one game: the status, the key, what it leads to; the record kept at every turn.
#include "game/play_turns.h"

#include "game/command_keys.h"
#include "game/game_recording.h"
#include "game/panel.h"
#include "game/pointer_keys.h"
#include "game/spoken_turn.h"
#include "game/turn_outcome.h"
#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/quiet_run.h"
#include "platform/spoken_text.h"
#include "shared/game_state.h"

void PlayTurns() {
  for (;;) {
    ShowStatus();
    // A game being brought back stands as it was at its last recorded turn: play goes on from here.
    if (!RecordTurn()) return;
    // The cursor's cell for a screen reader; a game brought back quietly says nothing of its turns.
    if (!QuietRun()) SpeakPlace(CursorCellSentence());
    TellGameInProgress(true, GameState.CursorRow, GameState.CursorColumn);
    const KeyString key = WaitKey(PointerKeysAtTurn);
    TellGameInProgress(false);
    switch (HandleKey(key)) {
      case NextTurn:
        break;
      case NewGame:
        StartGame();
        break;
      case GameOver:
        EndRecording(GameState.LastGameWon == 1 ? GameOutcome::Won : GameOutcome::Lost);
        return;
      case QuitConfirmed:
        EndRecording(GameOutcome::Quit);
        return;
    }
  }
}
