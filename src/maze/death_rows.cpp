// Death cells as row bit sets, read from CellCode.
#include "maze/death_rows.h"

#include "shared/game_state.h"

// Packs CellCode into row bit sets with one shared helper, which either overwrites DeathRows layer
// by layer or fills a scratch copy to compare against it.
DeathRowsData DeathRows;

namespace {

// One layer's death rows as CellCode has them.
void DeathRowsOf(std::int16_t layer, std::uint16_t (&rows)[BoardSize + 2]) {
  // The match test passes an uninitialised array, so both border rows must be written here too.
  rows[0] = 0;
  rows[BoardSize + 1] = 0;
  for (int row = 0; row < BoardSize; ++row) {
    const std::int16_t* line = Maze.CellCode[layer][row];
    unsigned bits = 0;
    // Column 0 gives bit 1 and column 12 gives bit 13, so a row fits in 16 bits.
    for (int column = 0; column < BoardSize; ++column)
      bits |= (line[column] == DeathCode ? 2u : 0u) << column;
    rows[row + 1] = static_cast<std::uint16_t>(bits);
  }
}

}  // namespace

void ReadDeathRows(std::int16_t layer) { DeathRowsOf(layer, DeathRows.Rows[layer]); }

void ReadAllDeathRows() {
  for (std::int16_t layer = 0; layer <= GameState.DeepestLayer; ++layer) ReadDeathRows(layer);
}

bool DeathRowsMatchCellCode() {
  for (std::int16_t layer = 0; layer <= GameState.DeepestLayer; ++layer) {
    std::uint16_t rows[BoardSize + 2];
    DeathRowsOf(layer, rows);
    for (int row = 0; row < BoardSize + 2; ++row) {
      if (rows[row] != DeathRows.Rows[layer][row]) return false;
    }
  }
  return true;
}
