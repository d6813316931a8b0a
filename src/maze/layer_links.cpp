// Link ends, the scattered link pairs and the links out of walled-in death cells.
#include "maze/layer_links.h"

#include "maze/draws.h"
#include "maze/generation_state.h"
#include "maze/maze_model.h"
#include "shared/game_state.h"

void AddLink(std::int16_t layer, std::int16_t row, std::int16_t column, LinkDirection direction) {
  std::int16_t& code = Maze.CellCode[layer][row][column];
  const bool down = direction == LinkDown;
  if (code == DeathCode) {
    code = down ? 27 : 9;
  } else if (code >= 0 && code <= 8) {
    code = static_cast<std::int16_t>(code + (down ? 27 : 9));
  } else if (code >= 9 && code <= 17 && down) {
    code = static_cast<std::int16_t>(code + 9);
  } else if (code >= 27 && code <= 35 && !down) {
    code = static_cast<std::int16_t>(code - 9);
  }
  Maze.CellItem[layer][row][column] = Generation.RegionNumber;
}

void ScanForLinks(std::int16_t layer, LinkDirection direction) {
  const std::int16_t other = static_cast<std::int16_t>(direction == LinkDown ? layer + 1 : layer - 1);
  const LinkDirection back = direction == LinkDown ? LinkUp : LinkDown;
  const std::int16_t startRow = DrawUniform(0, 12);
  const std::int16_t startColumn = DrawUniform(0, 12);
  std::int16_t row = startRow;
  std::int16_t column = startColumn;
  // The column cursor carries over from row to row, so a row's search begins just after the
  // previous row's link and never goes past the starting column.
  for (;;) {
    row = static_cast<std::int16_t>((row + 1) % BoardSize);
    if (row == startRow) return;
    for (;;) {
      column = static_cast<std::int16_t>((column + 1) % BoardSize);
      if (column == startColumn) break;
      if (column == row) continue;
      if (Maze.CellCode[other][row][column] == DeathCode || Maze.CellCode[layer][row][column] == DeathCode) {
        continue;
      }
      AddLink(layer, row, column, direction);
      AddLink(other, row, column, back);
      break;
    }
  }
}

void PlaceLinks() {
  const std::int16_t deepest = GameState.DeepestLayer;
  for (std::int16_t layer = 0; layer < deepest; ++layer) {
    for (int scan = 0; scan < deepest; ++scan) ScanForLinks(layer, LinkDown);
  }
  for (std::int16_t layer = deepest; layer >= 1; --layer) {
    for (int scan = 0; scan < deepest; ++scan) ScanForLinks(layer, LinkUp);
  }
}

// Neighbours of a cell that lie on the board: 8, 5 on an edge, 3 in a corner.
static std::int16_t OnBoardNeighbours(std::int16_t row, std::int16_t column) {
  const int rows = (row == 0 || row == BoardSize - 1) ? 2 : 3;
  const int columns = (column == 0 || column == BoardSize - 1) ? 2 : 3;
  return static_cast<std::int16_t>(rows * columns - 1);
}

// Converts walled-in death cells of layer into link cells towards other, where the cell there is
// safe and has a safe neighbour. The new code's count is right because every neighbour is a death cell.
static void LinkEnclosedLayer(std::int16_t layer, std::int16_t other, std::int16_t band, LinkDirection back) {
  for (std::int16_t row = 0; row < BoardSize; ++row) {
    for (std::int16_t column = 0; column < BoardSize; ++column) {
      if (Maze.CellCode[layer][row][column] != DeathCode || Maze.CellCode[other][row][column] == DeathCode)
        continue;
      if (BlockEnclosureCount(layer, row, column) != 8 || BlockEnclosureCount(other, row, column) >= 7)
        continue;
      Maze.CellCode[layer][row][column] = static_cast<std::int16_t>(band + OnBoardNeighbours(row, column));
      AddLink(other, row, column, back);
    }
  }
}

void LinkEnclosedDown() {
  for (std::int16_t layer = 0; layer < GameState.DeepestLayer; ++layer) {
    LinkEnclosedLayer(layer, static_cast<std::int16_t>(layer + 1), 27, LinkUp);
  }
}

void LinkEnclosedUp() {
  for (std::int16_t layer = GameState.DeepestLayer; layer >= 1; --layer) {
    LinkEnclosedLayer(layer, static_cast<std::int16_t>(layer - 1), 9, LinkDown);
  }
}
