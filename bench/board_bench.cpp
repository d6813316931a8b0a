// How long the board takes to draw: a whole layer in the normal look (each new game, each layer
// change) and in the end-of-game look, on a generated maze with every cell uncovered.
#include <benchmark/benchmark.h>

#include "board/cell_drawing.h"
#include "game/program_reset.h"
#include "maze/generation.h"
#include "maze/maze_model.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "shared/game_state.h"

static void PrepareMaze(std::int16_t difficulty, std::int16_t state) {
  ResetProgramState();
  GameState.Difficulty = difficulty;
  SeedRandom(1);
  GenerateMaze();
  GameState.ScoreOnDraw = 1;
  for (auto& grid : Maze.CellState[0]) {
    for (auto& cell : grid) cell = state;
  }
}

static void BM_DrawLayer(benchmark::State& state) {
  PrepareMaze(static_cast<std::int16_t>(state.range(0)), Visited);
  for (auto _ : state) {
    GameState.Score = 0;
    DrawLayer(0);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawLayer)->Arg(0)->Arg(9)->ArgName("difficulty");

static void BM_DrawLayerAtEnd(benchmark::State& state) {
  PrepareMaze(static_cast<std::int16_t>(state.range(0)), Hidden);
  for (auto _ : state) {
    GameState.Score = 0;
    DrawLayerAtEnd(0);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawLayerAtEnd)->Arg(0)->Arg(9)->ArgName("difficulty");

static void BM_CursorFrame(benchmark::State& state) {
  PrepareMaze(0, Open);
  DrawLayer(0);
  for (auto _ : state) {
    DrawCursorFrame(6, 6, CursorColor);
    DrawCursorFrame(6, 6, BackgroundColor);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CursorFrame);

BENCHMARK_MAIN();
