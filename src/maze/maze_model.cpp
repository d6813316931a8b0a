// The maze grids and their neighbour counts.
#include "maze/maze_model.h"

#include <cstring>

#include "shared/game_state.h"

MazeGrids Maze;

void ResetMaze() {
  std::memset(Maze.Planes, 0, sizeof Maze.Planes);
  std::memset(Maze.LayerCensus, 0, sizeof Maze.LayerCensus);
}

std::int16_t DeepestLayerFor(std::int16_t difficulty) {
  return difficulty > 6 ? static_cast<std::int16_t>(2 * (difficulty - 6)) : std::int16_t{0};
}

// Death cells in the on-board part of the 3 x 3 block, the cell included; generation asks this
// thousands of times per maze, so the board edges are settled once and not per position.
static int OnBoardDeaths(std::int16_t layer, std::int16_t row, std::int16_t column) {
  const int firstRow = row > 0 ? row - 1 : 0, lastRow = row < BoardSize - 1 ? row + 1 : BoardSize - 1;
  const int firstColumn = column > 0 ? column - 1 : 0;
  const int lastColumn = column < BoardSize - 1 ? column + 1 : BoardSize - 1;
  int deaths = 0;
  for (int r = firstRow; r <= lastRow; ++r) {
    const std::int16_t* line = Maze.CellCode[layer][r];
    for (int c = firstColumn; c <= lastColumn; ++c) deaths += line[c] == DeathCode ? 1 : 0;
  }
  return deaths;
}

std::int16_t BlockDeathCount(std::int16_t layer, std::int16_t row, std::int16_t column) {
  return static_cast<std::int16_t>(OnBoardDeaths(layer, row, column) - 1);
}

std::int16_t BlockEnclosureCount(std::int16_t layer, std::int16_t row, std::int16_t column) {
  const int rows = (row == 0 || row == BoardSize - 1) ? 2 : 3;
  const int columns = (column == 0 || column == BoardSize - 1) ? 2 : 3;
  const int offBoard = 9 - rows * columns;
  return static_cast<std::int16_t>(OnBoardDeaths(layer, row, column) + offBoard - 1);
}

void ClearPlane(std::int16_t n) {
  for (int layer = 0; layer <= GameState.DeepestLayer && layer < StorageLayers; ++layer) {
    for (auto& line : Maze.Planes[n][layer]) {
      for (auto& cell : line) cell = 0;
    }
  }
}
