// Presses as keys. A click never does what no key could do: it becomes the very cursor keys, Enter and
// F-keys a player would type, read one by one at the turns that follow.
#include "game/pointer_keys.h"

#include <algorithm>
#include <array>

#include "board/board_layout.h"
#include "game/cursor_moves.h"
#include "maze/maze_model.h"
#include "platform/keyboard.h"
#include "shared/game_state.h"

namespace {

struct CursorKey {
  int RowStep, ColumnStep;
  unsigned char ScanCode;
};
// Straight steps first, so that of the shortest ways the plainest is taken.
constexpr CursorKey CursorKeys[] = {
    {-1, 0, ScanUp},    {+1, 0, ScanDown},  {0, -1, ScanLeft}, {0, +1, ScanRight},
    {-1, -1, ScanHome}, {-1, +1, ScanPgUp}, {+1, -1, ScanEnd}, {+1, +1, ScanPgDn},
};

// A key the turn refuses just as it refuses a cursor key that cannot move: the refusal tune, the cursor
// cell noted for a death step, nothing else.
const KeyString RefusedKey = ExtendedKey(ScanF11);

bool OnBoard(const PointerPress& press) {
  return press.X >= 0 && press.X < CellX(BoardSize) && press.Y >= 0 && press.Y < CellY(BoardSize);
}

bool IsWheel(const PointerPress& press) {
  return press.Button == PointerButton::WheelUp || press.Button == PointerButton::WheelDown;
}

// The fewest cursor keys that bring the cursor to (row, column), none of them refused; false when no
// keys can.
bool CursorKeysTo(int row, int column, std::vector<KeyString>& keys) {
  const std::int16_t layer = GameState.CurrentLayer;
  constexpr int Cells = BoardSize * BoardSize;
  std::array<int, Cells> cameFrom;
  std::array<unsigned char, Cells> keyTaken{};
  cameFrom.fill(-1);
  const int start = GameState.CursorRow * BoardSize + GameState.CursorColumn;
  const int goal = row * BoardSize + column;
  std::array<int, Cells> queue{};
  int queued = 0;
  queue[queued++] = start;
  cameFrom[start] = start;
  for (int next = 0; next < queued && cameFrom[goal] < 0; ++next) {
    const int at = queue[next];
    for (const CursorKey& key : CursorKeys) {
      int landRow = 0, landColumn = 0;
      if (!CursorLanding(layer, at / BoardSize, at % BoardSize, key.RowStep, key.ColumnStep, landRow,
                         landColumn))
        continue;
      const int land = landRow * BoardSize + landColumn;
      if (cameFrom[land] >= 0) continue;
      cameFrom[land] = at;
      keyTaken[land] = key.ScanCode;
      queue[queued++] = land;
    }
  }
  if (cameFrom[goal] < 0) return false;
  const std::size_t first = keys.size();
  for (int at = goal; at != start; at = cameFrom[at]) keys.push_back(ExtendedKey(keyTaken[at]));
  std::reverse(keys.begin() + static_cast<std::ptrdiff_t>(first), keys.end());
  return true;
}

}  // namespace

std::vector<KeyString> PointerKeysAtTurn(const PointerPress& press) {
  if (!OnBoard(press)) return {};
  const int row = press.Y / CellY(1);
  const int column = press.X / CellX(1);
  // A click is quicker than a thought: the player's own death mark holds it back, where Enter, typed on
  // purpose, is the game's and steps anyway.
  if (press.Button == PointerButton::Left &&
      Maze.CellState[GameState.CurrentLayer][row][column] == MarkedDeath)
    return {RefusedKey};
  std::vector<KeyString> keys;
  const bool ownCell = row == GameState.CursorRow && column == GameState.CursorColumn;
  if (!ownCell && !CursorKeysTo(row, column, keys)) return {RefusedKey};
  if (press.Button == PointerButton::WheelUp) {
    keys.push_back(ExtendedKey(ScanF7));
  } else if (press.Button == PointerButton::WheelDown) {
    keys.push_back(ExtendedKey(ScanF8));
  } else if (press.Button == PointerButton::Middle || (press.Button == PointerButton::Right && press.Shift)) {
    keys.push_back(ExtendedKey(ScanF5));
  } else if (press.Button == PointerButton::Right) {
    keys.push_back(ExtendedKey(ScanF6));
  } else if (ownCell) {
    keys.push_back("\r");
  }
  return keys;
}

std::vector<KeyString> PointerKeysAtPlayAgain(const PointerPress& press) {
  if (!OnBoard(press) || !IsWheel(press)) return {};
  return {ExtendedKey(press.Button == PointerButton::WheelUp ? ScanF7 : ScanF8)};
}
