// Moving the cursor over the uncovered cells of the current layer.
#include "game/cursor_moves.h"

#include "game/events.h"
#include "maze/maze_model.h"
#include "shared/game_state.h"

void MoveCursor(std::int16_t rowStep, std::int16_t columnStep) {
  const std::int16_t layer = GameState.CurrentLayer;
  int row = GameState.CursorRow;
  int column = GameState.CursorColumn;
  for (;;) {
    row += rowStep;
    column += columnStep;
    if (row < 0 || row >= BoardSize || column < 0 || column >= BoardSize ||
        Maze.CellState[layer][row][column] == Hidden) {
      SignalEvent(EventRefused);
      return;
    }
    // A death cell that has cost a life is jumped, so the cursor never rests on it.
    if (Maze.CellState[layer][row][column] == Visited && Maze.CellCode[layer][row][column] == DeathCode)
      continue;
    GameState.CursorRow = static_cast<std::int16_t>(row);
    GameState.CursorColumn = static_cast<std::int16_t>(column);
    return;
  }
}
