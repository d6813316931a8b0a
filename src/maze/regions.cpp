// Region marking, path carving and the connectivity pass.
#include "maze/regions.h"

#include <cstdlib>

#include "maze/generation_state.h"
#include "maze/layer_links.h"
#include "maze/maze_model.h"
#include "shared/game_state.h"

namespace {

struct CellPlace {
  std::int16_t Layer, Row, Column;
};

// Every cell is queued at most once (it is marked when queued), so the list never outgrows the maze.
CellPlace RegionWork[StorageLayers * BoardSize * BoardSize];

std::int16_t Sign(int value) { return static_cast<std::int16_t>((value > 0) - (value < 0)); }

std::int16_t StepTowards(std::int16_t from, std::int16_t to) {
  return static_cast<std::int16_t>(from + Sign(to - from));
}

}  // namespace

void MarkRegion(std::int16_t layer, std::int16_t row, std::int16_t column) {
  if (Maze.CellItem[layer][row][column] != 0) return;
  // A work list instead of recursion: one region can span all seven layers.
  int waiting = 0;
  Maze.CellItem[layer][row][column] = Generation.RegionNumber;
  RegionWork[waiting++] = {layer, row, column};
  while (waiting > 0) {
    const CellPlace cell = RegionWork[--waiting];
    // Death cells next to a region are marked but not passed through.
    if (Maze.CellCode[cell.Layer][cell.Row][cell.Column] == DeathCode) continue;
    const int first = cell.Layer - HasUpLink(cell.Layer, cell.Row, cell.Column);
    const int last = cell.Layer + HasDownLink(cell.Layer, cell.Row, cell.Column);
    for (int b = first; b <= last; ++b) {
      if (b < 0 || b > GameState.DeepestLayer) continue;
      for (int r = cell.Row - 1; r <= cell.Row + 1; ++r) {
        if (r < 0 || r >= BoardSize) continue;
        for (int c = cell.Column - 1; c <= cell.Column + 1; ++c) {
          if (c < 0 || c >= BoardSize || Maze.CellItem[b][r][c] != 0) continue;
          Maze.CellItem[b][r][c] = Generation.RegionNumber;
          RegionWork[waiting++] = {static_cast<std::int16_t>(b), static_cast<std::int16_t>(r),
                                   static_cast<std::int16_t>(c)};
        }
      }
    }
  }
}

void CarvePath(std::int16_t layer1, std::int16_t row1, std::int16_t column1, std::int16_t layer2,
               std::int16_t row2, std::int16_t column2) {
  const std::int16_t layerStep = Sign(layer2 - layer1);
  const LinkDirection towards = layerStep > 0 ? LinkDown : LinkUp;
  const LinkDirection back = layerStep > 0 ? LinkUp : LinkDown;
  std::int16_t layer = layer1, row = row1, column = column1;
  do {
    if (layer != layer2 && Maze.CellCode[layer][row][column] != DeathCode &&
        Maze.CellCode[layer + layerStep][row][column] != DeathCode) {
      AddLink(layer, row, column, towards);
      layer = static_cast<std::int16_t>(layer + layerStep);
      AddLink(layer, row, column, back);
    }
    const int rowDistance = std::abs(row2 - row);
    const int columnDistance = std::abs(column2 - column);
    if (rowDistance >= columnDistance) row = StepTowards(row, row2);
    if (rowDistance <= columnDistance) column = StepTowards(column, column2);
    if (Maze.CellCode[layer][row][column] == DeathCode) Maze.CellCode[layer][row][column] = 0;
    Maze.CellItem[layer][row][column] = Generation.RegionNumber;
  } while (row != row2 || column != column2);
  while (layer != layer2) {
    if (Maze.CellCode[layer][row][column] == DeathCode) Maze.CellCode[layer][row][column] = 0;
    Maze.CellItem[layer][row][column] = Generation.RegionNumber;
    AddLink(layer, row, column, towards);
    layer = static_cast<std::int16_t>(layer + layerStep);
    AddLink(layer, row, column, back);
  }
}

void JoinRegions() {
  Generation.RegionNumber = 0;
  CellPlace seeds[3] = {};
  // Scanning on after a carve finds the same cell a scan started afresh would: every cell before
  // this one is already marked or a death cell, and carving only ever makes marked cells safe.
  for (std::int16_t layer = 0; layer <= GameState.DeepestLayer; ++layer) {
    const bool even = layer % 2 == 0;
    for (int i = 0; i < BoardSize; ++i) {
      const auto row = static_cast<std::int16_t>(even ? i : BoardSize - 1 - i);
      for (int j = 0; j < BoardSize; ++j) {
        const auto column = static_cast<std::int16_t>(even ? j : BoardSize - 1 - j);
        if (Maze.CellCode[layer][row][column] == DeathCode || Maze.CellItem[layer][row][column] != 0)
          continue;
        ++Generation.RegionNumber;
        seeds[Generation.RegionNumber] = {layer, row, column};
        MarkRegion(layer, row, column);
        if (Generation.RegionNumber == 2) {
          CarvePath(seeds[1].Layer, seeds[1].Row, seeds[1].Column, seeds[2].Layer, seeds[2].Row,
                    seeds[2].Column);
          Generation.RegionNumber = 1;
          seeds[1] = seeds[2];
        }
      }
    }
  }
}
