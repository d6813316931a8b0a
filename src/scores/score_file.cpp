// The score table and its file: 49 CR LF lines of header, 22 entries and 26 counter rows.
#include "scores/score_file.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "platform/folder_lock.h"
#include "platform/quiet_run.h"
#include "platform/sequential_file.h"
#include "scores/score_fields.h"
#include "shared/game_state.h"

namespace {

// Files of this run whose bytes were kept as NAME.bak before a save first replaced them: that backup
// is never overwritten by another such one. And the last one kept, for the panel to mention once.
std::set<std::string> KeptFiles;
std::string KeptNotice;
std::string SaveFailure;

// Keeps the global score table and moves it to and from its file. Loading clears the table first,
// then ReadTable fills it field by field, and a file that ends early leaves it empty again. Saving
// passes the table's own entries to WriteScoreFile, which also accepts another list but takes the
// counters from ScoreTable and the difficulty from GameState.
ScoreTableData EmptyTable() {
  ScoreTableData table{};
  for (ScoreEntry& entry : table.Entries) entry = EmptyEntry();
  return table;
}

bool ReadTable(ScoreFieldReader& reader, ScoreTableData& table, std::int16_t& difficultyRead) {
  std::int16_t count = 0;
  std::int16_t difficulty = 0;
  if (!ReadNumberField(reader, count) || !ReadNumberField(reader, difficulty)) return false;
  // Only a hand-edited file holds another difficulty; the game knows no others.
  difficultyRead = std::clamp<std::int16_t>(difficulty, 0, HighestDifficulty);
  table.EntryCount = 0;
  for (int record = 0; record < ScoreEntries; ++record) {
    ScoreEntry entry;
    if (!ReadEntryFields(reader, entry)) return false;
    if (entry.Difficulty >= 0) table.Entries[table.EntryCount++] = entry;
  }
  for (int d = 0; d < CounterRows; ++d) {
    if (!ReadNumberField(reader, table.Wins[d]) || !ReadNumberField(reader, table.Losses[d]) ||
        !ReadNumberField(reader, table.High[d]))
      return false;
  }
  return true;
}

// True when the file is missing, empty or reads as a whole score file: then a save may simply replace it.
// (Anything but a plain file is for the write to refuse.)
bool IsMissingOrScoreFile(const std::string& name) {
  if (!IsPlainFile(name) || IsEmptyFile(name)) return true;
  ScoreFieldReader reader;
  if (!OpenScoreFields(reader, name)) return false;
  ScoreTableData table = EmptyTable();
  std::int16_t difficulty = 0;
  const bool whole = ReadTable(reader, table, difficulty);
  CloseScoreFields(reader);
  return whole;
}

// Copies a file's bytes to another file, written as carefully as a score file.
bool CopyFile(const std::string& from, const std::string& to, std::string& why) {
  TextFile source, copy;
  if (!OpenForReading(source, from)) {
    why = "it cannot be read";
    return false;
  }
  if (!OpenForWriting(copy, to)) {
    why = LastWriteError();
    CloseFile(source);
    return false;
  }
  std::string chunk;
  for (int byte = ReadByte(source); byte != -1; byte = ReadByte(source)) {
    chunk.push_back(static_cast<char>(byte));
    if (chunk.size() == 65536) WriteText(copy, std::exchange(chunk, {}), false);
  }
  WriteText(copy, chunk, false);
  CloseFile(source);
  if (CloseFile(copy)) return true;
  why = LastWriteError();
  return false;
}

// A file the game did not write and cannot read as a score file (a damaged score file, a text file
// named by mistake) is kept as NAME.bak before a save first replaces it; with always, any file is.
bool KeepOldFile(const std::string& name, bool always) {
  if (KeptFiles.count(name) != 0 || (always ? !IsPlainFile(name) : IsMissingOrScoreFile(name))) return true;
  const std::string backup = name + ".bak";
  std::string why;
  // A record played back goes the way the save went, telling of the kept file, and copies nothing.
  if (!PlaybackRun() && !CopyFile(name, backup, why)) {
    SaveFailure = "its old contents could not be kept as " + backup + ": " + why;
    return false;
  }
  KeptFiles.insert(name);
  KeptNotice = backup;
  return true;
}

}  // namespace

ScoreTableData ScoreTable = EmptyTable();

void ResetScoreTable() {
  KeptFiles.clear();
  KeptNotice.clear();
  SaveFailure.clear();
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
  const bool whole = ReadTable(reader, ScoreTable, GameState.Difficulty);
  CloseScoreFields(reader);
  if (!whole) ClearScores();
}

bool WriteScoreFile(std::string_view name, std::int16_t headerCount, const ScoreEntry* entries) {
  // A record played back never changes a score file: its saves went as they would, writing nothing.
  if (PlaybackRun()) return CouldWriteFile(name);
  TextFile file;
  if (!OpenForWriting(file, name)) return false;
  WriteText(file, HeaderLine(headerCount, GameState.Difficulty), true);
  for (int i = 0; i < ScoreEntries; ++i) WriteText(file, EntryLine(entries[i]), true);
  for (int d = 0; d < CounterRows; ++d) WriteText(file, CounterLine(d), true);
  return CloseFile(file);
}

bool SaveScores() { return SaveScoresKeeping(false); }

bool SaveScoresKeeping(bool keepAnyFile) {
  const std::string& name = GameState.ScoreFileName;
  if (IsReservedFile(name)) {
    SaveFailure = "it is the game's own lock or temporary file";
    return false;
  }
  if (!KeepOldFile(name, keepAnyFile)) return false;
  if (WriteScoreFile(name, ScoreTable.EntryCount, ScoreTable.Entries)) return true;
  SaveFailure = LastWriteError();
  return false;
}

std::string ScoresNotSavedReason() {
  const std::string& name = GameState.ScoreFileName;
  const std::string path = !name.empty() && name[0] == '/' ? name : CurrentFolder() + "/" + name;
  return "the scores were not saved to " + path + ": " + SaveFailure;
}

std::set<std::string> KeptScoreFiles() { return KeptFiles; }

void SetKeptScoreFiles(std::set<std::string> names) { KeptFiles = std::move(names); }

std::string TakeKeptFile() { return std::exchange(KeptNotice, {}); }
