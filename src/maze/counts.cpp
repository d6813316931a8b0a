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
        // The block of a safe cell holds only its neighbours' death cells. Worked out without a
        // branch on the cell: half the cells of a deep maze are death cells, in no order.
        const std::int16_t old = Maze.CellCode[layer][row][column];
        const int safe = old != DeathCode ? 1 : 0;
        const auto code = static_cast<std::int16_t>(old + safe * BlockDeaths(layer, row, column));
        SetCellCode(layer, row, column, code);
        if (safe == 0 || code <= limit) continue;
        bool thinned = false;
        for (int r = row - 1; r <= row + 1 && !thinned; ++r) {
          for (int c = column - 1; c <= column + 1 && !thinned; ++c) {
            if (r < 0 || r >= BoardSize || c < 0 || c >= BoardSize) continue;
            if (Maze.CellCode[layer][r][c] == DeathCode) {
              SetCellCode(layer, r, c, 0);
              thinned = true;
            }
          }
        }
        // Thinning only runs on one-layer mazes, which have no link bands to keep.
        for (int r = 0; r < BoardSize; ++r) {
          for (int c = 0; c < BoardSize; ++c) {
            if (Maze.CellCode[layer][r][c] != DeathCode) SetCellCode(layer, r, c, 0);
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
  SetCellCode(deepest, BoardSize - 1, BoardSize - 1, 0);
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
    // Four tallies taken in turn, so that a run of equal codes does not wait on one counter.
    std::int16_t tallies[4][CensusRows] = {};
    for (const auto& line : Maze.CellCode[layer]) {
      for (int column = 0; column < BoardSize; ++column) {
        const std::int16_t code = line[column];
        ++tallies[column % 4][code % 9 + DeathCode * (code == DeathCode ? 1 : 0)];
      }
    }
    for (int i = 0; i < CensusRows; ++i) {
      census[i] = static_cast<std::int16_t>(census[i] + tallies[0][i] + tallies[1][i] + tallies[2][i] +
                                            tallies[3][i]);
    }
    // Rows 0..35 become running totals; row 36, the death cells, stays a plain count.
    for (int i = 1; i <= 35; ++i) census[i] = static_cast<std::int16_t>(census[i] + census[i - 1]);
  }
}
