// Moving the cursor over the uncovered cells of the current layer.
#include "game/cursor_moves.h"

#include "game/events.h"
#include "maze/maze_model.h"
#include "shared/game_state.h"

bool CursorLanding(std::int16_t layer, int row, int column, int rowStep, int columnStep, int& landRow,
                   int& landColumn) {
  for (;;) {
    row += rowStep;
    column += columnStep;
    if (row < 0 || row >= BoardSize || column < 0 || column >= BoardSize ||
        Maze.CellState[layer][row][column] == Hidden) {
      return false;
    }
    // A death cell that has cost a life is jumped, so the cursor never rests on it.
    if (Maze.CellState[layer][row][column] == Visited && Maze.CellCode[layer][row][column] == DeathCode)
      continue;
    landRow = row;
    landColumn = column;
    return true;
  }
}

void MoveCursor(std::int16_t rowStep, std::int16_t columnStep) {
  int row = 0;
  int column = 0;
  if (!CursorLanding(GameState.CurrentLayer, GameState.CursorRow, GameState.CursorColumn, rowStep, columnStep,
                     row, column)) {
    SignalEvent(EventRefused);
    return;
  }
  GameState.CursorRow = static_cast<std::int16_t>(row);
  GameState.CursorColumn = static_cast<std::int16_t>(column);
}
