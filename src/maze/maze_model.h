// The maze: up to eight layers of 13 x 13 cells in three grids, and the layer census.
#pragma once
#include <cstdint>

constexpr int StorageLayers = 8;
constexpr int BoardSize = 13;
constexpr int CensusRows = 37;

constexpr std::int16_t DeathCode = 36;
constexpr std::int16_t FatalCode = 37;

enum CellStateValue : std::int16_t { Hidden = 0, Open = 1, MarkedLife = 2, MarkedDeath = 3, Visited = 4 };
enum CellItemValue : std::int16_t {
  NoItem = 0,
  ExtraLife = 1,
  ShiftCell = 2,
  EnclosedDeath = 3,
  EnclosedDeathShown = 4
};

struct MazeGrids {
  // Grid 0, 1 and 2 for ClearPlane, each [layer][row][column].
  std::int16_t Planes[3][StorageLayers][BoardSize][BoardSize];
  std::int16_t (&CellCode)[StorageLayers][BoardSize][BoardSize] = Planes[0];
  std::int16_t (&CellState)[StorageLayers][BoardSize][BoardSize] = Planes[1];
  std::int16_t (&CellItem)[StorageLayers][BoardSize][BoardSize] = Planes[2];
  // [layer][row]: rows 0..8 safe cells of count <= row, 9..35 all safe cells, 36 death cells.
  std::int16_t LayerCensus[StorageLayers][CensusRows];
};
extern MazeGrids Maze;

// Every grid and census of every layer back to 0, as before the first maze.
void ResetMaze();

// DeepestLayer for a difficulty: 0 up to 6, then 2, 4, 6.
std::int16_t DeepestLayerFor(std::int16_t difficulty);
// Death cells in the on-board part of the 3 x 3 block, minus one.
std::int16_t BlockDeathCount(std::int16_t layer, std::int16_t row, std::int16_t column);
// The same with every off-board position counted as a death cell.
std::int16_t BlockEnclosureCount(std::int16_t layer, std::int16_t row, std::int16_t column);
// Zeroes grid n (0 CellCode, 1 CellState, 2 CellItem) on layers 0..DeepestLayer.
void ClearPlane(std::int16_t n);
// 1 when the cell's code is 9..26. Inline: the region fill of generation asks it for every cell.
inline std::int16_t HasUpLink(std::int16_t layer, std::int16_t row, std::int16_t column) {
  const std::int16_t code = Maze.CellCode[layer][row][column];
  return code >= 9 && code <= 26 ? 1 : 0;
}
// 1 when the cell's code is 18..35.
inline std::int16_t HasDownLink(std::int16_t layer, std::int16_t row, std::int16_t column) {
  const std::int16_t code = Maze.CellCode[layer][row][column];
  return code >= 18 && code <= 35 ? 1 : 0;
}
