// Death cells as row bit sets, read from CellCode.
#include "maze/death_rows.h"

#include "shared/game_state.h"

// Each read rebuilds a layer's row bit sets from CellCode, so a later change to CellCode stays
// unseen until ClearDeathBit or another read.
DeathRowsData DeathRows;

void ReadDeathRows(std::int16_t layer) {
  std::uint16_t* rows = DeathRows.Rows[layer];
  rows[0] = 0;
  rows[BoardSize + 1] = 0;
  for (int row = 0; row < BoardSize; ++row) {
    const std::int16_t* line = Maze.CellCode[layer][row];
    unsigned bits = 0;
    // Column 0 goes to bit 1 and column 12 to bit 13.
    for (int column = 0; column < BoardSize; ++column)
      bits |= (line[column] == DeathCode ? 2u : 0u) << column;
    rows[row + 1] = static_cast<std::uint16_t>(bits);
  }
}

void ReadAllDeathRows() {
  for (std::int16_t layer = 0; layer <= GameState.DeepestLayer; ++layer) ReadDeathRows(layer);
}
