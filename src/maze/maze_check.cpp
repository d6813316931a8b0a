// The checks of a freshly generated maze: states, safe corner, counts, link pairs, items, reachability
// and census.
#include "maze/maze_check.h"

#include <vector>

#include "maze/maze_model.h"
#include "maze/maze_parameters.h"
#include "shared/game_state.h"

namespace {

// Checks the finished maze in Maze and GameState without changing it, and gives back the first
// fault as text, with an empty string meaning no fault so far. CheckMaze first settles difficulty,
// depth and start layer, then runs the grid checks in turn until one reports something. The order
// matters: the cell check proves the code range and a safe start corner, which the link, reach and
// census checks then rely on. Scans run by layer, row and column, so the fault reported is the
// first in that order.
constexpr int Last = BoardSize - 1;

bool Safe(int layer, int row, int column) { return Maze.CellCode[layer][row][column] != DeathCode; }

std::string Where(int layer, int row, int column) {
  // Built up by appends: g++ 12 at -O3 warns falsely on a literal plus a temporary string.
  std::string where = "(";
  where += std::to_string(layer) + ", " + std::to_string(row) + ", " + std::to_string(column) + ")";
  return where;
}

// Counts straight from CellCode instead of the DeathRows bit sets, so a stale bit cannot hide a
// wrong count. Positions off the board add nothing: a corner cell can reach 3 at most.
int DeathNeighbours(int layer, int row, int column) {
  int deaths = 0;
  for (int r = row - 1; r <= row + 1; ++r) {
    for (int c = column - 1; c <= column + 1; ++c) {
      if ((r != row || c != column) && r >= 0 && r <= Last && c >= 0 && c <= Last &&
          Maze.CellCode[layer][r][c] == DeathCode) {
        ++deaths;
      }
    }
  }
  return deaths;
}

// Off-board positions count as walls and the cell itself is ignored, so a corner cell is walled in
// once its three neighbours are death cells.
bool WalledIn(int layer, int row, int column) {
  for (int r = row - 1; r <= row + 1; ++r) {
    for (int c = column - 1; c <= column + 1; ++c) {
      if ((r != row || c != column) && r >= 0 && r <= Last && c >= 0 && c <= Last && Safe(layer, r, c)) {
        return false;
      }
    }
  }
  return true;
}

// The bitwise or is 0 only for (0, 0), which leaves the start cell out and accepts (0, 1), (1, 0)
// and (1, 1).
bool IsStartNeighbour(int row, int column) { return row <= 1 && column <= 1 && (row | column) != 0; }

// What is wrong with one cell's code range, state and item, or an empty text.
std::string CellFault(int deepest, int startLayer, int layer, int row, int column) {
  const std::int16_t code = Maze.CellCode[layer][row][column];
  const std::int16_t state = Maze.CellState[layer][row][column];
  const std::int16_t item = Maze.CellItem[layer][row][column];
  if (code < 0 || code > DeathCode) return "code " + std::to_string(code);
  const bool start = layer == startLayer && row == 0 && column == 0;
  const bool goal = layer == deepest && row == Last && column == Last;
  // Mirrors what PlaceItems uncovers: the start cell is Visited, its three neighbours are Open,
  // and the rest of the maze, other layers included, must still be Hidden.
  const std::int16_t wantState =
      start ? Visited : (layer == startLayer && IsStartNeighbour(row, column) ? Open : Hidden);
  if (state != wantState) return "state " + std::to_string(state);
  if (code == DeathCode) {
    if (layer == startLayer && row <= 1 && column <= 2) return "death cell in the start corner";
    if (goal) return "the goal is a death cell";
    // The enclosure count includes off-board positions and takes off the cell itself, so 8 means
    // no safe neighbour. For a corner that is 4 death cells on the board + 5 positions off it - 1
    // = 8.
    const std::int16_t want = BlockEnclosureCount(layer, row, column) == 8 ? EnclosedDeath : NoItem;
    if (item != want) return "death cell item " + std::to_string(item);
    return {};
  }
  if ((start || goal) && item != NoItem) return "item on the start or goal cell";
  // Codes 0..8 are plain neighbour counts; AddLink moves a code to 9 or above, and a single layer
  // has nothing to link to.
  if (deepest == 0 && code > 8) return "link in a one-layer maze";
  // The start cell's own ExtraLife may lie on (1, 1); the others keep off the diagonal.
  if (item == ExtraLife && row == column && !(layer == startLayer && row == 1))
    return "ExtraLife on the diagonal";
  if (item == ShiftCell && (row < 2 || row > 10 || column < 2 || column > 10)) {
    return "ShiftCell outside rows and columns 2..10";
  }
  // CellItem also holds region marks while links are being made, until PlaceItems clears the
  // plane. A mark left behind shows up here unless its number equals one of the accepted items.
  if (item != NoItem && item != ExtraLife && item != ShiftCell)
    return "safe cell item " + std::to_string(item);
  return {};
}

std::string CheckCells(int deepest, int startLayer) {
  for (int layer = 0; layer <= deepest; ++layer) {
    for (int row = 0; row <= Last; ++row) {
      for (int column = 0; column <= Last; ++column) {
        const std::string fault = CellFault(deepest, startLayer, layer, row, column);
        if (!fault.empty()) return fault + " at " + Where(layer, row, column);
      }
    }
  }
  return {};
}

std::string CheckCounts(int deepest, const MazeParameters& parameters) {
  for (int layer = 0; layer <= deepest; ++layer) {
    for (int row = 0; row <= Last; ++row) {
      for (int column = 0; column <= Last; ++column) {
        const std::int16_t code = Maze.CellCode[layer][row][column];
        if (code == DeathCode) continue;
        // Link ends add 9, 18 or 27 to the count, so the remainder gives it back: 32 is a down
        // link with 32 % 9 = 5 death neighbours.
        if (code % 9 != DeathNeighbours(layer, row, column))
          return "wrong count " + std::to_string(code) + " at " + Where(layer, row, column);
        if (code % 9 > parameters.ThinningLimit)
          return "count over the thinning limit at " + Where(layer, row, column);
      }
    }
  }
  return {};
}

std::string CheckLinks(int deepest) {
  for (int layer = 0; layer <= deepest; ++layer) {
    for (int row = 0; row <= Last; ++row) {
      for (int column = 0; column <= Last; ++column) {
        if (HasDownLink(layer, row, column) != 0) {
          // The goal's code is set to a plain 0 after the paths are carved, which can drop the up
          // end of a link into it; the down end above still leads onto the goal.
          const bool intoGoal = layer + 1 == deepest && row == Last && column == Last;
          // This return has to come before the pair test, which reads layer + 1; the up-link
          // branch guards layer - 1 in the same way.
          if (layer >= deepest) return "down link on the deepest layer at " + Where(layer, row, column);
          if (!Safe(layer + 1, row, column) || (!intoGoal && HasUpLink(layer + 1, row, column) == 0)) {
            return "down link without its pair at " + Where(layer, row, column);
          }
        }
        if (HasUpLink(layer, row, column) != 0) {
          if (layer == 0) return "up link on layer 0 at " + Where(layer, row, column);
          if (!Safe(layer - 1, row, column) || HasDownLink(layer - 1, row, column) == 0) {
            return "up link without its pair at " + Where(layer, row, column);
          }
        }
      }
    }
  }
  return {};
}

// Every layer has its full share of items, or had no cell left for the missing ones.
std::string CheckItemCounts(int deepest, int startLayer, const MazeParameters& parameters) {
  for (int layer = 0; layer <= deepest; ++layer) {
    int lives = 0, shifts = 0;
    bool lifeRoom = false, shiftRoom = false;
    for (int row = 0; row <= Last; ++row) {
      for (int column = 0; column <= Last; ++column) {
        const std::int16_t item = Maze.CellItem[layer][row][column];
        lives += item == ExtraLife ? 1 : 0;
        shifts += item == ShiftCell ? 1 : 0;
        if (!Safe(layer, row, column)) continue;
        // A placement is only left out when rows and columns 0..6 are full, and they stay full; a
        // ShiftCell came later, so its cell was still free for an ExtraLife.
        if (row != column && row <= 6 && column <= 6 && (item == NoItem || item == ShiftCell)) {
          lifeRoom = true;
        }
        if (row >= 2 && row <= 10 && column >= 2 && column <= 10 && item == NoItem) shiftRoom = true;
      }
    }
    const int wantLives = parameters.NearLives + parameters.FarLives + (layer == startLayer ? 1 : 0);
    const std::string on = " on layer " + std::to_string(layer);
    // Too many lives is a fault in any case, but too few is excused when no cell was left. With 5
    // wanted and 3 found, a single free off-diagonal cell in rows and columns 0..6 is enough to
    // fail the layer.
    if (lives > wantLives || (lives < wantLives && lifeRoom))
      return std::to_string(lives) + " ExtraLife" + on;
    if (shifts > parameters.ShiftCells || (shifts < parameters.ShiftCells && shiftRoom)) {
      return std::to_string(shifts) + " ShiftCell" + on;
    }
  }
  const std::int16_t(&items)[BoardSize][BoardSize] = Maze.CellItem[startLayer];
  // The layer total cannot show where the lives lie, so the one beside the start cell is looked
  // for separately.
  if (items[0][1] != ExtraLife && items[1][0] != ExtraLife && items[1][1] != ExtraLife) {
    return "no ExtraLife next to the start cell";
  }
  return {};
}

std::string CheckReach(int deepest, int startLayer) {
  bool seen[StorageLayers][BoardSize][BoardSize] = {};
  // A cell is packed as layer * 169 + row * 13 + column, 169 being the 13 x 13 cells of a layer.
  // Layer 2, row 5, column 7 gives 338 + 65 + 7 = 410, and the divisions below turn 410 back into
  // 2, 5 and 7.
  std::vector<int> work = {startLayer * 169};
  seen[startLayer][0][0] = true;
  while (!work.empty()) {
    const int place = work.back();
    work.pop_back();
    const int layer = place / 169, row = place / 13 % 13, column = place % 13;
    // The link tests serve as layer offsets: a cell without links searches its own layer, and one
    // with both ends searches three. In a linked layer the whole 3 x 3 block is reachable, not
    // just the cell straight above or below.
    const int first = layer - HasUpLink(layer, row, column);
    const int last = layer + HasDownLink(layer, row, column);
    for (int b = first; b <= last; ++b) {
      for (int r = row - 1; r <= row + 1; ++r) {
        for (int c = column - 1; c <= column + 1; ++c) {
          if (b < 0 || b > deepest || r < 0 || r > Last || c < 0 || c > Last) continue;
          if (seen[b][r][c] || !Safe(b, r, c)) continue;
          // Marking a cell when it is pushed, not when it is popped, keeps it from entering the
          // list twice and so bounds the search.
          seen[b][r][c] = true;
          work.push_back(b * 169 + r * 13 + c);
        }
      }
    }
  }
  for (int layer = 0; layer <= deepest; ++layer) {
    for (int row = 0; row <= Last; ++row) {
      for (int column = 0; column <= Last; ++column) {
        if (!Safe(layer, row, column) || seen[layer][row][column]) continue;
        // Only a one-layer goal may be cut off, and only when all its neighbours are death cells.
        const bool goal = layer == deepest && row == Last && column == Last;
        if (!(goal && deepest == 0 && WalledIn(layer, row, column))) {
          return "safe cell out of reach at " + Where(layer, row, column);
        }
      }
    }
  }
  return {};
}

std::string CheckCensus(int deepest) {
  for (int layer = 0; layer <= deepest; ++layer) {
    int byCount[9] = {}, deaths = 0;
    for (const auto& line : Maze.CellCode[layer]) {
      for (const std::int16_t code : line) {
        if (code == DeathCode) {
          ++deaths;
        } else {
          // A negative code would index before the array here; CheckCells has already ruled that
          // out.
          ++byCount[code % 9];
        }
      }
    }
    int total = 0;
    for (int v = 0; v < CensusRows; ++v) {
      // Rows 0..8 are running totals: 3 cells of count 0 and 5 of count 1 make row 0 hold 3 and
      // row 1 hold 8. From row 8 on the total is all safe cells of the layer, except that row
      // DeathCode holds the death cells.
      if (v <= 8) total += byCount[v];
      const int want = v == DeathCode ? deaths : total;
      if (Maze.LayerCensus[layer][v] != want) {
        return "census row " + std::to_string(v) + " of layer " + std::to_string(layer) + " is " +
               std::to_string(Maze.LayerCensus[layer][v]) + ", not " + std::to_string(want);
      }
    }
  }
  return {};
}

}  // namespace

std::string CheckMaze(std::int16_t startLayer) {
  const std::int16_t difficulty = GameState.Difficulty;
  if (difficulty < 0 || difficulty > HighestDifficulty) return "difficulty out of range";
  const int deepest = GameState.DeepestLayer;
  if (deepest != DeepestLayerFor(difficulty)) return "DeepestLayer " + std::to_string(deepest);
  // GenerateMaze takes the floor of deepest times a random fraction, so a layered maze never
  // starts on its deepest layer, where the goal lies. Difficulty 8 has deepest layer 4 and allows
  // starts 0..3.
  if (startLayer < 0 || startLayer > (deepest == 0 ? 0 : deepest - 1)) {
    return "start layer " + std::to_string(startLayer);
  }
  if (GameState.FirstMaze != 0) return "FirstMaze still set";
  const MazeParameters& parameters = MazeParametersFor(difficulty);
  // Keep CheckCells first. CheckReach begins at the start cell without testing that it is safe,
  // and CheckCensus uses the codes as array indexes.
  std::string fault = CheckCells(deepest, startLayer);
  if (fault.empty()) fault = CheckCounts(deepest, parameters);
  if (fault.empty()) fault = CheckLinks(deepest);
  if (fault.empty()) fault = CheckItemCounts(deepest, startLayer, parameters);
  if (fault.empty()) fault = CheckReach(deepest, startLayer);
  if (fault.empty()) fault = CheckCensus(deepest);
  return fault;
}
