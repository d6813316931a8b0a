// Region marking, path carving and the connectivity pass.
#include "maze/regions.h"

#include <bit>
#include <cstdlib>

#include "maze/death_rows.h"
#include "maze/generation_state.h"
#include "maze/layer_links.h"
#include "maze/maze_model.h"
#include "shared/game_state.h"

namespace {

struct CellPlace {
  std::int16_t Layer, Row, Column;
};

// What the region fill reads, one bit set per row: [layer][row + 1], bit column + 1. The rows and
// columns around the board hold no unmarked cell, so a fill never goes off the board. A fill then
// takes a whole row of cells at a time instead of nine cell reads for every cell it marks.
struct RegionRowsData {
  std::uint16_t Unmarked[StorageLayers][BoardSize + 2];   // CellItem 0: in no region yet
  std::uint16_t Safe[StorageLayers][BoardSize + 2];       // a fill passes through these
  std::uint16_t UpLinks[StorageLayers][BoardSize + 2];    // HasUpLink
  std::uint16_t DownLinks[StorageLayers][BoardSize + 2];  // HasDownLink
  // Cells marked by the fill under way but not yet passed through, and the rows that hold them; a row
  // is listed at most once at a time.
  std::uint16_t Pending[StorageLayers][BoardSize + 2];
  struct {
    std::int16_t Layer, PaddedRow;
  } Waiting[StorageLayers * (BoardSize + 2)];
};
RegionRowsData RegionRows;

// Brings one cell's bits in step with the grids after a change.
void NoteCell(int layer, int row, int column) {
  const std::int16_t code = Maze.CellCode[layer][row][column];
  const auto bit = static_cast<std::uint16_t>(2u << column);
  auto put = [&](std::uint16_t(&rows)[StorageLayers][BoardSize + 2], bool on) {
    std::uint16_t& bits = rows[layer][row + 1];
    bits = static_cast<std::uint16_t>(on ? bits | bit : bits & ~bit);
  };
  put(RegionRows.Unmarked, Maze.CellItem[layer][row][column] == 0);
  put(RegionRows.Safe, code != DeathCode);
  put(RegionRows.UpLinks, HasUpLink(layer, row, column) != 0);
  put(RegionRows.DownLinks, HasDownLink(layer, row, column) != 0);
}

void ReadRegionRows() {
  for (int layer = 0; layer <= GameState.DeepestLayer; ++layer) {
    for (int row = 0; row < BoardSize; ++row) {
      unsigned unmarked = 0, safe = 0, up = 0, down = 0;
      for (int column = 0; column < BoardSize; ++column) {
        const std::int16_t code = Maze.CellCode[layer][row][column];
        const unsigned bit = 2u << column;
        unmarked |= Maze.CellItem[layer][row][column] == 0 ? bit : 0;
        safe |= code != DeathCode ? bit : 0;
        up |= code >= 9 && code <= 26 ? bit : 0;
        down |= code >= 18 && code <= 35 ? bit : 0;
      }
      RegionRows.Unmarked[layer][row + 1] = static_cast<std::uint16_t>(unmarked);
      RegionRows.Safe[layer][row + 1] = static_cast<std::uint16_t>(safe);
      RegionRows.UpLinks[layer][row + 1] = static_cast<std::uint16_t>(up);
      RegionRows.DownLinks[layer][row + 1] = static_cast<std::uint16_t>(down);
    }
  }
}

// Marks the unmarked ones of `cells` in a padded row and lists them to be passed through.
void Reach(int layer, int paddedRow, unsigned cells, int& waiting) {
  unsigned fresh = cells & RegionRows.Unmarked[layer][paddedRow];
  if (fresh == 0) return;
  RegionRows.Unmarked[layer][paddedRow] =
      static_cast<std::uint16_t>(RegionRows.Unmarked[layer][paddedRow] & ~fresh);
  std::uint16_t& pending = RegionRows.Pending[layer][paddedRow];
  if (pending == 0)
    RegionRows.Waiting[waiting++] = {static_cast<std::int16_t>(layer), static_cast<std::int16_t>(paddedRow)};
  pending = static_cast<std::uint16_t>(pending | fresh);
  for (; fresh != 0; fresh &= fresh - 1) {
    Maze.CellItem[layer][paddedRow - 1][std::countr_zero(fresh) - 1] = Generation.RegionNumber;
  }
}

// Reaches the 3 x 3 blocks around the cells `from` of a padded row, on a layer.
void ReachBlocks(int layer, int paddedRow, unsigned from, int& waiting) {
  const unsigned wide = from | from << 1 | from >> 1;
  for (int r = paddedRow - 1; r <= paddedRow + 1; ++r) Reach(layer, r, wide, waiting);
}

// MarkRegion on the bits already read: the marked set does not depend on the order of visits, so the
// fill passes through a row's waiting cells all at once.
void FillRegion(std::int16_t layer, std::int16_t row, std::int16_t column) {
  int waiting = 0;
  Reach(layer, row + 1, 2u << column, waiting);
  while (waiting > 0) {
    const auto place = RegionRows.Waiting[--waiting];
    const int b = place.Layer, r = place.PaddedRow;
    // Death cells next to a region are marked but not passed through.
    const unsigned through = RegionRows.Pending[b][r] & RegionRows.Safe[b][r];
    RegionRows.Pending[b][r] = 0;
    if (through == 0) continue;
    ReachBlocks(b, r, through, waiting);
    // A link joins a cell to the 3 x 3 block around the same row and column on the linked layer.
    const unsigned up = through & RegionRows.UpLinks[b][r];
    if (up != 0 && b > 0) ReachBlocks(b - 1, r, up, waiting);
    const unsigned down = through & RegionRows.DownLinks[b][r];
    if (down != 0 && b < GameState.DeepestLayer) ReachBlocks(b + 1, r, down, waiting);
  }
}

std::int16_t Sign(int value) { return static_cast<std::int16_t>((value > 0) - (value < 0)); }

std::int16_t StepTowards(std::int16_t from, std::int16_t to) {
  return static_cast<std::int16_t>(from + Sign(to - from));
}

}  // namespace

void MarkRegion(std::int16_t layer, std::int16_t row, std::int16_t column) {
  ReadRegionRows();
  FillRegion(layer, row, column);
}

void CarvePath(std::int16_t layer1, std::int16_t row1, std::int16_t column1, std::int16_t layer2,
               std::int16_t row2, std::int16_t column2) {
  const std::int16_t layerStep = Sign(layer2 - layer1);
  const LinkDirection towards = layerStep > 0 ? LinkDown : LinkUp;
  const LinkDirection back = layerStep > 0 ? LinkUp : LinkDown;
  std::int16_t layer = layer1, row = row1, column = column1;
  // Every cell the path changes is noted at once, so the connectivity pass can go on reading bits.
  auto link = [&](LinkDirection direction) {
    AddLink(layer, row, column, direction);
    NoteCell(layer, row, column);
  };
  auto enter = [&] {
    if (Maze.CellCode[layer][row][column] == DeathCode) SetCellCode(layer, row, column, 0);
    Maze.CellItem[layer][row][column] = Generation.RegionNumber;
    NoteCell(layer, row, column);
  };
  do {
    if (layer != layer2 && Maze.CellCode[layer][row][column] != DeathCode &&
        Maze.CellCode[layer + layerStep][row][column] != DeathCode) {
      link(towards);
      layer = static_cast<std::int16_t>(layer + layerStep);
      link(back);
    }
    const int rowDistance = std::abs(row2 - row);
    const int columnDistance = std::abs(column2 - column);
    if (rowDistance >= columnDistance) row = StepTowards(row, row2);
    if (rowDistance <= columnDistance) column = StepTowards(column, column2);
    enter();
  } while (row != row2 || column != column2);
  while (layer != layer2) {
    enter();
    link(towards);
    layer = static_cast<std::int16_t>(layer + layerStep);
    link(back);
  }
}

void JoinRegions() {
  Generation.RegionNumber = 0;
  CellPlace seeds[3] = {};
  ReadRegionRows();
  // Scanning on after a carve finds the same cell a scan started afresh would: every cell before
  // this one is already marked or a death cell, and carving only ever makes marked cells safe. So a
  // row's next seed is simply its first safe unmarked cell in scan order.
  for (std::int16_t layer = 0; layer <= GameState.DeepestLayer; ++layer) {
    const bool even = layer % 2 == 0;
    for (int i = 0; i < BoardSize; ++i) {
      const auto row = static_cast<std::int16_t>(even ? i : BoardSize - 1 - i);
      for (;;) {
        const unsigned open = RegionRows.Unmarked[layer][row + 1] & RegionRows.Safe[layer][row + 1];
        if (open == 0) break;
        // Even layers are scanned from the left, odd layers from the right.
        const auto column =
            static_cast<std::int16_t>(even ? std::countr_zero(open) - 1 : std::bit_width(open) - 2);
        ++Generation.RegionNumber;
        seeds[Generation.RegionNumber] = {layer, row, column};
        FillRegion(layer, row, column);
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

void ResetRegionRows() { RegionRows = {}; }
