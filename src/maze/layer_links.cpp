// Link ends, the scattered link pairs and the links out of walled-in death cells.
#include "maze/layer_links.h"

#include <bit>

#include "maze/death_rows.h"
#include "maze/draws.h"
#include "maze/generation_state.h"
#include "maze/maze_model.h"
#include "shared/game_state.h"

void AddLink(std::int16_t layer, std::int16_t row, std::int16_t column, LinkDirection direction) {
  const std::int16_t code = Maze.CellCode[layer][row][column];
  const bool down = direction == LinkDown;
  if (code == DeathCode) {
    SetCellCode(layer, row, column, down ? 27 : 9);
  } else if (code >= 0 && code <= 8) {
    SetCellCode(layer, row, column, static_cast<std::int16_t>(code + (down ? 27 : 9)));
  } else if (code >= 9 && code <= 17 && down) {
    SetCellCode(layer, row, column, static_cast<std::int16_t>(code + 9));
  } else if (code >= 27 && code <= 35 && !down) {
    SetCellCode(layer, row, column, static_cast<std::int16_t>(code - 9));
  }
  Maze.CellItem[layer][row][column] = Generation.RegionNumber;
}

namespace {

// The first of the columns after `from`, going round the row, that is set in `open` (bit per column),
// stopping before `stop`; `stop` itself when there is none. From `stop` the search covers the other 12.
// Each row's search starts where the last one ended, so this is kept short: no divisions.
std::int16_t NextOpenColumn(unsigned open, int from, std::int16_t stop) {
  // The row twice over, so that the search never has to wrap round.
  const unsigned twice = open | open << BoardSize;
  int searched = stop - from - 1;
  if (searched < 0) searched += BoardSize;
  const unsigned candidates = twice >> (from + 1) & ((1u << searched) - 1);
  if (candidates == 0) return stop;
  int column = from + 1 + std::countr_zero(candidates);
  if (column >= BoardSize) column -= BoardSize;
  return static_cast<std::int16_t>(column);
}

// One scan on the death rows already read for both layers.
void ScanReadRows(std::int16_t layer, LinkDirection direction) {
  const std::int16_t other = static_cast<std::int16_t>(direction == LinkDown ? layer + 1 : layer - 1);
  const LinkDirection back = direction == LinkDown ? LinkUp : LinkDown;
  const std::int16_t startRow = DrawUniform(0, 12);
  const std::int16_t startColumn = DrawUniform(0, 12);
  std::int16_t row = startRow;
  std::int16_t column = startColumn;
  // The column cursor carries over from row to row, so a row's search begins just after the
  // previous row's link and never goes past the starting column.
  for (;;) {
    row = static_cast<std::int16_t>(row == BoardSize - 1 ? 0 : row + 1);
    if (row == startRow) return;
    // Safe on both layers and off the main diagonal.
    const unsigned deaths = DeathRows.Rows[layer][row + 1] | DeathRows.Rows[other][row + 1] | 2u << row;
    column = NextOpenColumn(~deaths >> 1 & ((1u << BoardSize) - 1), column, startColumn);
    if (column == startColumn) continue;
    AddLink(layer, row, column, direction);
    AddLink(other, row, column, back);
  }
}

}  // namespace

void ScanForLinks(std::int16_t layer, LinkDirection direction) {
  ReadDeathRows(layer);
  ReadDeathRows(static_cast<std::int16_t>(direction == LinkDown ? layer + 1 : layer - 1));
  ScanReadRows(layer, direction);
}

void PlaceLinks() {
  const std::int16_t deepest = GameState.DeepestLayer;
  // Links join safe cells only, so the death rows stay as read through all the scans.
  ReadAllDeathRows();
  for (std::int16_t layer = 0; layer < deepest; ++layer) {
    for (int scan = 0; scan < deepest; ++scan) ScanReadRows(layer, LinkDown);
  }
  for (std::int16_t layer = deepest; layer >= 1; --layer) {
    for (int scan = 0; scan < deepest; ++scan) ScanReadRows(layer, LinkUp);
  }
}

// Converts walled-in death cells of layer into link cells towards other, where the cell there is
// safe and has a safe neighbour. The new code's count is right because every neighbour is a death cell.
static void LinkEnclosedLayer(std::int16_t layer, std::int16_t other, std::int16_t band, LinkDirection back) {
  for (std::int16_t row = 0; row < BoardSize; ++row) {
    // Only the death cells walled in above or below a safe cell can qualify; a conversion earlier in
    // the row unwalls its neighbours, so each is looked at again on its turn.
    unsigned candidates = WalledInColumns(layer, row) & DeathRows.Rows[layer][row + 1] &
                          ~DeathRows.Rows[other][row + 1] & BoardColumns;
    while (candidates != 0) {
      const auto column = static_cast<std::int16_t>(std::countr_zero(candidates) - 1);
      candidates &= candidates - 1;
      const int onBoard = BlockOnBoard(row, column);
      // The safe cell below or above needs a safe neighbour: fewer death cells than neighbours.
      if (BlockDeaths(layer, row, column) != onBoard || BlockDeaths(other, row, column) >= onBoard - 1)
        continue;
      SetCellCode(layer, row, column, static_cast<std::int16_t>(band + onBoard - 1));
      AddLink(other, row, column, back);
    }
  }
}

void LinkEnclosedDown() {
  ReadAllDeathRows();
  for (std::int16_t layer = 0; layer < GameState.DeepestLayer; ++layer) {
    LinkEnclosedLayer(layer, static_cast<std::int16_t>(layer + 1), 27, LinkUp);
  }
}

void LinkEnclosedUp() {
  ReadAllDeathRows();
  for (std::int16_t layer = GameState.DeepestLayer; layer >= 1; --layer) {
    LinkEnclosedLayer(layer, static_cast<std::int16_t>(layer - 1), 9, LinkDown);
  }
}
