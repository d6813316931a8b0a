// Death cells row by row, then on the main diagonals.
#include "maze/death_cells.h"

#include <algorithm>
#include <bit>

#include "maze/death_rows.h"
#include "maze/draws.h"
#include "maze/maze_model.h"
#include "maze/maze_parameters.h"
#include "shared/game_state.h"

namespace {

// Fills one row of a layer with its quota of accepted draws. The draws are random, so a branch on
// each draw's acceptance would guess wrong half the time: acceptance is worked out as numbers instead,
// and the row's death cells are written when it is full.
void FillDeathRow(std::int16_t layer, std::int16_t row, std::int16_t startLayer) {
  const std::int16_t deepest = GameState.DeepestLayer;
  const MazeParameters& parameters = MazeParametersFor(GameState.Difficulty);
  // Bit column + 1 throughout. Only this row changes while it fills, and only when the death cells
  // land on its own layer; they are in `line` at once and in CellCode when the row is full.
  const std::uint16_t* rows = &DeathRows.Rows[layer][row];
  const unsigned above = rows[0], below = rows[2];
  unsigned line = rows[1];
  const std::int16_t* codes = Maze.CellCode[layer][row];
  // An accepted draw sets a death cell only where the rules let it.
  unsigned settable = BoardColumns;
  if (layer == startLayer && row <= 1) settable &= ~0xEu;  // the start corner, columns 0..2, stays safe
  unsigned onlyWhenFew = 0;                                // set only when BlockDeathCount is below 3
  if (layer == deepest && row == 11) onlyWhenFew = BoardColumns;
  if (layer == deepest && row == 12) onlyWhenFew = 2u << 12;
  // The deepest layer's bottom row stays open, so its goal can always be reached; its share of death
  // cells goes to the start layer instead.
  const std::int16_t target = layer == deepest && row == 12 ? startLayer : layer;
  const unsigned ownLayer = target == layer ? ~0u : 0u;
  // An empty cell's BlockDeathCount is at most 7, so a bound of 8 or more refuses nothing: then only
  // the rows that test for fewer than 3 need the count, and the other rows of a deep maze skip it.
  const bool countsMatter = parameters.NeighbourBound < 8 || onlyWhenFew != 0;

  // A row always keeps an acceptable cell: where the bound refuses cells the quota is small, and
  // elsewhere at most 11 of the 13 cells are taken.
  unsigned placed = 0;
  std::int32_t draws = 0, mostDraws = 0;
  for (int accepted = 0; accepted < parameters.RowQuota;) {
    const int column = DrawUniform(0, 12);
    ++draws;
    const int deaths = countsMatter ? SetBitsOfThree(above >> column) + SetBitsOfThree(line >> column) +
                                          SetBitsOfThree(below >> column) - 1
                                    : 0;
    const unsigned cell = 2u << column;
    const unsigned empty = static_cast<unsigned>(codes[column] == 0) & ((line & cell) == 0);
    const unsigned accept = static_cast<unsigned>(deaths < parameters.NeighbourBound) & empty;
    const unsigned set = accept & ((settable & cell) != 0) & (((onlyWhenFew & cell) == 0) | (deaths < 3));
    const unsigned bit = (0u - set) & cell;
    placed |= bit;
    line |= bit & ownLayer;
    accepted += static_cast<int>(accept);
    // The row ends on an accepted draw, so the longest run of draws is the most one placement took.
    mostDraws = std::max(mostDraws, draws);
    draws *= static_cast<std::int32_t>(1 - accept);
  }
  TallyDraws(DeathCellLoop, mostDraws);

  for (; placed != 0; placed &= placed - 1) SetCellCode(target, row, std::countr_zero(placed) - 1, DeathCode);
}

}  // namespace

void PlaceDeathCells(std::int16_t startLayer) {
  ReadAllDeathRows();
  for (std::int16_t layer = 0; layer <= GameState.DeepestLayer; ++layer) {
    for (std::int16_t row = 0; row < BoardSize; ++row) FillDeathRow(layer, row, startLayer);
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
      SetCellCode(layer, k, k, DeathCode);
    }
  }
}
