// The panel's score rows 19 to 21 and the name entry on rows 23 and 24.
#include "scores/score_panel.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/line_entry.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "scores/score_rank.h"
#include "scores/score_table.h"
#include "shared/game_state.h"
#include "shared/panel_text.h"

namespace {

// The file format cannot hold a double quote inside a name, and a byte 1A would end the file's data.
constexpr std::string_view RefusedInNames = "\"\x1A";

std::string AskName() {
  std::string name;
  while (name.empty()) {
    SetTextColor(15);
    LocateCursor(23, PanelColumn);
    PrintText("Enter your name below", true);
    while (!ReadKey().empty()) {
    }
    LocateCursor(KeepPlace, PanelColumn);
    name = InputLine(true, LongestName, RefusedInNames);
    ErasePanelLine(23, true);
    LocateCursor(KeepPlace, PanelColumn);
    PrintText(BlankPanelLine, false);
  }
  return name;
}

}  // namespace

void ShowScorePanel() {
  if (GameState.Score < 0) GameState.Score = 0;
  const std::int16_t score = GameState.Score;
  const std::int16_t low =
      ScoreTable.EntryCount == ScoreEntries ? ScoreMagnitude(ScoreTable.Entries[ScoreEntries - 1].Score) : 0;
  const std::int16_t high = ScoreTable.EntryCount > 0 ? ScoreMagnitude(ScoreTable.Entries[0].Score) : 0;

  ErasePanelLine(19, true);
  LocateCursor(19, PanelColumn);
  PrintText("Your score is", false);
  PrintNumber(score, true);

  ErasePanelLine(20, true);
  LocateCursor(20, PanelColumn);
  if (low > 0 && score > low) {
    SetTextColor(score > high ? 2 : 10);
    PrintText("Beats low of", false);
    PrintNumber(low, true);
    SetTextColor(15);
  } else if (low > 0) {
    PrintText("Low score of", false);
    PrintNumber(low, true);
  } else {
    PrintText("", true);
  }

  ErasePanelLine(21, true);
  if (high > 0) {
    LocateCursor(21, PanelColumn);
    if (score > high) {
      SetTextColor(10);
      PrintText("Beats high of", false);
      PrintNumber(high, true);
      SetTextColor(15);
    } else {
      PrintText("High score of", false);
      PrintNumber(high, true);
    }
  }
}

void RecordGame() {
  const std::int16_t score = GameState.Score;
  if (score <= 0) return;
  const int last = ScoreTable.EntryCount >= ScoreEntries ? ScoreEntries - 1 : ScoreTable.EntryCount;
  const int place = RankPlace(score, last);
  if (place < 0) return;
  const ScoreEntry& lowest = ScoreTable.Entries[ScoreEntries - 1];
  if (!IsEmptyEntry(lowest) && ScoreMagnitude(lowest.Score) > score) return;

  // The name is asked before the table changes, so that a save during the entry (the window
  // closed) never writes a half-made entry.
  std::string name = AskName();
  MakeRoomAt(place);
  ScoreEntry& entry = ScoreTable.Entries[place];
  entry.Name = std::move(name);
  entry.Difficulty = GameState.Difficulty;
  entry.Score = GameState.LastGameWon == 1 ? static_cast<std::int16_t>(-score) : score;
  entry.Date = TodayDate();
  if (ScoreTable.EntryCount < ScoreEntries) ++ScoreTable.EntryCount;
}

void ShowScoresNotSaved(bool waitForKey) {
  const std::int16_t row = TextRow(), column = TextColumn(), color = Screen.Foreground;
  SetTextColor(12);
  LocateCursor(23, PanelColumn);
  PrintText("Scores were not saved", false);
  SetTextColor(color);
  if (waitForKey) {
    WaitAnyKey();
    ErasePanelLine(23, false);
  }
  LocateCursor(row, column);
}
