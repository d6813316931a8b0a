// The turns of one game: the status, the key, what it leads to; the record kept at every turn.
#include "game/play_turns.h"

#include "game/command_keys.h"
#include "game/game_recording.h"
#include "game/panel.h"
#include "game/pointer_keys.h"
#include "game/turn_outcome.h"
#include "platform/backend.h"
#include "platform/keyboard.h"
#include "shared/game_state.h"

void PlayTurns() {
  for (;;) {
    ShowStatus();
    // A game being brought back stands as it was at its last recorded turn: play goes on from here.
    if (!RecordTurn()) return;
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
