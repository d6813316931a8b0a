// What telling a screen reader costs the page at each key wait: the screen's rows read from the
// printed characters and compared with what was told, with the panel unchanged (most turns) and with
// every line new (a new game, the help panel, a title page).
#include <benchmark/benchmark.h>

#include <string>

#include "game/program_reset.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/spoken_text.h"

static void PrintPanel() {
  for (std::int16_t row = 1; row <= 24; ++row) {
    LocateCursor(row, 60);
    PrintText("Panel line " + std::to_string(row), false);
  }
}

static void BM_TakeSpokenTextUnchanged(benchmark::State& state) {
  ResetProgramState();
  Screen.Mode = GraphicsMode;  // no backend here: the mode alone decides what is read
  PrintPanel();
  TakeSpokenText();
  for (auto _ : state) {
    PrintPanel();
    benchmark::DoNotOptimize(TakeSpokenText());
  }
}
BENCHMARK(BM_TakeSpokenTextUnchanged);

static void BM_TakeSpokenTextAllNew(benchmark::State& state) {
  ResetProgramState();
  Screen.Mode = GraphicsMode;  // no backend here: the mode alone decides what is read
  for (auto _ : state) {
    ResetSpokenText();
    PrintPanel();
    benchmark::DoNotOptimize(TakeSpokenText());
  }
}
BENCHMARK(BM_TakeSpokenTextAllNew);

BENCHMARK_MAIN();
