// Death cells row by row, then on the main diagonals.
#include "maze/death_cells.h"

#include "maze/death_rows.h"
#include "maze/draws.h"
#include "maze/maze_model.h"
#include "maze/maze_parameters.h"
#include "shared/game_state.h"

void PlaceDeathCells(std::int16_t startLayer) {
  const std::int16_t deepest = GameState.DeepestLayer;
  const MazeParameters& parameters = MazeParametersFor(GameState.Difficulty);
  ReadAllDeathRows();
  for (std::int16_t layer = 0; layer <= deepest; ++layer) {
    for (std::int16_t row = 0; row < BoardSize; ++row) {
      for (std::int16_t accepted = 0; accepted < parameters.RowQuota; ++accepted) {
        // A row always keeps an acceptable cell: where the bound refuses cells the quota is small,
        // and elsewhere at most 11 of the 13 cells are taken.
        std::int16_t column = 0;
        std::int16_t deaths = 0;
        std::int32_t draws = 0;
        do {
          column = DrawUniform(0, 12);
          deaths = static_cast<std::int16_t>(BlockDeaths(layer, row, column) - 1);
          ++draws;
        } while (deaths >= parameters.NeighbourBound || Maze.CellCode[layer][row][column] != 0);
        TallyDraws(DeathCellLoop, draws);

        std::int16_t target = layer;
        if (layer == startLayer && row <= 1 && column <= 2) continue;  // the start corner stays safe
        if (layer == deepest && row == 11 && deaths >= 3) continue;
        if (layer == deepest && row == 12) {
          if (column == 12 && deaths >= 3) continue;
          // The deepest layer's bottom row stays open, so its goal can always be reached; its
          // share of death cells goes to the start layer instead.
          target = startLayer;
        }
        Maze.CellCode[target][row][column] = DeathCode;
        MarkDeathBit(target, row, column);
      }
    }
  }
}

// True when cell (k, k) may become a diagonal death cell: safe, at most five death neighbours.
static bool DiagonalAcceptable(std::int16_t layer, std::int16_t k) {
  return Maze.CellCode[layer][k][k] != DeathCode && BlockEnclosureCount(layer, k, k) <= 4;
}

void PlaceDiagonalDeathCells() {
  for (std::int16_t layer = 0; layer <= GameState.DeepestLayer; ++layer) {
    int onDiagonal = 0;
    for (int k = 0; k < BoardSize; ++k) onDiagonal += Maze.CellCode[layer][k][k] == DeathCode ? 1 : 0;
    for (; onDiagonal < 2; ++onDiagonal) {
      // Without this test a crowded layer would keep drawing for ever.
      bool possible = false;
      for (std::int16_t k = 2; k <= 10 && !possible; ++k) possible = DiagonalAcceptable(layer, k);
      if (!possible) {
        DrawTally.Skipped[DiagonalLoop] += 2 - onDiagonal;
        break;
      }
      std::int16_t k = 0;
      std::int32_t draws = 0;
      do {
        k = DrawUniform(2, 10);
        ++draws;
      } while (!DiagonalAcceptable(layer, k));
      TallyDraws(DiagonalLoop, draws);
      Maze.CellCode[layer][k][k] = DeathCode;
    }
  }
}
