// Death-neighbour counts with thinning, walled-in death cells and the layer census.
#include "maze/counts.h"

#include <bit>

#include "maze/death_rows.h"
#include "maze/maze_model.h"
#include "maze/maze_parameters.h"
#include "shared/game_state.h"

// Counts every cell once; false when it stopped at a safe cell over the limit, having made the first
// death cell around that cell safe and every safe cell's code 0 again.
static bool CountPass(std::int16_t limit) {
  for (std::int16_t layer = 0; layer <= GameState.DeepestLayer; ++layer) {
    for (std::int16_t row = 0; row < BoardSize; ++row) {
      for (std::int16_t column = 0; column < BoardSize; ++column) {
        Maze.CellItem[layer][row][column] = 0;
        std::int16_t& code = Maze.CellCode[layer][row][column];
        if (code == DeathCode) continue;
        // The block of a safe cell holds only its neighbours' death cells.
        code = static_cast<std::int16_t>(code + BlockDeaths(layer, row, column));
        if (code <= limit) continue;
        bool thinned = false;
        for (int r = row - 1; r <= row + 1 && !thinned; ++r) {
          for (int c = column - 1; c <= column + 1 && !thinned; ++c) {
            if (r < 0 || r >= BoardSize || c < 0 || c >= BoardSize) continue;
            if (Maze.CellCode[layer][r][c] == DeathCode) {
              Maze.CellCode[layer][r][c] = 0;
              ClearDeathBit(layer, r, c);
              thinned = true;
            }
          }
        }
        // Thinning only runs on one-layer mazes, which have no link bands to keep.
        for (auto& line : Maze.CellCode[layer]) {
          for (auto& cell : line) {
            if (cell != DeathCode) cell = 0;
          }
        }
        return false;
      }
    }
  }
  return true;
}

void CountDeathNeighbours() {
  const std::int16_t deepest = GameState.DeepestLayer;
  Maze.CellCode[deepest][BoardSize - 1][BoardSize - 1] = 0;
  ReadAllDeathRows();
  const std::int16_t limit = MazeParametersFor(GameState.Difficulty).ThinningLimit;
  while (!CountPass(limit)) {
  }
}

void MarkEnclosedDeathCells() {
  ReadAllDeathRows();
  for (std::int16_t layer = 0; layer <= GameState.DeepestLayer; ++layer) {
    for (std::int16_t row = 0; row < BoardSize; ++row) {
      // A walled-in block holds its own cell too, so only death cells are in it.
      unsigned enclosed = WalledInColumns(layer, row);
      for (; enclosed != 0; enclosed &= enclosed - 1) {
        Maze.CellItem[layer][row][std::countr_zero(enclosed) - 1] = EnclosedDeath;
      }
    }
  }
}

void FillLayerCensus() {
  for (std::int16_t layer = 0; layer <= GameState.DeepestLayer; ++layer) {
    std::int16_t(&census)[CensusRows] = Maze.LayerCensus[layer];
    for (const auto& line : Maze.CellCode[layer]) {
      for (const std::int16_t code : line) ++census[code == DeathCode ? DeathCode : code % 9];
    }
    // Rows 0..35 become running totals; row 36, the death cells, stays a plain count.
    for (int i = 1; i <= 35; ++i) census[i] = static_cast<std::int16_t>(census[i] + census[i - 1]);
  }
}
