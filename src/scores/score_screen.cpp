// The score screen: the ranked list over the board, the summary in the panel, and the F-key commands.
#include "scores/score_screen.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/draw.h"
#include "platform/format.h"
#include "platform/keyboard.h"
#include "platform/line_entry.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "platform/text_file.h"
#include "scores/score_backup.h"
#include "scores/score_export.h"
#include "scores/score_file.h"
#include "scores/score_merge.h"
#include "scores/score_panel.h"
#include "scores/score_rank.h"
#include "scores/score_table.h"
#include "shared/game_state.h"
#include "shared/panel_text.h"

namespace {

bool IsKey(const KeyString& key, unsigned char scanCode) { return key == ExtendedKey(scanCode); }

void ShowCommandPage() {
  ClearPanel();
  SetTextColor(15);
  PrintPanelText(1, "F1 for this screen.");
  PrintPanelText(0, "F6 to separate scores by name.");
  PrintPanelText(0, "F8 to change score files.");
  PrintPanelText(0, "F9 to merge another score file into the current one.");
  PrintPanelText(0, "F10 to delete all scores.");
}

// Rows 13 and 14, in light red; a long name is cut so that it stays inside the panel.
void ShowPresentFileName() {
  SetTextColor(12);
  LocateCursor(13, PanelColumn);
  PrintText("Present file name is", true);
  LocateCursor(14, PanelColumn);
  // Built up by appends: g++ 12 at -O3 warns falsely on a literal plus a temporary string.
  std::string shown = ">";
  shown += GameState.ScoreFileName.substr(0, 20);
  PrintText(shown, true);
}

// The answer to ">" on row 17: the offered name stands typed; escapeGivesUp lets Esc answer nothing.
std::string AskFileName(std::string_view offered = {}, bool escapeGivesUp = false) {
  LocateCursor(17, PanelColumn);
  return InputText(">", offered, escapeGivesUp);
}

// What the score screen does after a command.
enum ScreenStep { RedrawScreen, WaitOnScreen, LeaveScreen };

// Row 23 in light red until a key, then blank again.
void ShowPanelMessage(std::string_view text) {
  SetTextColor(12);
  LocateCursor(23, PanelColumn);
  PrintText(text, false);
  SetTextColor(15);
  WaitAnyKey();
  ErasePanelLine(23, false);
}

// The folder lock and the temporaries of saves are not score files: a save over the lock would
// let a second game in.
bool RefusedAsGameFile(const std::string& name) {
  if (!IsReservedFile(name)) return false;
  ShowPanelMessage("Not a score file");
  return true;
}

// "New file name is" on row 16 and the answer on row 17.
std::string AskNewFileName(std::string_view offered = {}, bool escapeGivesUp = false) {
  SetTextColor(10);
  LocateCursor(16, PanelColumn);
  PrintText("New file name is", true);
  const std::string name = AskFileName(offered, escapeGivesUp);
  SetTextColor(15);
  return name;
}

// The table is switched only once it is safely in its file: a failed save keeps it, and the screen.
ScreenStep ChangeScoreFile() {
  ClearPanel();
  const bool saved = SaveScores();
  ShowPresentFileName();
  if (!ReportSave(saved, true)) {
    CopyPage(1, 0);
    return RedrawScreen;
  }
  const std::string name = AskNewFileName();
  if (RefusedAsGameFile(name)) {
    CopyPage(1, 0);
    return RedrawScreen;
  }
  GameState.ScoreFileName = name;
  LoadScores();
  CopyPage(1, 0);
  return IsEmptyEntry(ScoreTable.Entries[0]) ? LeaveScreen : RedrawScreen;
}

// Row 23: the table could not be kept as NAME.bak, so the command that would change it is not done.
void ShowBackupNotWritten() { ShowPanelMessage("Backup not written"); }

ScreenStep MergeScoreFile() {
  ClearPanel();
  ShowPresentFileName();
  SetTextColor(10);
  LocateCursor(16, PanelColumn);
  PrintText("Merge from file ", true);
  GameState.MergeFileName = AskFileName();
  SetTextColor(15);
  // Read before the backup is written, since the file may be that backup; and only a merge that will
  // happen replaces the backup: a mistyped name keeps the one from before.
  ScoresToMerge scores;
  if (!RefusedAsGameFile(GameState.MergeFileName) && ReadScoresToMerge(GameState.MergeFileName, scores)) {
    if (BackUpScores()) {
      MergeReadScores(scores);
    } else {
      ShowBackupNotWritten();
    }
  }
  CopyPage(1, 0);
  return RedrawScreen;
}

ScreenStep DeleteAllScores() {
  if (!BackUpScores()) {
    ShowBackupNotWritten();
    return WaitOnScreen;
  }
  ClearScores();
  CopyPage(1, 0);
  ErasePanelLine(4, true);
  return LeaveScreen;
}

// One key of the score screen; F1's page takes a further key and acts on it the same way.
ScreenStep ActOnKey(KeyString key) {
  for (;;) {
    if (GameState.Quitting == 1) return LeaveScreen;
    if (IsKey(key, ScanF1)) {
      ShowCommandPage();
      key = WaitAnyKey();
      DrawScoreSummary();
      continue;
    }
    if (IsKey(key, ScanF6)) {
      ExportByName();
      return WaitOnScreen;
    }
    if (IsKey(key, ScanF8)) return ChangeScoreFile();
    if (IsKey(key, ScanF9)) return MergeScoreFile();
    if (IsKey(key, ScanF10)) return DeleteAllScores();
    CopyPage(1, 0);
    return LeaveScreen;
  }
}

}  // namespace

bool SaveScoresElsewhere() {
  std::string failed = GameState.ScoreFileName;
  for (;;) {
    ClearPanel();
    ShowPresentFileName();
    ShowScoresNotSaved(false);
    // The start folder's own file, unless that is the one that cannot be written.
    const std::string offered = failed == DefaultScoreFileName ? std::string() : DefaultScoreFileName;
    const std::string name = AskNewFileName(offered, true);
    if (name.empty()) return false;
    if (RefusedAsGameFile(name)) continue;
    GameState.ScoreFileName = name;
    // The file named may hold another table: it is kept, not lost.
    if (ReportSave(SaveScoresKeeping(true), true)) return true;
    failed = name;
  }
}

void ShowScoreScreen() {
  GameState.ScoresShown = 1;
  if (ScoreTable.EntryCount == 0) return;
  CopyPage(0, 1);
  ScreenStep next = RedrawScreen;
  while (next != LeaveScreen) {
    if (next == RedrawScreen) {
      DrawScoreSummary();
      DrawScoreList();
    }
    SetTextColor(15);
    next = ActOnKey(WaitAnyKey());
  }
}

void DrawScoreSummary() {
  ClearPanel();
  SetTextColor(15);
  PrintPanelText(
      1,
      "The first column is name, followed by difficulty, score, and the date on which the game was played.");
  PrintPanelText(0, "Only scores greater than 0 are recorded.");
  if (GameState.Quitting == 0) {
    SetTextColor(12);
    PrintPanelText(0, "F1 for additional options.");
    SetTextColor(15);
  }
  LocateCursor(14, PanelColumn);
  PrintText("Summary", true);
  LocateCursor(KeepPlace, PanelColumn);
  PrintText("Dif  Win  Lose  High", true);

  const int difficulty = GameState.Difficulty;
  int hi = difficulty + 3;
  int lo = 0;
  if (hi > HighestDifficulty) {
    hi = HighestDifficulty;
    lo = HighestDifficulty - 6;
  } else {
    lo = hi - 6;
    if (lo < 0) {
      lo = 0;
      hi = 6;
    }
  }
  for (int d = hi; d >= lo; --d) {
    SetTextColor(d < difficulty ? 12 : d == difficulty ? 14 : 10);
    LocateCursor(KeepPlace, PanelColumn);
    PrintFormatted("  ## #### ##### #####", {d, ScoreTable.Wins[d], ScoreTable.Losses[d], ScoreTable.High[d]},
                   true);
  }
  SetTextColor(15);
}

void DrawScoreList() {
  FillBox(78, 13, 377, 14, 14);
  LocateCursor(2, KeepPlace);
  const int score = ScoreMagnitude(GameState.Score);
  for (int i = 0; i < ScoreEntries && !IsEmptyEntry(ScoreTable.Entries[i]); ++i) {
    const ScoreEntry& entry = ScoreTable.Entries[i];
    FillBox(78, 14 + 14 * i, 377, 28 + 14 * i, 14);
    LocateCursor(KeepPlace, 11);
    const int points = ScoreMagnitude(entry.Score);
    const std::int16_t rowColor = score > points ? 12 : score == points ? 14 : 10;
    SetTextColor(rowColor);
    PrintFormatted("\\               \\  #", {std::string_view(entry.Name), entry.Difficulty}, false);
    if (entry.Score < 0) SetTextColor(15);
    PrintFormatted(" ####", {points}, false);
    SetTextColor(rowColor);
    PrintFormatted("  \\        \\", {std::string_view(entry.Date)}, true);
  }
}
