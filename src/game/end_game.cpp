// The ending of a game: the framed message, the counters and the end-of-game board.
#include "game/end_game.h"

#include <cstdint>

#include "board/cell_drawing.h"
#include "board/glyphs.h"
#include "game/events.h"
#include "maze/maze_model.h"
#include "platform/draw.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "scores/score_panel.h"
#include "scores/score_table.h"
#include "shared/game_state.h"
#include "shared/panel_text.h"

namespace {

// Four nested filled boxes over the ending area, outermost first, each 6 pixels in at the sides
// and 3 at top and bottom.
void DrawEndingFrame(std::int16_t outer, std::int16_t second, std::int16_t third, std::int16_t inner) {
  const std::int16_t colors[] = {outer, second, third, inner};
  for (int ring = 0; ring < 4; ++ring) {
    FillBox(EndingArea.X1 + 6 * ring, EndingArea.Y1 + 3 * ring, EndingArea.X2 - 6 * ring,
            EndingArea.Y2 - 3 * ring, colors[ring]);
  }
}

void EndLostGame() {
  SignalEvent(EventGameLost);
  DrawEndingFrame(15, 7, 8, 0);
  SetTextColor(12);
  LocateCursor(14, 64);
  PrintText("You have died", true);
  // The cell that cost the last life shows the fatal figure.
  Maze.CellCode[GameState.CurrentLayer][GameState.DeathRow][GameState.DeathColumn] = FatalCode;
  DrawGlyph(GameState.CurrentLayer, GameState.DeathRow, GameState.DeathColumn);
  ErasePanelLine(17, true);
  SetTextColor(15);
  ScoreTable.Losses[GameState.Difficulty] = AddHeld(ScoreTable.Losses[GameState.Difficulty], 1);
  GameState.LastGameWon = 0;
}

void EndWonGame() {
  DrawEndingFrame(12, 14, 10, 9);
  SetTextColor(10);
  LocateCursor(14, 66);
  PrintText(" You win ", true);
  SignalEvent(EventGameWon);
  ScoreTable.Wins[GameState.Difficulty] = AddHeld(ScoreTable.Wins[GameState.Difficulty], 1);
  GameState.LastGameWon = 1;
}

}  // namespace

void EndGame() {
  if (GameState.Lives > 0) {
    EndWonGame();
  } else {
    EndLostGame();
  }
  SetTextColor(15);
  // ScoreOnDraw is still 1: visited cells pay again and marks on death cells are settled.
  DrawLayerAtEnd(GameState.CurrentLayer);
  DrawBoardFrame(14);
  // The panel raises a negative score to 0 before the best score is compared.
  ShowScorePanel();
  if (ScoreTable.High[GameState.Difficulty] < GameState.Score) {
    ScoreTable.High[GameState.Difficulty] = GameState.Score;
  }
  // Whatever the goal cell looks like now, this game is over.
  GameState.GameEnded = true;
}
