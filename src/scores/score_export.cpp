// Each player's games go to a file of their own, in rank order, with the whole table's counters.
#include "scores/score_export.h"

#include <cstdint>
#include <string>

#include "platform/screen.h"
#include "platform/text.h"
#include "platform/text_file.h"
#include "scores/score_file.h"
#include "scores/score_rank.h"
#include "scores/score_table.h"
#include "shared/game_state.h"
#include "shared/panel_text.h"

namespace {

// The current score file is never overwritten by an export: it holds every other player's games.
bool IsCurrentScoreFile(const std::string& name) {
  return name == GameState.ScoreFileName || SameFile(name, GameState.ScoreFileName);
}

// Row 23, in the game's light red, below the summary and above the any-key prompt.
void ShowExportMessage(const std::string& text) {
  SetTextColor(12);
  ErasePanelLine(23, false);
  LocateCursor(23, PanelColumn);
  PrintText(text, false);
  SetTextColor(15);
}

}  // namespace

std::string ExportFileName(std::string_view name, int index) {
  std::string file;
  for (char c : name) {
    if (file.size() == 6) break;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c < 'Z') file.push_back(c);
  }
  file.push_back(static_cast<char>('0' + index / 10));
  file.push_back(static_cast<char>('0' + index % 10));
  return file + ".SCO";
}

void ExportByName() {
  // The files are written only once the table is safely in its own file.
  if (!SaveScores()) {
    ShowExportMessage("Scores were not saved");
    return;
  }
  // The table is put back from this copy rather than from the file, which may not have been written.
  const ScoreTableData before = ScoreTable;
  const std::int16_t difficulty = GameState.Difficulty;
  int skipped = 0;
  std::string lastSkipped;

  for (int i = 0; i < ScoreEntries; ++i) {
    if (IsEmptyEntry(ScoreTable.Entries[i])) continue;
    const std::string name = ScoreTable.Entries[i].Name;
    ScoreEntry entries[ScoreEntries];
    int written = 0;
    for (int j = i; j < ScoreEntries; ++j) {
      ScoreEntry& entry = ScoreTable.Entries[j];
      if (IsEmptyEntry(entry) || entry.Name != name) continue;
      entries[written++] = entry;
      entry.Difficulty = -1;
    }
    for (; written < ScoreEntries; ++written) entries[written] = EmptyEntry();
    const std::string file = ExportFileName(name, i);
    if (IsCurrentScoreFile(file) || !WriteScoreFile(file, 0, entries)) {
      ++skipped;
      lastSkipped = file;
    }
  }

  ScoreTable = before;
  GameState.Difficulty = difficulty;
  if (!TakeKeptFile().empty()) {
    ShowExportMessage("Kept old file as .bak");
  } else if (skipped == 1) {
    ShowExportMessage("Skipped " + lastSkipped);
  } else if (skipped > 1) {
    ShowExportMessage(std::to_string(skipped) + " files not written");
  }
}
