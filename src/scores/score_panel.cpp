// The panel's score rows 19 to 21 and the name entry on rows 23 and 24.
#include "scores/score_panel.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/account_name.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/end.h"
#include "platform/keyboard.h"
#include "platform/line_entry.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "scores/score_file.h"
#include "scores/score_rank.h"
#include "scores/score_table.h"
#include "shared/game_state.h"
#include "shared/panel_text.h"

namespace {

// The file format cannot hold a double quote inside a name, and a byte 1A would end the file's data.
constexpr std::string_view RefusedInNames = "\"\x1A";

// The game being named: where it goes in the table, and the close handler the name entry stands in
// front of while it waits.
int PendingPlace = -1;
void (*CloseAfterNaming)() = nullptr;

void EnterGame(int place, std::string name) {
  MakeRoomAt(place);
  ScoreEntry& entry = ScoreTable.Entries[place];
  entry.Name = std::move(name);
  entry.Difficulty = GameState.Difficulty;
  const std::int16_t score = GameState.Score;
  entry.Score = GameState.LastGameWon == 1 ? static_cast<std::int16_t>(-score) : score;
  entry.Date = TodayDate();
  if (ScoreTable.EntryCount < ScoreEntries) ++ScoreTable.EntryCount;
}

// A close request while the name is asked: the game was counted as won or lost already, so it is
// entered too, under what was typed so far, and then the close goes on as it would have.
void RecordOnClose() {
  SetCloseHandler(CloseAfterNaming);
  if (PendingPlace >= 0) {
    const std::string typed(LineBeingTyped());
    EnterGame(std::exchange(PendingPlace, -1), typed.empty() ? UnnamedPlayer() : typed);
  }
  RequestClose();
}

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

  // The name is asked before the table changes, so that a save during the entry never writes a
  // half-made entry: a close request enters the game whole instead.
  PendingPlace = place;
  CloseAfterNaming = CloseHandler();
  SetCloseHandler(RecordOnClose);
  std::string name;
  try {
    name = AskName();
  } catch (...) {
    SetCloseHandler(CloseAfterNaming);
    PendingPlace = -1;
    throw;
  }
  SetCloseHandler(CloseAfterNaming);
  PendingPlace = -1;
  EnterGame(place, std::move(name));
}

bool SaveScoresAsTheyStand() {
  if (PendingPlace < 0) return SaveScores();
  const ScoreTableData kept = ScoreTable;
  const std::string typed(LineBeingTyped());
  EnterGame(PendingPlace, typed.empty() ? UnnamedPlayer() : typed);
  const bool saved = SaveScores();
  ScoreTable = kept;
  return saved;
}

std::string UnnamedPlayer() {
  // The account name as the name entry would have taken it: code page 437, nothing it refuses.
  const std::string account = AccountName();
  std::string name;
  for (std::size_t at = 0; at < account.size() && static_cast<int>(name.size()) < LongestName;) {
    const int character = UnicodeToCp437(DecodeUtf8(account, at));
    if (character < 32 || character == 127 ||
        RefusedInNames.find(static_cast<char>(character)) != std::string_view::npos)
      continue;
    name += static_cast<char>(character);
  }
  return name.empty() ? "Player" : name;
}

namespace {

void ShowSaveMessage(std::string_view text, bool waitForKey) {
  const std::int16_t row = TextRow(), column = TextColumn(), color = Screen.Foreground;
  SetTextColor(12);
  LocateCursor(23, PanelColumn);
  PrintText(text, false);
  SetTextColor(color);
  if (waitForKey) {
    WaitAnyKey();
    ErasePanelLine(23, false);
  }
  LocateCursor(row, column);
}

}  // namespace

void ShowScoresNotSaved(bool waitForKey) { ShowSaveMessage("Scores were not saved", waitForKey); }

bool ReportSave(bool saved, bool waitForKey) {
  if (!saved) {
    ShowScoresNotSaved(waitForKey);
  } else if (!TakeKeptFile().empty()) {
    ShowSaveMessage("Kept old file as .bak", waitForKey);
  }
  return saved;
}
