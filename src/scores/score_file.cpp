// The score table and its file: 49 CR LF lines of header, 22 entries and 26 counter rows.
#include "scores/score_file.h"

#include <algorithm>
#include <iterator>

#include "platform/sequential_file.h"
#include "scores/score_fields.h"
#include "shared/game_state.h"

namespace {

ScoreTableData EmptyTable() {
  ScoreTableData table{};
  for (ScoreEntry& entry : table.Entries) entry = EmptyEntry();
  return table;
}

bool ReadTable(ScoreFieldReader& reader) {
  std::int16_t count = 0;
  std::int16_t difficulty = 0;
  if (!ReadNumberField(reader, count) || !ReadNumberField(reader, difficulty)) return false;
  // Only a hand-edited file holds another difficulty; the game knows no others.
  GameState.Difficulty = std::clamp<std::int16_t>(difficulty, 0, HighestDifficulty);
  ScoreTable.EntryCount = 0;
  for (int record = 0; record < ScoreEntries; ++record) {
    ScoreEntry entry;
    if (!ReadEntryFields(reader, entry)) return false;
    if (entry.Difficulty >= 0) ScoreTable.Entries[ScoreTable.EntryCount++] = entry;
  }
  for (int d = 0; d < CounterRows; ++d) {
    if (!ReadNumberField(reader, ScoreTable.Wins[d]) || !ReadNumberField(reader, ScoreTable.Losses[d]) ||
        !ReadNumberField(reader, ScoreTable.High[d]))
      return false;
  }
  return true;
}

}  // namespace

ScoreTableData ScoreTable = EmptyTable();

void ResetScoreTable() {
  ScoreTable = ScoreTableData{};
  ClearScores();
  ScoreTable.Entries[ScoreEntries].Difficulty = -1;
}

ScoreEntry EmptyEntry() { return ScoreEntry{"", -1, -1, ""}; }

void ClearScores() {
  for (int i = 0; i < ScoreEntries; ++i) ScoreTable.Entries[i] = EmptyEntry();
  std::fill(std::begin(ScoreTable.Wins), std::end(ScoreTable.Wins), 0);
  std::fill(std::begin(ScoreTable.Losses), std::end(ScoreTable.Losses), 0);
  std::fill(std::begin(ScoreTable.High), std::end(ScoreTable.High), 0);
  ScoreTable.EntryCount = 0;
}

void LoadScores() {
  ClearScores();
  ScoreTable.Entries[ScoreEntries].Difficulty = -1;
  ScoreFieldReader reader;
  if (!OpenScoreFields(reader, GameState.ScoreFileName)) return;
  const bool whole = ReadTable(reader);
  CloseScoreFields(reader);
  if (!whole) ClearScores();
}

bool WriteScoreFile(std::string_view name, std::int16_t headerCount, const ScoreEntry* entries) {
  TextFile file;
  if (!OpenForWriting(file, name)) return false;
  WriteText(file, HeaderLine(headerCount, GameState.Difficulty), true);
  for (int i = 0; i < ScoreEntries; ++i) WriteText(file, EntryLine(entries[i]), true);
  for (int d = 0; d < CounterRows; ++d) WriteText(file, CounterLine(d), true);
  return CloseFile(file);
}

bool SaveScores() {
  return WriteScoreFile(GameState.ScoreFileName, ScoreTable.EntryCount, ScoreTable.Entries);
}
