// The state's fingerprint: FNV-1a over what a turn can change, folded to 16 bits (a record keeps one per
// turn, and a playback that goes astray is caught at the first turn where it differs).
#include "game/record_digest.h"

#include "maze/maze_model.h"
#include "platform/random.h"
#include "shared/game_state.h"

namespace {

struct Fnv {
  std::uint32_t Hash = 2166136261u;
  void Add(std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      Hash ^= static_cast<std::uint8_t>(value >> (8 * i));
      Hash *= 16777619u;
    }
  }
  void Add16(std::int16_t value) { Add(static_cast<std::uint16_t>(value), 2); }
};

}  // namespace

std::uint16_t GameDigest() {
  Fnv fnv;
  const int deepest =
      GameState.DeepestLayer < 0 || GameState.DeepestLayer >= StorageLayers ? 0 : GameState.DeepestLayer;
  for (int plane = 0; plane < 3; ++plane) {
    for (int layer = 0; layer <= deepest; ++layer) {
      for (int row = 0; row < BoardSize; ++row) {
        for (int column = 0; column < BoardSize; ++column) fnv.Add16(Maze.Planes[plane][layer][row][column]);
      }
    }
  }
  for (const std::int16_t value :
       {GameState.Difficulty, GameState.SoundOn, GameState.RevealMode, GameState.Lives, GameState.Score,
        GameState.CurrentLayer, GameState.DeepestLayer, GameState.CursorRow, GameState.CursorColumn,
        GameState.PrevCursorRow, GameState.PrevCursorColumn, GameState.ScoreOnDraw}) {
    fnv.Add16(value);
  }
  const RandomPosition position = CurrentRandomPosition();
  fnv.Add(position.Seed, 8);
  fnv.Add(position.Draws, 8);
  return static_cast<std::uint16_t>(fnv.Hash ^ (fnv.Hash >> 16));
}
