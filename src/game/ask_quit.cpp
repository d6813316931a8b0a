// The "Are you sure?" question of F3, which also lets a finished game through.
#include "game/ask_quit.h"

#include <cctype>
#include <cstdint>

#include "maze/maze_model.h"
#include "platform/gamepad.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "scores/score_panel.h"
#include "shared/game_state.h"
#include "shared/panel_text.h"

namespace {

constexpr std::int16_t QuestionFrameColor = 13;

}  // namespace

TurnOutcome AskQuit() {
  // A game that EndGame has counted is over, whatever the goal cell shows: asking would let a
  // won game be played on and counted again.
  if (GameState.GameEnded) return GameOver;
  if (Maze.CellState[GameState.CurrentLayer][12][12] == Visited || GameState.Lives < 1) return GameOver;
  CopyPage(0, 1);
  DrawMessageBox(QuestionFrameColor);
  LocateCursor(13, 22);
  PrintText("Are you sure? \xDB", false);
  // A click is an answer too, and no "Y": the game goes on.
  const KeyString key = WaitForYesOrNo(PressAsAnyKey);
  CopyPage(1, 0);
  if (!key.empty() && std::toupper(static_cast<unsigned char>(key[0])) == 'Y') {
    GameState.Score = 0;
    ShowScorePanel();
    return QuitConfirmed;
  }
  return NextTurn;
}
