// Enter on the cursor cell: uncovering, death steps, extra lives, shifts and the end test.
#include "game/moves.h"

#include <cstdint>

#include "board/cell_drawing.h"
#include "game/end_game.h"
#include "game/events.h"
#include "game/shift.h"
#include "maze/maze_model.h"
#include "shared/game_state.h"

namespace {

void UncoverNeighbours(std::int16_t layer, std::int16_t row, std::int16_t column) {
  for (int r = row - 1; r <= row + 1; ++r) {
    if (r < 0 || r >= BoardSize) continue;
    for (int c = column - 1; c <= column + 1; ++c) {
      if (c < 0 || c >= BoardSize) continue;
      // Marked cells keep their marks; only covered ones open.
      if (Maze.CellState[layer][r][c] != Hidden) continue;
      Maze.CellState[layer][r][c] = Open;
      const auto cellRow = static_cast<std::int16_t>(r);
      const auto cellColumn = static_cast<std::int16_t>(c);
      if (GameState.RevealMode == 1) {
        DrawCellRevealed(layer, cellRow, cellColumn);
      } else {
        DrawCell(layer, cellRow, cellColumn);
      }
      // Cells of row 0 and column 0 paint over the frame.
      DrawBoardFrame(14);
    }
  }
}

// Steps onto the cell under the cursor when it has not been visited yet.
void StepOnto() {
  const std::int16_t layer = GameState.CurrentLayer;
  const std::int16_t row = GameState.CursorRow;
  const std::int16_t column = GameState.CursorColumn;
  if (Maze.CellState[layer][row][column] == Visited) return;
  Maze.CellState[layer][row][column] = Visited;
  DrawCell(layer, row, column);
  if (Maze.CellCode[layer][row][column] != DeathCode) {
    UncoverNeighbours(layer, row, column);
  } else {
    GameState.DeathRow = row;
    GameState.DeathColumn = column;
    SignalEvent(EventDeathStep);
  }
}

// The item of the cell under the cursor; true when a shift moved the player to a new cell.
bool TakeItem() {
  std::int16_t& item = Maze.CellItem[GameState.CurrentLayer][GameState.CursorRow][GameState.CursorColumn];
  if (item == ExtraLife) {
    item = NoItem;
    GameState.Lives = static_cast<std::int16_t>(GameState.Lives + 1);
    SignalEvent(EventExtraLife);
    return false;
  }
  if (item == ShiftCell) {
    SignalEvent(EventShift);
    DrawCursorFrame(GameState.CursorRow, GameState.CursorColumn, BackgroundColor);
    // The shift cell keeps its item, so stepping back onto it fires it again.
    return ShiftPlayer();
  }
  return false;
}

bool OnGoal() {
  return GameState.CurrentLayer == GameState.DeepestLayer && GameState.CursorRow == 12 &&
         GameState.CursorColumn == 12;
}

}  // namespace

bool SelectCell() {
  // A shift target is hidden and holds no item, so this runs at most twice.
  do {
    StepOnto();
  } while (GameState.DiedThisMove != 1 && TakeItem());
  // A death step that puts the cursor back on the goal counts as reaching it.
  if (GameState.Lives != 0 && !OnGoal()) return false;
  EndGame();
  return true;
}
