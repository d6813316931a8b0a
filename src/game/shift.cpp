// A shift cell throwing the player to a hidden cell chosen with the layer census.
#include "game/shift.h"

#include <cmath>
#include <cstdint>

#include "board/cell_drawing.h"
#include "game/spoken_turn.h"
#include "maze/maze_model.h"
#include "platform/random.h"
#include "platform/spoken_text.h"
#include "shared/game_state.h"

namespace {

std::int16_t RandomBelow(int n) { return static_cast<std::int16_t>(std::floor(Random() * n)); }

bool IsShiftTarget(std::int16_t layer, int row, int column, int limit) {
  // The raw code is compared, so a cell with links needs a limit as high as its code.
  return Maze.CellCode[layer][row][column] <= limit && Maze.CellState[layer][row][column] == Hidden &&
         Maze.CellItem[layer][row][column] == NoItem &&
         !(layer == GameState.DeepestLayer && row == 12 && column == 12);
}

}  // namespace

bool ShiftPlayer() {
  // More lives allow a riskier landing place. Row 36 of the census counts death cells, so the
  // limit stays a count of safe cells even for a life count the maze cannot hand out.
  int start = GameState.Lives - 2;
  if (start < 0) start = 0;
  if (start > CensusRows - 2) start = CensusRows - 2;

  const std::int16_t layer = RandomBelow(GameState.DeepestLayer + 1);
  int limit = start;
  while (limit >= 0 && Maze.LayerCensus[layer][limit] <= 0) --limit;
  if (limit < 0) return false;

  const int startRow = RandomBelow(BoardSize);
  const int startColumn = RandomBelow(BoardSize);
  int row = startRow;
  int column = startColumn;
  // The column counter runs on across rows: row startRow and column startColumn are never looked at.
  for (;;) {
    row = (row + 1) % BoardSize;
    if (row == startRow) return false;
    for (;;) {
      column = (column + 1) % BoardSize;
      if (column == startColumn) break;
      if (!IsShiftTarget(layer, row, column, limit)) continue;
      GameState.CursorRow = static_cast<std::int16_t>(row);
      GameState.CursorColumn = static_cast<std::int16_t>(column);
      GameState.CurrentLayer = layer;
      GameState.ScoreOnDraw = 0;
      DrawLayer(layer);
      GameState.ScoreOnDraw = 1;
      Speak(ThrowSentence());
      return true;
    }
  }
}
