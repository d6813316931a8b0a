// The panel's score rows and the ranking of a finished game with its name entry.
#include "scores/score_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "scores/score_fixture.h"
#include "shared/panel_layout.h"
#include "support/screen_text.h"
#include "support/test_backend.h"

namespace {

// A full table from 90 down to 12.
void FillFullTable() {
  // The entries are named P0 to P21 in this order, and negative scores are won games. The lowest
  // entry is stored as -12 but counts as 12, so tests against the low mark also prove that the
  // sign is ignored.
  FillTable({90, -85, 80, 75, 70, 65, 60, -55, 50, 45, 40, 35, 30, 28, 26, 24, 22, 20, 18, 16, 14, -12});
}

class ScorePanelTest : public ::testing::Test {
 protected:
  // The current colour is set to white here because ShowScorePanel and RecordGame draw on whatever
  // colour state they find.
  void SetUp() override {
    ResetScoresState();
    SetTextColor(15);
  }
  TestPlatform platform;
};

TEST_F(ScorePanelTest, MarksAndColours) {
  // A colour of 0 goes with a row that must stay blank, because no text is there to have a colour.
  struct PanelCase {
    const char* what;
    int tableSize;  // 22: the full table from 90 to 12; 21: its first 21 entries; 0: empty
    int score;
    std::string row19, row20, row21;
    int color20, color21;
  };
  const PanelCase cases[] = {
      {"empty table: no marks", 0, 7, "Your score is 7 ", "", "", 0, 0},
      {"21 entries: no low mark", 21, 7, "Your score is 7 ", "", "High score of 90 ", 0, 15},
      {"under the low mark", 22, 5, "Your score is 5 ", "Low score of 12 ", "High score of 90 ", 15, 15},
      {"equal to the low mark does not beat it", 22, 12, "Your score is 12 ", "Low score of 12 ",
       "High score of 90 ", 15, 15},
      {"between the marks", 22, 50, "Your score is 50 ", "Beats low of 12 ", "High score of 90 ", 10, 15},
      {"equal to the high mark does not beat it", 22, 90, "Your score is 90 ", "Beats low of 12 ",
       "High score of 90 ", 10, 15},
      {"over both marks", 22, 95, "Your score is 95 ", "Beats low of 12 ", "Beats high of 90 ", 2, 10},
      {"a negative score shows as 0", 22, -10, "Your score is 0 ", "Low score of 12 ", "High score of 90 ",
       15, 15},
  };
  for (const PanelCase& c : cases) {
    SCOPED_TRACE(c.what);
    FillFullTable();
    // The shorter tables are cut from the full one. Both the entries and EntryCount have to
    // change, or the table would contradict itself. With 21 entries the -12 is gone, so there is
    // no low mark yet, while the high mark of 90 remains.
    if (c.tableSize < 22) {
      for (int i = c.tableSize; i < ScoreEntries; ++i) ScoreTable.Entries[i] = EmptyEntry();
      ScoreTable.EntryCount = static_cast<std::int16_t>(c.tableSize);
    }
    // Text left in the three rows beforehand makes the empty expectations meaningful: a row that
    // the panel merely skipped would fail.
    ScribbleRows(19, 21);
    GameState.Score = static_cast<std::int16_t>(c.score);
    SetTextColor(15);
    ShowScorePanel();
    EXPECT_EQ(PanelRow(19), Padded(c.row19));
    EXPECT_EQ(PanelRow(20), Padded(c.row20));
    EXPECT_EQ(PanelRow(21), Padded(c.row21));
    EXPECT_EQ(TextColorAt(19, 60), 15);
    EXPECT_EQ(TextColorAt(20, 60), c.color20);
    EXPECT_EQ(TextColorAt(21, 60), c.color21);
    // Rows 20 and 21 may have been drawn in colour 2 or 10, so this shows that the colour in force
    // before the call is back.
    EXPECT_EQ(Screen.Foreground, 15);
    // A negative score is corrected in the game state itself, not just on the screen: -10 becomes
    // 0.
    EXPECT_EQ(GameState.Score, c.score < 0 ? 0 : c.score);
  }
}

TEST_F(ScorePanelTest, RankingPlacesAfterEqualMagnitudes) {
  // The score is given as a magnitude, and won decides the sign under which it is stored. The
  // place is an index into Entries, so 0 is the top.
  struct RankCase {
    const char* what;
    std::vector<int> table;
    int score;
    int won;
    int place;  // -1: not entered
  };
  const RankCase cases[] = {
      {"first game into an empty table", {}, 5, 0, 0},
      {"a score of 1 after five entries", {50, 40, 30, 20, 10}, 1, 0, 5},
      {"equal to entry 3 goes after it", {50, 40, 30, 20, 10}, 20, 0, 4},
      {"a won game ranks by its magnitude", {50, -40, 30}, 40, 1, 2},
      {"a lost game goes after an equal won one", {50, -40, 30}, 40, 0, 2},
      {"a new best", {50, -40, 30}, 51, 1, 0},
      {"a score of 0 is not recorded", {50}, 0, 0, -1},
  };
  for (const RankCase& c : cases) {
    SCOPED_TRACE(c.what);
    // FillTable takes an initializer_list, which cannot be made from a vector at run time, so its
    // steps are repeated here with the same P0, P1 names.
    ClearScores();
    for (int s : c.table) {
      const int i = ScoreTable.EntryCount++;
      ScoreTable.Entries[i] = {"P" + std::to_string(i), 1, static_cast<std::int16_t>(s), "01-02-2000"};
    }
    const ScoreTableData before = ScoreTable;
    GameState.Score = static_cast<std::int16_t>(c.score);
    GameState.LastGameWon = static_cast<std::int16_t>(c.won);
    GameState.Difficulty = 6;
    platform.backend.Date = "03-09-1994";
    // The name is scripted just for games that should enter the table. In the case that is not
    // recorded, a prompt would find no key and throw.
    if (c.place >= 0) platform.backend.Script("New\r");
    RecordGame();
    if (c.place < 0) {
      EXPECT_EQ(ScoreTable.EntryCount, before.EntryCount);
      // The checks below index Entries by place, which is -1 here.
      continue;
    }
    EXPECT_EQ(ScoreTable.EntryCount, before.EntryCount + 1);
    const ScoreEntry& entry = ScoreTable.Entries[c.place];
    EXPECT_EQ(entry.Name, "New");
    EXPECT_EQ(entry.Difficulty, 6);
    // A win is stored negated: 40 with won set becomes -40, which still ranks as 40.
    EXPECT_EQ(entry.Score, c.won ? -c.score : c.score);
    EXPECT_EQ(entry.Date, "03-09-1994");
    for (int i = 0; i < c.place; ++i) EXPECT_EQ(ScoreTable.Entries[i].Name, before.Entries[i].Name);
    // Everything from the new place on has moved down by one. For a lost 40 in {50, -40, 30} the
    // place is 2, and P2 moves from index 2 to 3.
    for (int i = c.place; i < before.EntryCount; ++i)
      EXPECT_EQ(ScoreTable.Entries[i + 1].Name, before.Entries[i].Name);
  }
}

TEST_F(ScorePanelTest, FullTableRefusesAnEqualScoreAndDropsItsLastForABetterOne) {
  FillFullTable();
  GameState.Score = 12;
  RecordGame();  // no keys scripted: asking for a name would throw OutOfKeys
  EXPECT_EQ(ScoreTable.Entries[21].Name, "P21");
  EXPECT_EQ(ScoreTable.EntryCount, 22);

  // 13 beats the stored -12 but not the 14 above it, so it takes index 21 and P21 drops out.
  GameState.Score = 13;
  platform.backend.Script("Kim\r");
  RecordGame();
  EXPECT_EQ(ScoreTable.EntryCount, 22);
  EXPECT_EQ(ScoreTable.Entries[20].Name, "P20");
  EXPECT_EQ(ScoreTable.Entries[21].Name, "Kim");
  EXPECT_EQ(ScoreTable.Entries[21].Score, 13);
  // The array has one slot beyond the 22 entries. It must be empty again after an insertion, and a
  // difficulty of -1 marks it so.
  EXPECT_EQ(ScoreTable.Entries[22].Difficulty, -1);

  // 60 equals P6, so Lee goes behind it at index 7. The entries after that shift down by one: P20
  // moves to the last place and Kim, added a moment ago, falls off.
  GameState.Score = 60;
  platform.backend.Script("Lee\r");
  RecordGame();
  EXPECT_EQ(ScoreTable.Entries[6].Name, "P6");
  EXPECT_EQ(ScoreTable.Entries[7].Name, "Lee");
  EXPECT_EQ(ScoreTable.Entries[21].Name, "P20");
}

TEST_F(ScorePanelTest, NameEntryPromptsOnRow23AndLeavesBothRowsBlank) {
  GameState.Score = 30;
  // These keys are already waiting when the prompt appears. They must be discarded, or the name
  // would begin with x.
  QueueKey("x");  // typed during the end-of-game tune
  QueueKey(ExtendedKey(ScanF1));
  // Without Enter the entry runs out of keys and throws, which leaves the prompt and the
  // half-typed name on the screen for the checks.
  platform.backend.Script("Al");
  EXPECT_THROW(RecordGame(), OutOfKeys);
  EXPECT_EQ(PanelRow(23), "Enter your name below");
  EXPECT_EQ(TextColorAt(23, 60), 15);
  EXPECT_EQ(PanelRow(24), Padded("Al"));

  ResetScoresState();
  GameState.Score = 30;
  // Text on the top row would move if Enter on row 24 scrolled the screen.
  LocateCursor(1, 1);
  PrintText("top row", false);
  QueueKey("x");
  platform.backend.Script("\r");  // Enter alone asks again
  // The leading blank, the comma and the two bytes above 0x7F must all reach the table unchanged.
  platform.backend.Script(" Smith, \x81 \x8E\r");
  RecordGame();
  EXPECT_EQ(ScoreTable.Entries[0].Name, " Smith, \x81 \x8E");
  EXPECT_EQ(ScoreTable.EntryCount, 1);
  EXPECT_EQ(PanelRow(23), Padded(""));
  EXPECT_EQ(PanelRow(24), Padded(""));
  EXPECT_EQ(ScreenTextAt(1, 1, 7), "top row");
}

TEST_F(ScorePanelTest, NameEntryStopsAtTheRowEndAndRefusesDoubleQuotes) {
  GameState.Score = 30;
  LocateCursor(1, 1);
  PrintText("top row", false);
  // The two quotes are refused, since names stand between double quotes in the score file. Of the
  // rest, 21 characters fit the row, up to "longer"; the remaining keys are ignored until Enter
  // ends the entry.
  platform.backend.Script("\"Quoted\" name is longer than the panel\r");
  RecordGame();
  EXPECT_EQ(ScoreTable.Entries[0].Name, "Quoted name is longer");
  EXPECT_EQ(ScoreTable.Entries[0].Name.size(), 21u);
  EXPECT_EQ(ScreenTextAt(1, 1, 7), "top row");  // nothing scrolled

  // The name survives the file whole.
  InTempDirectory directory;
  ASSERT_TRUE(SaveScores());
  // Emptying the table first means that the name found afterwards can come from the file alone.
  ClearScores();
  LoadScores();
  EXPECT_EQ(ScoreTable.Entries[0].Name, "Quoted name is longer");
  EXPECT_EQ(ScoreTable.EntryCount, 1);
}

TEST_F(ScorePanelTest, NotSavedMessageOnRow23) {
  // An unusual colour and cursor position are set so that the checks below can tell that the
  // message put both back.
  SetTextColor(13);
  LocateCursor(9, 5);
  ShowScoresNotSaved(false);
  EXPECT_EQ(PanelRow(23), "Scores were not saved");
  EXPECT_EQ(TextColorAt(23, 60), 12);
  EXPECT_EQ(TextRow(), 9);
  EXPECT_EQ(TextColumn(), 5);
  EXPECT_EQ(Screen.Foreground, 13);

  // With true the call waits for a key and then blanks the row. The empty script at the end proves
  // that the key was taken; with false, above, a wait would have thrown.
  platform.backend.Script("k");
  ShowScoresNotSaved(true);
  EXPECT_EQ(PanelRow(23), Padded(""));
  EXPECT_EQ(ScreenTextAt(24, 60, 20), std::string(20, ' '));
  EXPECT_TRUE(platform.backend.ScriptedKeys.empty());
}

}  // namespace
