// Feeds arbitrary bytes to the score-file reader and the merge, which must never crash or hang.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_backend.h"
#include "game/program_reset.h"
#include "scores/score_file.h"
#include "scores/score_merge.h"
#include "scores/score_table.h"
#include "shared/game_state.h"

static void WriteFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(name.c_str(), "wb");
  if (file == nullptr) return;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzBackend backend;
  static const std::string name = "/tmp/korvel-fuzz-" + std::to_string(getpid()) + ".SCO";
  SetBackend(&backend);
  WriteFile(name, data, size);

  ResetProgramState();
  GameState.ScoreFileName = name;
  GameState.MergeFileName = name;
  GameState.Difficulty = 0;
  LoadScores();
  if (ScoreTable.EntryCount < 0 || ScoreTable.EntryCount > ScoreEntries) __builtin_trap();
  if (ScoreTable.Entries[ScoreEntries].Difficulty != -1) __builtin_trap();
  // Merging the file into what it loaded exercises the ranking with hostile records too.
  MergeScores();
  if (ScoreTable.EntryCount < 0 || ScoreTable.EntryCount > ScoreEntries) __builtin_trap();
  return 0;
}
