// The start cell, its extra life, and the ExtraLife and ShiftCell items of every layer.
#include "maze/items.h"

#include "maze/draws.h"
#include "maze/maze_model.h"
#include "maze/maze_parameters.h"
#include "shared/game_state.h"

namespace {

bool Free(std::int16_t layer, int row, int column) {
  return Maze.CellCode[layer][row][column] != DeathCode && Maze.CellItem[layer][row][column] == NoItem;
}

// True when some free cell of rows and columns low..high could take the item.
bool AnyFree(std::int16_t layer, int low, int high, bool offDiagonal) {
  for (int row = low; row <= high; ++row) {
    for (int column = low; column <= high; ++column) {
      if ((!offDiagonal || row != column) && Free(layer, row, column)) return true;
    }
  }
  return false;
}

// An ExtraLife on a free cell of rows and columns 0..high off the main diagonal, where the start and
// goal cells lie. Nothing is drawn when no cell qualifies, so a crowded layer cannot hang generation.
void PlaceExtraLife(std::int16_t layer, std::int16_t high, DrawLoop loop) {
  if (!AnyFree(layer, 0, high, true)) {
    ++DrawTally.Skipped[loop];
    return;
  }
  std::int16_t row = 0, column = 0;
  std::int32_t draws = 0;
  do {
    row = DrawUniform(0, high);
    std::int32_t columnDraws = 0;
    do {
      column = DrawUniform(0, high);
      ++columnDraws;
    } while (column == row);
    TallyDraws(LifeColumnLoop, columnDraws);
    draws += 1 + columnDraws;
  } while (!Free(layer, row, column));
  TallyDraws(loop, draws);
  Maze.CellItem[layer][row][column] = ExtraLife;
}

void PlaceShiftCell(std::int16_t layer) {
  if (!AnyFree(layer, 2, 10, false)) {
    ++DrawTally.Skipped[ShiftCellLoop];
    return;
  }
  std::int16_t row = 0, column = 0;
  std::int32_t draws = 0;
  do {
    row = DrawUniform(2, 10);
    column = DrawUniform(2, 10);
    draws += 2;
  } while (!Free(layer, row, column));
  TallyDraws(ShiftCellLoop, draws);
  Maze.CellItem[layer][row][column] = ShiftCell;
}

}  // namespace

void PlaceItems(std::int16_t startLayer) {
  Maze.CellState[startLayer][0][0] = Visited;
  Maze.CellState[startLayer][0][1] = Open;
  Maze.CellState[startLayer][1][0] = Open;
  Maze.CellState[startLayer][1][1] = Open;
  ClearPlane(2);

  static constexpr std::int16_t StartNeighbours[3][2] = {{0, 1}, {1, 1}, {1, 0}};
  const std::int16_t k = DrawUniform(0, 2);
  Maze.CellItem[startLayer][StartNeighbours[k][0]][StartNeighbours[k][1]] = ExtraLife;

  const MazeParameters& parameters = MazeParametersFor(GameState.Difficulty);
  for (std::int16_t layer = 0; layer <= GameState.DeepestLayer; ++layer) {
    for (int i = 0; i < parameters.NearLives; ++i) PlaceExtraLife(layer, 6, NearLifeLoop);
    for (int i = 0; i < parameters.FarLives; ++i) PlaceExtraLife(layer, 12, FarLifeLoop);
  }
  for (std::int16_t layer = 0; layer <= GameState.DeepestLayer; ++layer) {
    for (int i = 0; i < parameters.ShiftCells; ++i) PlaceShiftCell(layer);
  }
}
