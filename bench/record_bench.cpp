// What the game's record costs: the durable append of one turn on this machine's disk (the goal is at
// most 1 ms), the bringing back of a 1,000-key game from its file (the goal is at most 100 ms), and the
// record's size (the counters "bytes" and "bytes_per_key").
//
// The folder is made in the current directory, so run it where the game's files would live.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frontends/headless/virtual_clock_backend.h"
#include "game/bring_back.h"
#include "game/game_recording.h"
#include "game/panel.h"
#include "game/play_turns.h"
#include "game/program_reset.h"
#include "game/record_format.h"
#include "platform/key_feed.h"
#include "platform/keyboard.h"
#include "platform/printing.h"
#include "platform/random.h"
#include "platform/record_file.h"
#include "platform/screen.h"
#include "shared/game_state.h"

namespace {

namespace fs = std::filesystem;

struct RecordFolder {
  RecordFolder() : previous(fs::current_path()) {
    path = previous / ("korvel-record-bench-" + std::to_string(::getpid()));
    fs::create_directories(path);
    fs::current_path(path);
  }
  ~RecordFolder() {
    fs::current_path(previous);
    fs::remove_all(path);
  }
  fs::path previous, path;
};

// Keys come only from the feed; a wait beyond it ends the game's keys.
struct KeysUsedUp {};
class FeedOnlyBackend : public VirtualClockBackend {
 protected:
  void KeyWanted(double) override { throw KeysUsedUp{}; }
};
[[noreturn]] void EndOfKeys() { throw KeysUsedUp{}; }

void StartRun(FeedOnlyBackend& backend) {
  SetBackend(&backend);
  ResetProgramState();
  SetScreenMode(GraphicsMode);
  ClearScreen();
  SetTextColor(15, 0);
  GameState.ScoreFileName = "KORVEL.SCO";
  SetKeyTakenHandler(RecordTakenKey);
}

// A game at difficulty 8 of 1,000 keys that never ends it: steps around the start cell and marks.
RecordBytes ThousandKeyRecord() {
  static const char* const pattern[] = {"R", "L", "5", "5", "D", "U", "6", "6", "R", "D", "7", "8", "L", "U"};
  std::vector<KeyString> keys;
  for (int i = 0; keys.size() < 1000; ++i) {
    const char k = pattern[i % (sizeof pattern / sizeof *pattern)][0];
    const unsigned char scan = k == 'R'   ? ScanRight
                               : k == 'L' ? ScanLeft
                               : k == 'D' ? ScanDown
                               : k == 'U' ? ScanUp
                               : k == '5' ? ScanF5
                               : k == '6' ? ScanF6
                               : k == '7' ? ScanF7
                                          : ScanF8;
    keys.push_back(ExtendedKey(scan));
  }
  FeedOnlyBackend backend;
  StartRun(backend);
  SetRecordSink(nullptr);
  GameState.Difficulty = 8;
  SeedRandom(43200);
  StartKeyFeed(keys, nullptr, EndOfKeys);
  try {
    StartGame();
    PlayTurns();
  } catch (const KeysUsedUp&) {
  }
  StopKeyFeed();
  RecordBytes bytes = EncodeRecord(Recording.Record);
  ResetProgramState();
  return bytes;
}

// One turn's entry appended and synced to the disk, as after every key of a game.
void BM_DurableAppendPerKey(benchmark::State& state) {
  RecordFolder folder;
  GameRecord record;
  record.Version = "bench";
  WriteRecordFile(EncodeRecordHeader(record));
  const RecordBytes entry = EncodeRecordTurn({{{ExtendedKey(ScanRight), 150}}, 0x1234}, 0);
  for (auto _ : state) {
    if (!AppendRecordFile(entry)) state.SkipWithError("the append failed");
  }
  state.counters["bytes"] = static_cast<double>(entry.size());
}
BENCHMARK(BM_DurableAppendPerKey)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The whole turn as the game does it: the state's digest, the entry, the synced append.
void BM_RecordTurn(benchmark::State& state) {
  RecordFolder folder;
  FeedOnlyBackend backend;
  StartRun(backend);
  GameState.Difficulty = 8;
  SeedRandom(1);
  StartGame();
  for (auto _ : state) {
    RecordTakenKey(ExtendedKey(ScanRight));
    RecordTurn();
  }
  ResetProgramState();
}
BENCHMARK(BM_RecordTurn)->Unit(benchmark::kMicrosecond)->UseRealTime();

// From the record file of a 1,000-key game to the game standing at its last turn, the file rewritten.
void BM_BringBack1000KeyGame(benchmark::State& state) {
  RecordFolder folder;
  const RecordBytes bytes = ThousandKeyRecord();
  const DecodedRecord decoded = DecodeRecord(bytes);
  if (RecordedKeyCount(decoded.Record) != 1000) state.SkipWithError("the game did not take 1,000 keys");
  FeedOnlyBackend backend;
  for (auto _ : state) {
    state.PauseTiming();
    WriteRecordFile(bytes);
    StartRun(backend);
    state.ResumeTiming();
    const std::optional<GameRecord> unfinished = UnfinishedGame();
    if (!unfinished || !BringBackGame(*unfinished)) state.SkipWithError("the game was not brought back");
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.counters["bytes_per_key"] = static_cast<double>(bytes.size()) / 1000.0;
  ResetProgramState();
}
BENCHMARK(BM_BringBack1000KeyGame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reading and checking the bytes alone.
void BM_Decode1000KeyRecord(benchmark::State& state) {
  const RecordBytes bytes = ThousandKeyRecord();
  for (auto _ : state) benchmark::DoNotOptimize(DecodeRecord(bytes));
}
BENCHMARK(BM_Decode1000KeyRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
