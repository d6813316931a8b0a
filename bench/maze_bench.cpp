// How long GenerateMaze takes at every difficulty, and on the seed whose ShiftCell placement runs out of
// cells. Each difficulty is its own benchmark; every iteration builds the next maze of one seed's
// sequence, as games in a row do.
#include <benchmark/benchmark.h>

#include "game/program_reset.h"
#include "maze/generation.h"
#include "platform/random.h"
#include "shared/game_state.h"

static void BM_GenerateMaze(benchmark::State& state) {
  ResetProgramState();
  GameState.Difficulty = static_cast<std::int16_t>(state.range(0));
  GameState.FirstMaze = 0;
  SeedRandom(1);
  for (auto _ : state) benchmark::DoNotOptimize(GenerateMaze());
  // The one limit set for generation: the deepest maze within 100 microseconds.
  if (state.range(0) == 9) state.SetLabel("limit 100 us");
}
BENCHMARK(BM_GenerateMaze)->DenseRange(0, 9)->ArgName("difficulty")->Unit(benchmark::kMicrosecond);

// Difficulty 9, seed 269889.125: layer 6 has too few free cells for its ShiftCell items. The same maze
// every time, so the processor learns its branches: this one is faster than a fresh difficulty-9 maze.
static void BM_GenerateCrowdedMaze(benchmark::State& state) {
  ResetProgramState();
  GameState.FirstMaze = 0;
  for (auto _ : state) {
    GameState.Difficulty = 9;
    SeedRandom(269889.125);
    benchmark::DoNotOptimize(GenerateMaze());
  }
}
BENCHMARK(BM_GenerateCrowdedMaze)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
