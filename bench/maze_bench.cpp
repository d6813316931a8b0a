// How long GenerateMaze takes at every difficulty, and on the seed whose ShiftCell placement runs out of
// cells.
#include <benchmark/benchmark.h>

#include "game/program_reset.h"
#include "maze/generation.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "shared/game_state.h"

static void BM_GenerateMaze(benchmark::State& state) {
  ResetProgramState();
  GameState.Difficulty = static_cast<std::int16_t>(state.range(0));
  SeedRandom(1);
  for (auto _ : state) benchmark::DoNotOptimize(GenerateMaze());
}
BENCHMARK(BM_GenerateMaze)->DenseRange(0, 9)->ArgName("difficulty");

// Difficulty 9, seed 269889.125: layer 6 has too few free cells for its ShiftCell items.
static void BM_GenerateCrowdedMaze(benchmark::State& state) {
  ResetProgramState();
  for (auto _ : state) {
    GameState.Difficulty = 9;
    SeedRandom(269889.125);
    benchmark::DoNotOptimize(GenerateMaze());
  }
}
BENCHMARK(BM_GenerateCrowdedMaze);

BENCHMARK_MAIN();
