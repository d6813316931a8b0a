// The life and death marks a player puts on uncovered cells.
#include "game/marks.h"

#include "board/cell_drawing.h"
#include "game/events.h"
#include "maze/maze_model.h"
#include "shared/game_state.h"

std::int16_t CanMark(std::int16_t layer, std::int16_t row, std::int16_t column) {
  const std::int16_t state = Maze.CellState[layer][row][column];
  return state == Open || state == MarkedLife || state == MarkedDeath ? 1 : 0;
}

void ToggleMark(std::int16_t mark) {
  const std::int16_t layer = GameState.CurrentLayer;
  const std::int16_t row = GameState.CursorRow;
  const std::int16_t column = GameState.CursorColumn;
  if (CanMark(layer, row, column) == 0) {
    SignalEvent(EventRefused);
    return;
  }
  std::int16_t& state = Maze.CellState[layer][row][column];
  state = state == mark ? static_cast<std::int16_t>(Open) : mark;
  // The normal look even in the reveal mode: a mark shows what the player thinks, not the truth.
  DrawCell(layer, row, column);
}
