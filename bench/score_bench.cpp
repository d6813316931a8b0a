// How long loading the score file takes: the game's own file, and files of one huge field (a
// sparse file of zero bytes, no separator anywhere) that the reader stops in after 1 MB.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "scores/score_file.h"
#include "shared/game_state.h"

namespace {

namespace fs = std::filesystem;

struct ScoreFolder {
  ScoreFolder() {
    path = fs::temp_directory_path() / ("korvel-score-bench-" + std::to_string(::getpid()));
    fs::create_directories(path);
  }
  ~ScoreFolder() { fs::remove_all(path); }
  fs::path path;
};

void BM_LoadGameFile(benchmark::State& state) {
  ScoreFolder folder;
  GameState.ScoreFileName = (folder.path / "KORVEL.SCO").string();
  ResetScoreTable();
  SaveScores();
  for (auto _ : state) LoadScores();
}
BENCHMARK(BM_LoadGameFile);

// The argument is the file's size in megabytes.
void BM_LoadOneHugeField(benchmark::State& state) {
  ScoreFolder folder;
  const fs::path file = folder.path / "KORVEL.SCO";
  std::ofstream(file).close();
  fs::resize_file(file, static_cast<std::uintmax_t>(state.range(0)) << 20);
  GameState.ScoreFileName = file.string();
  for (auto _ : state) LoadScores();
}
BENCHMARK(BM_LoadOneHugeField)->Arg(1)->Arg(1024)->Arg(3072)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
