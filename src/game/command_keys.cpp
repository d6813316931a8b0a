// The key table of a turn: what each key does and what it leads to.
#include "game/command_keys.h"

#include <cstdint>

#include "board/cell_drawing.h"
#include "game/ask_quit.h"
#include "game/common_keys.h"
#include "game/cursor_moves.h"
#include "game/difficulty.h"
#include "game/events.h"
#include "game/layer_change.h"
#include "game/marks.h"
#include "game/moves.h"
#include "game/password_prompt.h"
#include "game/turn_outcome.h"
#include "maze/maze_model.h"
#include "platform/keyboard.h"
#include "scores/score_table.h"
#include "screens/help.h"
#include "shared/game_state.h"

namespace {

TurnOutcome HandleOrdinaryKey(char typed) {
  if (typed == '\r') {
    // A move that ends the game goes through the quit question, which lets it pass.
    return SelectCell() ? AskQuit() : NextTurn;
  }
  if (typed >= '0' && typed <= '9') {
    SetDifficulty(static_cast<std::int16_t>(typed - '0'));
    return NewGame;
  }
  SignalEvent(EventRefused);
  return NextTurn;
}

void StepCursor(std::int16_t rowStep, std::int16_t columnStep) {
  DrawCursorFrame(GameState.CursorRow, GameState.CursorColumn, BackgroundColor);
  MoveCursor(rowStep, columnStep);
}

TurnOutcome HandleExtendedKey(unsigned char scanCode) {
  // A death step puts the cursor back where the last extended key found it.
  GameState.PrevCursorRow = GameState.CursorRow;
  GameState.PrevCursorColumn = GameState.CursorColumn;
  switch (scanCode) {
    case ScanF1:
      ShowHelp();
      break;
    case ScanF2:
      SwitchSound();
      break;
    case ScanF3:
      return AskQuit();
    case ScanF4:
      if (!OpenScores()) break;
      // No scores left (F10, or F8 to an empty file): the game starts afresh.
      return ScoreTable.EntryCount == 0 ? NewGame : NextTurn;
    case ScanF5:
      ToggleMark(MarkedLife);
      break;
    case ScanF6:
      ToggleMark(MarkedDeath);
      break;
    case ScanF7:
      ChangeLayer(LayerUp);
      break;
    case ScanF8:
      ChangeLayer(LayerDown);
      break;
    case ScanHome:
      StepCursor(-1, -1);
      break;
    case ScanUp:
      StepCursor(-1, 0);
      break;
    case ScanPgUp:
      StepCursor(-1, +1);
      break;
    case ScanLeft:
      StepCursor(0, -1);
      break;
    case ScanRight:
      StepCursor(0, +1);
      break;
    case ScanEnd:
      StepCursor(+1, -1);
      break;
    case ScanDown:
      StepCursor(+1, 0);
      break;
    case ScanPgDn:
      StepCursor(+1, +1);
      break;
    case ScanCtrlF12:
      PasswordPrompt();
      break;
    default:
      SignalEvent(EventRefused);
      break;
  }
  return NextTurn;
}

}  // namespace

TurnOutcome HandleKey(const KeyString& key) {
  if (key.size() == 2 && key[0] == '\0') return HandleExtendedKey(static_cast<unsigned char>(key[1]));
  if (key.size() == 1) return HandleOrdinaryKey(key[0]);
  return NextTurn;
}
