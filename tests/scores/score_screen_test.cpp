// The score screen: its list and summary, F1's page, and the F6, F8, F9 and F10 commands.
#include "scores/score_screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "scores/score_export.h"
#include "scores/score_fixture.h"
#include "scores/score_merge.h"
#include "support/screen_text.h"
#include "support/test_backend.h"

namespace {

// A list row: name in 17 columns, two blanks, difficulty, the score in five, two blanks, the date.
std::string ListRow(const std::string& name, const std::string& difficulty, const std::string& score,
                    const std::string& date) {
  // The score may have at most five characters, because the subtraction is unsigned. A full row is
  // 17 + 2 + 1 + 5 + 2 + 10 = 37 columns. Starting at column 11, the difficulty stands in column
  // 30, the score ends in column 35 and the date starts in column 38.
  return Padded(name, 17) + "  " + difficulty + std::string(5 - score.size(), ' ') + score + "  " + date;
}

// Copies the whole of page 0 into a flat vector, so that two screens can be compared with one
// equality check.
std::vector<std::uint8_t> ShownPage() {
  return std::vector<std::uint8_t>(&Screen.Pages[0][0][0], &Screen.Pages[0][0][0] + sizeof(Screen.Pages[0]));
}

// Each test starts from a known game screen, an empty table and an empty directory. Tests either
// let ShowScoreScreen return and compare the page with gameScreen, or stop it at a key wait and
// inspect what it has drawn.
class ScoreScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetScoresState();
    // A stand-in game screen: a blue board and the panel's F4 line.
    FillBox(0, 0, 455, 338, 9);
    // The F4 line lies on the panel, outside the blue board, so tests can tell whether it was put
    // back with the game screen or removed.
    SetTextColor(7);
    LocateCursor(4, 60);
    PrintText("F4 for scores", true);
    SetTextColor(15);
    // The copy has to be taken after all drawing above, as it is the reference for a restored
    // screen.
    gameScreen = ShownPage();
  }
  void Keys(std::initializer_list<KeyString> keys) {
    for (const KeyString& key : keys) platform.backend.ScriptKey(key);
  }
  // Runs the screen until it waits for a key the test did not give: the screen is then up.
  // Puts the stand-in game screen back after a screen left up by ShowUntilWaiting.
  void RestoreGameScreen() { std::memcpy(&Screen.Pages[0][0][0], gameScreen.data(), gameScreen.size()); }
  // The exception cuts the score screen off before it can put the game screen back, so the page is
  // restored here before each run. This allows several calls in one test.
  void ShowUntilWaiting() {
    RestoreGameScreen();
    EXPECT_THROW(ShowScoreScreen(), OutOfKeys);
  }

  TestPlatform platform;
  InTempDirectory directory;
  std::vector<std::uint8_t> gameScreen;
};

const KeyString F1 = ExtendedKey(ScanF1), F6 = ExtendedKey(ScanF6), F8 = ExtendedKey(ScanF8),
                F9 = ExtendedKey(ScanF9), F10 = ExtendedKey(ScanF10);

TEST_F(ScoreScreenTest, EmptyTableShowsNothing) {
  // ScoresShown is set even though the table is empty and nothing is drawn.
  ShowScoreScreen();  // no key scripted: a wait would throw
  EXPECT_EQ(GameState.ScoresShown, 1);
  EXPECT_EQ(ShownPage(), gameScreen);
}

TEST_F(ScoreScreenTest, ListAndSummaryOfTheWorkedExample) {
  SetWorkedExample();
  // The list colours compare each entry with the running score. With 12, Ace's 57 is above it and
  // Blue Jay's 12 is equal to it.
  GameState.Score = 12;
  ShowUntilWaiting();
  EXPECT_EQ(GameState.ScoresShown, 1);

  EXPECT_EQ(ScreenTextAt(2, 11, 37), ListRow("Ace", "3", "57", "03-14-1993"));
  EXPECT_EQ(ScreenTextAt(3, 11, 37), ListRow("Blue Jay", "2", "12", "03-15-1993"));
  EXPECT_EQ(TextColorAt(2, 11), 10);  // the running score is smaller
  EXPECT_EQ(TextColorAt(2, 34), 15);  // a won game's score is white
  EXPECT_EQ(TextColorAt(2, 38), 10);
  EXPECT_EQ(TextColorAt(3, 11), 14);  // equal
  EXPECT_EQ(TextColorAt(3, 34), 14);
  // Text rows are 14 pixels high, so this point lies in the middle of row 4, the first row after
  // the two entries.
  EXPECT_EQ(GetPixel(200, 14 * 3 + 7), 9);  // the board shows through below the list

  // The yellow frame: the top line, the sides of each row, the bottom line under the last row.
  EXPECT_EQ(GetPixel(78, 13), 14);
  // The list starts in row 2, whose pixels begin at 14, so the top line is at 13. For n entries
  // the bottom line is at 14 + 14 * n, which is 42 for two.
  EXPECT_EQ(GetPixel(377, 13), 14);
  EXPECT_EQ(GetPixel(78, 20), 14);
  EXPECT_EQ(GetPixel(377, 35), 14);
  EXPECT_EQ(GetPixel(200, 42), 14);
  EXPECT_EQ(GetPixel(200, 43), 9);
  EXPECT_EQ(GetPixel(77, 20), 9);
  EXPECT_EQ(GetPixel(200, 12), 9);

  // The empty rows are compared as well, so leftovers of the game's panel would be noticed.
  const std::vector<std::pair<int, std::string>> panel = {
      {1, "The first column is"},
      {2, "name, followed by"},
      {3, "difficulty, score,"},
      {4, "and the date on"},
      {5, "which the game was"},
      {6, "played."},
      {7, ""},
      {8, "Only scores greater"},
      {9, "than 0 are recorded."},
      {10, ""},
      {11, "F1 for additional"},
      {12, "options."},
      {13, ""},
      {14, "Summary"},
      {15, "Dif  Win  Lose  High"},
      {16, "   6    0     0     0"},
      {17, "   5    0     0     0"},
      {18, "   4    0     0     0"},
      {19, "   3    1     0    57"},
      {20, "   2    0     1    12"},
      {21, "   1    0     0     0"},
      {22, "   0    0     0     0"},
      {23, ""},
      {24, "Any key to go on \xDB"},
  };
  for (const auto& [row, text] : panel) {
    SCOPED_TRACE(row);
    EXPECT_EQ(PanelRow(row), Padded(text));
  }
  EXPECT_EQ(TextColorAt(1, 60), 15);
  EXPECT_EQ(TextColorAt(11, 60), 12);
  EXPECT_EQ(TextColorAt(14, 60), 15);
  // Difficulties above the current one are in 10, the current one in 14 and those below in 12. At
  // Difficulty 3 the current one is the fourth line, row 19.
  const int summaryColors[] = {10, 10, 10, 14, 12, 12, 12};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(TextColorAt(16 + i, 63), summaryColors[i]) << "row " << 16 + i;
}

TEST_F(ScoreScreenTest, SummaryShowsSevenDifficultiesAroundTheCurrentOne) {
  SetWorkedExample();
  // The top line is the current difficulty plus 3, kept between 6 and 9 so that seven lines always
  // fit into 0 to 9. Difficulty 5 gives 8 down to 2; difficulty 1 gives 6 down to 0, and
  // difficulty 8 gives 9 down to 3.
  const int highest[] = {6, 6, 6, 6, 7, 8, 9, 9, 9, 9};
  for (int difficulty = 0; difficulty <= 9; ++difficulty) {
    SCOPED_TRACE(difficulty);
    GameState.Difficulty = static_cast<std::int16_t>(difficulty);
    DrawScoreSummary();
    for (int row = 16; row <= 22; ++row) {
      const int d = highest[difficulty] - (row - 16);
      EXPECT_EQ(ScreenTextAt(row, 60, 4), "   " + std::to_string(d));
      EXPECT_EQ(TextColorAt(row, 63), d < difficulty ? 12 : d == difficulty ? 14 : 10);
    }
    EXPECT_EQ(PanelRow(23), Padded(""));
  }
}

TEST_F(ScoreScreenTest, FullTableWithLongNamesAndWideScores) {
  FillTable(
      {-12345, 10000, 9999, 80, 75, 70, 65, 60, 55, 50, 45, 40, 35, 30, 28, 26, 24, 22, 20, 18, 16, 14});
  // A name is cut to 17 characters in the list.
  ScoreTable.Entries[0].Name = "A name far longer than seventeen";
  ScoreTable.Entries[21].Name = "Last";
  ShowUntilWaiting();
  // Scores up to 9999 fit the score's field. A longer one is shown in full behind a percent sign,
  // which makes the row two columns wider: 39 instead of 37. The minus of the won game is not
  // shown.
  EXPECT_EQ(ScreenTextAt(2, 11, 39), "A name far longer  1 %12345  01-02-2000");
  EXPECT_EQ(ScreenTextAt(3, 11, 39), "P1                 1 %10000  01-02-2000");
  EXPECT_EQ(ScreenTextAt(4, 11, 37), ListRow("P2", "1", "9999", "01-02-2000"));
  EXPECT_EQ(ScreenTextAt(23, 11, 37), ListRow("Last", "1", "14", "01-02-2000"));
  // The formula for the bottom line holds for a full table too: 22 entries fill rows 2 to 23.
  EXPECT_EQ(GetPixel(200, 14 + 14 * 22), 14);
}

TEST_F(ScoreScreenTest, AnyOtherKeyPutsTheGameScreenBack) {
  SetWorkedExample();
  Keys({"x"});
  ShowScoreScreen();
  EXPECT_EQ(ShownPage(), gameScreen);
  EXPECT_EQ(ScoreTable.EntryCount, 2);
  // Looking at the scores does not save them.
  EXPECT_FALSE(std::filesystem::exists("KORVEL.SCO"));
}

TEST_F(ScoreScreenTest, F1ListsTheCommandsAndItsNextKeyActs) {
  SetWorkedExample();
  Keys({F1});
  ShowUntilWaiting();
  const std::vector<std::pair<int, std::string>> page = {
      {1, "F1 for this screen."},
      {2, ""},
      {3, "F6 to separate"},
      {4, "scores by name."},
      {5, ""},
      {6, "F8 to change score"},
      {7, "files."},
      {8, ""},
      {9, "F9 to merge another"},
      {10, "score file into the"},
      {11, "current one."},
      {12, ""},
      {13, "F10 to delete all"},
      {14, "scores."},
      {15, ""},
      {24, "Any key to go on \xDB"},
  };
  for (const auto& [row, text] : page) {
    SCOPED_TRACE(row);
    EXPECT_EQ(PanelRow(row), Padded(text));
    // An empty row has no character whose colour could be checked.
    if (!text.empty()) {
      EXPECT_EQ(TextColorAt(row, 60), 15);
    }
  }
  EXPECT_EQ(ScreenTextAt(2, 11, 3), "Ace");  // the list stays

  // A plain key leaves; F10 pressed on the page runs at once.
  RestoreGameScreen();
  Keys({F1, "q"});
  ShowScoreScreen();
  EXPECT_EQ(ShownPage(), gameScreen);
  // F10 acts directly from the page, without a return to the list first. It empties the table, so
  // the screen then ends by itself and no further key is needed.
  Keys({F1, F10});
  ShowScoreScreen();
  EXPECT_EQ(ScoreTable.EntryCount, 0);
}

TEST_F(ScoreScreenTest, F10DeletesAllScoresAndRemovesTheF4Line) {
  SetWorkedExample();
  Keys({F10});
  ShowScoreScreen();
  EXPECT_EQ(ScoreTable.EntryCount, 0);
  EXPECT_EQ(ScoreTable.Entries[0].Difficulty, -1);
  EXPECT_EQ(ScoreTable.Wins[3], 0);
  EXPECT_EQ(ScoreTable.High[2], 0);
  // Deleting clears the entries and counters but leaves the game's difficulty alone.
  EXPECT_EQ(GameState.Difficulty, 3);
  // The rest of the game screen comes back, but the F4 line is blanked, as there are no scores
  // left to show.
  EXPECT_EQ(PanelRow(4), Padded(""));
  EXPECT_EQ(GetPixel(200, 20), 9);  // the board is back
  EXPECT_FALSE(std::filesystem::exists("KORVEL.SCO"));
}

TEST_F(ScoreScreenTest, WhenQuittingEveryKeyJustEnds) {
  // The command keys are tried along with a plain one, since each of them would otherwise change
  // the table, write a file or ask for something.
  for (const KeyString& key : {F1, F6, F8, F9, F10, KeyString("x")}) {
    SCOPED_TRACE(static_cast<int>(key.back()));
    SetWorkedExample();
    GameState.Quitting = 1;
    Keys({key});
    ShowScoreScreen();
    // One key was taken and no second one was asked for.
    EXPECT_TRUE(platform.backend.ScriptedKeys.empty());
    EXPECT_EQ(ScoreTable.EntryCount, 2);
    EXPECT_EQ(ScreenTextAt(2, 11, 3), "Ace");  // the game screen is not put back
    // Row 11 normally offers F1 for more options.
    EXPECT_EQ(PanelRow(11), Padded(""));       // and no options were offered
    EXPECT_EQ(PanelRow(14), Padded("Summary"));
  }
  // F6 and F8 would have written score files and F10 a backup, so an empty directory shows that
  // none of them ran.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()),
            0);
}

TEST_F(ScoreScreenTest, ExportFileNames) {
  struct NameCase {
    const char* name;
    int index;
    const char* file;
  };
  // The expected names keep the letters A to Y in upper case, at most six of them, and drop Z,
  // digits, blanks, punctuation and bytes above 0x7F. The entry's index follows in two digits.
  // "Blue Jay" at 3 becomes BLUEJA and 03; "42" at 12 has no letters left and becomes 12.SCO.
  const NameCase cases[] = {
      {"Ace", 0, "ACE00.SCO"},
      {"Blue Jay", 3, "BLUEJA03.SCO"},
      {"42", 12, "12.SCO"},
      {"Zoom", 7, "OOM07.SCO"},
      {"ace", 21, "ACE21.SCO"},
      {"", 5, "05.SCO"},
      {"M\x81ller-o'k", 9, "MLLERO09.SCO"},
      {"a.b/c\\d", 1, "ABCD01.SCO"},
      {"zzz", 10, "10.SCO"},
      {"xyZ", 2, "XY02.SCO"},
  };
  for (const NameCase& c : cases) EXPECT_EQ(ExportFileName(c.name, c.index), c.file) << c.name;
}

TEST_F(ScoreScreenTest, F6WritesOneFilePerNameAndKeepsTheTable) {
  ClearScores();
  GameState.Difficulty = 4;
  // Names are told apart by case: "Ace" at 0, 2 and 6 share one file, while "ace" at 1 gets its
  // own. The number in a file name is the index of that name's first entry, hence ACE00, ACE01,
  // BLUEJA03, 04 and OOM05.
  const ScoreEntry entries[] = {{"Ace", 3, -90, "01-01-1995"}, {"ace", 2, 80, "01-02-1995"},
                                {"Ace", 4, 70, "01-03-1995"},  {"Blue Jay", 1, -60, "01-04-1995"},
                                {"42", 0, 50, "01-05-1995"},   {"Zoom", 9, 40, "01-06-1995"},
                                {"Ace", 5, 30, "01-07-1995"}};
  for (const ScoreEntry& entry : entries) ScoreTable.Entries[ScoreTable.EntryCount++] = entry;
  ScoreTable.Wins[4] = 2;
  // Index 25 is the last of the 26 counter rows, so this covers the end of the counters in the
  // file.
  ScoreTable.Losses[25] = 1;
  ScoreTable.High[4] = 90;
  const ScoreTableData before = ScoreTable;
  Keys({F6});
  ShowUntilWaiting();

  std::vector<std::string> files;
  for (const auto& item : std::filesystem::directory_iterator(".")) files.push_back(item.path().filename());
  // A directory is listed in no particular order.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"04.SCO", "ACE00.SCO", "ACE01.SCO", "BLUEJA03.SCO", "KORVEL.SCO",
                                             "OOM05.SCO"}));
  // 4 + 1 + 20 + 1 makes the 26 rows. Every export carries the counters of the whole table, not a
  // share for its name.
  const std::string counters = RepeatLine("0,0,0", 4) + "2,0,90\r\n" + RepeatLine("0,0,0", 20) + "0,1,0\r\n";
  // The header of an export gives 0 entries although records follow. Three records and 19 empty
  // ones make up the 22 that a score file holds.
  EXPECT_EQ(ReadBytes("ACE00.SCO"),
            CrLfLines({"0,4", "\"Ace\",3,-90,\"01-01-1995\"", "\"Ace\",4,70,\"01-03-1995\"",
                       "\"Ace\",5,30,\"01-07-1995\""}) +
                RepeatLine("\"\",-1,-1,\"\"", 19) + counters);
  EXPECT_EQ(ReadBytes("ACE01.SCO"),
            CrLfLines({"0,4", "\"ace\",2,80,\"01-02-1995\""}) + RepeatLine("\"\",-1,-1,\"\"", 21) + counters);
  // F6 also saves the whole table under its own name, with the true count of 7.
  EXPECT_EQ(ReadBytes("KORVEL.SCO").substr(0, 5), "7,4\r\n");

  // Nothing changed in memory or on the screen, and an export file is a score file like any other.
  EXPECT_EQ(ScoreTable.EntryCount, 7);
  // The loop runs to ScoreEntries inclusive, to cover the extra slot after the last entry as well.
  for (int i = 0; i <= ScoreEntries; ++i) {
    EXPECT_EQ(ScoreTable.Entries[i].Name, before.Entries[i].Name);
    EXPECT_EQ(ScoreTable.Entries[i].Difficulty, before.Entries[i].Difficulty);
    EXPECT_EQ(ScoreTable.Entries[i].Score, before.Entries[i].Score);
  }
  EXPECT_EQ(GameState.Difficulty, 4);
  EXPECT_EQ(ScreenTextAt(2, 11, 3), "Ace");
  EXPECT_EQ(PanelRow(23), Padded(""));
  GameState.ScoreFileName = "BLUEJA03.SCO";
  // Despite the 0 in the export's header, loading finds its one entry.
  LoadScores();
  EXPECT_EQ(ScoreTable.EntryCount, 1);
  EXPECT_EQ(ScoreTable.Entries[0].Name, "Blue Jay");
}

TEST_F(ScoreScreenTest, F6NeverOverwritesTheCurrentScoreFile) {
  FillTable({90, 80, 70});
  ScoreTable.Entries[0].Name = "Ace";
  ScoreTable.Entries[2].Name = "Ace";
  // This is the very name that the export for "Ace", first found at index 0, would get.
  GameState.ScoreFileName = "ACE00.SCO";
  Keys({F6});
  ShowUntilWaiting();
  const std::string whole = ReadBytes("ACE00.SCO");
  // The count of 3 and the P1 record show that the file holds the whole table and not Ace's two
  // entries.
  EXPECT_EQ(whole.substr(0, 5), "3,0\r\n");
  EXPECT_NE(whole.find("\"P1\",1,80"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists("P01.SCO"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()),
            2);
  EXPECT_EQ(PanelRow(23), Padded("Skipped ACE00.SCO"));
  EXPECT_EQ(TextColorAt(23, 60), 12);
  EXPECT_EQ(ScoreTable.EntryCount, 3);
  EXPECT_EQ(ScoreTable.Entries[1].Name, "P1");
}

TEST_F(ScoreScreenTest, F6SkipsFilesThatCannotBeWritten) {
  FillTable({90, 80, 70});
  // A directory with the export's name makes opening the file for writing fail.
  std::filesystem::create_directory("P01.SCO");
  std::filesystem::create_directory("P02.SCO");
  Keys({F6, "x"});
  ShowScoreScreen();
  EXPECT_TRUE(std::filesystem::is_regular_file("P00.SCO"));
  EXPECT_TRUE(std::filesystem::is_directory("P01.SCO"));
  EXPECT_EQ(ScoreTable.EntryCount, 3);

  // With one obstacle left, exactly one file is skipped and the message has to name it.
  std::filesystem::remove("P02.SCO");
  Keys({F6});
  ShowUntilWaiting();
  EXPECT_EQ(PanelRow(23), Padded("Skipped P01.SCO"));

  // The table's own file cannot be written: said so, and the table stays.
  GameState.ScoreFileName = "P01.SCO";
  Keys({F6});
  ShowUntilWaiting();
  // The text fills all 21 columns of the row, so it is compared without padding.
  EXPECT_EQ(PanelRow(23), "Scores were not saved");
  EXPECT_EQ(ScoreTable.EntryCount, 3);
  EXPECT_EQ(ScoreTable.Entries[2].Name, "P2");
}

TEST_F(ScoreScreenTest, F8SavesThenShowsTheNamesAndSwitches) {
  SetWorkedExample();
  Keys({F8});
  ShowUntilWaiting();
  // The present table is written before any new name is asked for, so switching files loses no
  // games.
  EXPECT_EQ(ReadBytes("KORVEL.SCO"), WorkedExampleBytes());
  EXPECT_EQ(PanelRow(13), Padded("Present file name is"));
  EXPECT_EQ(PanelRow(14), Padded(">KORVEL.SCO"));
  EXPECT_EQ(PanelRow(16), Padded("New file name is"));
  EXPECT_EQ(PanelRow(17), Padded(">"));
  EXPECT_EQ(PanelRow(1), Padded(""));
  EXPECT_EQ(PanelRow(23), Padded(""));
  EXPECT_EQ(TextColorAt(13, 60), 12);
  EXPECT_EQ(TextColorAt(14, 61), 12);
  EXPECT_EQ(TextColorAt(16, 60), 10);

  // Another file with games: the screen shows its table and its difficulty.
  ResetScoresState();
  WriteBytes("OTHER.SCO", CrLfLines({"1,8", "\"Other\",8,-77,\"05-05-2005\""}) +
                              RepeatLine("\"\",-1,-1,\"\"", 21) + RepeatLine("0,0,0", 26));
  SetWorkedExample();
  Keys({F8});
  // The blanks around the typed name are not part of the file name.
  platform.backend.Script("  OTHER.SCO \r");
  ShowUntilWaiting();
  EXPECT_EQ(GameState.ScoreFileName, "OTHER.SCO");
  EXPECT_EQ(GameState.Difficulty, 8);
  EXPECT_EQ(ScoreTable.EntryCount, 1);
  EXPECT_EQ(ScreenTextAt(2, 11, 37), ListRow("Other", "8", "77", "05-05-2005"));
  // One entry fills just row 2, so the board must show in row 3, where the longer list stood
  // before.
  EXPECT_EQ(GetPixel(200, 14 * 2 + 7), 9);
  // The difficulty of 8 comes from the header of the new file and moves the summary up to start at
  // 9.
  EXPECT_EQ(PanelRow(16), Padded("   9    0     0     0"));
}

TEST_F(ScoreScreenTest, F8ToAMissingFileEmptiesTheTableAndTheNextSaveCreatesIt) {
  SetWorkedExample();
  Keys({F8});
  platform.backend.Script("NEW.SCO\r");
  ShowScoreScreen();
  // The new table is empty, so the score screen closes without another key.
  EXPECT_EQ(ShownPage(), gameScreen);
  EXPECT_EQ(GameState.ScoreFileName, "NEW.SCO");
  EXPECT_EQ(ScoreTable.EntryCount, 0);
  // There was no header to read, so the difficulty stays as it was and goes into the new file at
  // the next save.
  EXPECT_EQ(GameState.Difficulty, 3);
  EXPECT_EQ(ReadBytes("KORVEL.SCO"), WorkedExampleBytes());
  EXPECT_FALSE(std::filesystem::exists("NEW.SCO"));
  ASSERT_TRUE(SaveScores());
  EXPECT_EQ(ReadBytes("NEW.SCO"), EmptyTableBytes(3));
}

TEST_F(ScoreScreenTest, F8WhenThePresentFileCannotBeWrittenSaysSo) {
  // A directory cannot be opened as a score file, so the save that F8 starts with fails.
  std::filesystem::create_directory("BAD");
  SetWorkedExample();
  GameState.ScoreFileName = "BAD";
  Keys({F8});
  ShowUntilWaiting();
  EXPECT_EQ(PanelRow(23), "Scores were not saved");
  EXPECT_EQ(TextColorAt(23, 60), 12);
  EXPECT_EQ(PanelRow(14), Padded(">BAD"));
  // No new name is asked: the table is not switched away from before it is in its file.
  EXPECT_EQ(PanelRow(16), Padded(""));
  EXPECT_EQ(PanelRow(24), Padded("Any key to go on \xDB"));

  Keys({F8});
  // This key ends the message. The screen then returns to the list and waits again, with the name
  // and the table unchanged.
  platform.backend.Script("x");
  ShowUntilWaiting();
  EXPECT_EQ(GameState.ScoreFileName, "BAD");
  EXPECT_EQ(ScoreTable.EntryCount, 2);
  EXPECT_EQ(PanelRow(14), Padded("Summary")) << "the score screen goes on";
}

TEST_F(ScoreScreenTest, F9MergesWithoutSaving) {
  FillTable({50, 40});
  // Two records and 20 empty ones, then one counter row and 25 zero rows, give a complete file.
  WriteBytes("MORE.SCO", CrLfLines({"2,0", "\"New\",2,-45,\"02-02-2002\"", "\"Low\",1,5,\"02-03-2002\""}) +
                             RepeatLine("\"\",-1,-1,\"\"", 20) + "3,4,100\r\n" + RepeatLine("0,0,0", 25));
  Keys({F9});
  ShowUntilWaiting();
  EXPECT_EQ(PanelRow(14), Padded(">KORVEL.SCO"));
  EXPECT_EQ(PanelRow(16), Padded("Merge from file"));
  EXPECT_EQ(TextColorAt(16, 60), 10);

  // The run above stopped at the prompt; this one types the name.
  FillTable({50, 40});
  Keys({F9});
  platform.backend.Script("MORE.SCO\r");
  ShowUntilWaiting();
  EXPECT_EQ(GameState.MergeFileName, "MORE.SCO");
  EXPECT_EQ(ScoreTable.EntryCount, 4);
  // The won 45 goes between 50 and 40, and the 5 comes last, so the new entries stand in rows 3
  // and 5.
  EXPECT_EQ(ScreenTextAt(3, 11, 37), ListRow("New", "2", "45", "02-02-2002"));
  EXPECT_EQ(ScreenTextAt(5, 11, 37), ListRow("Low", "1", "5", "02-03-2002"));
  // The counters are merged too. At difficulty 0 the summary runs from 6 to 0, which puts
  // difficulty 0 in row 22.
  EXPECT_EQ(PanelRow(22), Padded("   0    3     4   100"));
  EXPECT_FALSE(std::filesystem::exists("KORVEL.SCO"));

  // A file that cannot be opened changes nothing; the list is shown again.
  Keys({F9});
  platform.backend.Script("NONE.SCO\r");
  ShowUntilWaiting();
  EXPECT_EQ(ScoreTable.EntryCount, 4);
  EXPECT_EQ(ScreenTextAt(2, 11, 3), "P0 ");
}

// F10 and F9 keep the table as it stood before them in NAME.bak, one generation; the score file itself
// still changes only at the next save.
TEST_F(ScoreScreenTest, F10AndF9KeepTheTableBeforeThemInABackup) {
  SetWorkedExample();
  // F10 must replace a backup that is already there.
  WriteBytes("KORVEL.SCO.bak", "an older backup");
  Keys({F10});
  ShowScoreScreen();
  EXPECT_EQ(ScoreTable.EntryCount, 0);
  EXPECT_EQ(ReadBytes("KORVEL.SCO.bak"), WorkedExampleBytes());
  EXPECT_FALSE(std::filesystem::exists("KORVEL.SCO"));

  // F9 keeps the table before the merge; a name that opens nothing keeps the backup as it is.
  FillTable({50, 40});
  // The worked example left Difficulty at 3. The expected backup below has 0 in its header.
  GameState.Difficulty = 0;
  WriteBytes("MORE.SCO", CrLfLines({"1,0", "\"New\",2,-45,\"02-02-2002\""}) +
                             RepeatLine("\"\",-1,-1,\"\"", 21) + RepeatLine("0,0,0", 26));
  const std::string beforeMerge =
      CrLfLines({"2,0", "\"P0\",1,50,\"01-02-2000\"", "\"P1\",1,40,\"01-02-2000\""}) +
      RepeatLine("\"\",-1,-1,\"\"", 20) + RepeatLine("0,0,0", 26);
  Keys({F9});
  platform.backend.Script("NONE.SCO\r");
  ShowUntilWaiting();
  // The backup still holds the table from before F10, so a merge file that cannot be opened is
  // noticed before the backup is written.
  EXPECT_EQ(ReadBytes("KORVEL.SCO.bak"), WorkedExampleBytes());
  Keys({F9});
  platform.backend.Script("MORE.SCO\r");
  ShowUntilWaiting();
  EXPECT_EQ(ScoreTable.EntryCount, 3);
  // The backup has the two entries from before the merge, while the table in memory now has three.
  EXPECT_EQ(ReadBytes("KORVEL.SCO.bak"), beforeMerge);

  // The backup goes with the score file's name (F8), whatever that is.
  GameState.ScoreFileName = "other";
  SetWorkedExample();
  Keys({F10});
  ShowScoreScreen();
  EXPECT_EQ(ReadBytes("other.bak"), WorkedExampleBytes());
  EXPECT_FALSE(std::filesystem::exists("KORVEL.SCO"));
}

TEST_F(ScoreScreenTest, WithoutABackupF10AndF9ChangeNothingAndSaySo) {
  std::filesystem::create_directory("KORVEL.SCO.bak");  // no file can take its place
  SetWorkedExample();
  Keys({F10});
  ShowUntilWaiting();
  EXPECT_EQ(PanelRow(23), Padded("Backup not written"));
  EXPECT_EQ(TextColorAt(23, 60), 12);
  EXPECT_EQ(PanelRow(24), Padded("Any key to go on \xDB", 21));
  // The delete is given up when its backup fails, so both games are still there.
  EXPECT_EQ(ScoreTable.EntryCount, 2);

  SetWorkedExample();
  Keys({F10, "x"});
  ShowUntilWaiting();  // the key that ends the message: the list is up again
  EXPECT_EQ(ScoreTable.EntryCount, 2);
  EXPECT_EQ(PanelRow(23), Padded(""));
  EXPECT_EQ(ScreenTextAt(2, 11, 3), "Ace");

  // The merge file itself is good, so the backup is the one thing that can stop the merge.
  WriteBytes("MORE.SCO", WorkedExampleBytes());
  Keys({F9});
  // The name goes to the prompt, and the x after Enter ends the message about the backup.
  platform.backend.Script("MORE.SCO\rx");
  ShowUntilWaiting();
  EXPECT_EQ(ScoreTable.EntryCount, 2) << "nothing merged";
  EXPECT_TRUE(std::filesystem::is_directory("KORVEL.SCO.bak"));
  const auto files =
      std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator());
  // The two are the directory in the backup's place and MORE.SCO.
  EXPECT_EQ(files, 2) << "a failed backup leaves no temporary file";
}

// These tests call MergeScores directly, with no screen or keys; the file name that F9 would ask
// for is set in SetUp.
class MergeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetScoresState();
    GameState.MergeFileName = "MERGE.SCO";
  }
  InTempDirectory directory;
};

TEST_F(MergeTest, BetterGamesPushTheWeakestOut) {
  // With 20 entries there are two free places for five better games, so three old ones have to go.
  FillTable({100, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50, 45, 40, 35, 30, 25, 20, 15, 10, 5});
  // The file also has an empty record in the middle and a game with a score of 0. Both are passed
  // over, and the records after the empty one are still read.
  WriteBytes("MERGE.SCO", CrLfLines({"5,2", "\"M0\",1,-500,\"a\"", "\"M1\",1,400,\"b\"", "\"\",-1,-1,\"\"",
                                     "\"M2\",1,300,\"c\"", "\"M3\",1,-200,\"d\"", "\"M4\",1,150,\"e\"",
                                     "\"Nil\",1,0,\"f\""}) +
                              RepeatLine("\"\",-1,-1,\"\"", 15) + RepeatLine("0,0,0", 26));
  MergeScores();
  EXPECT_EQ(ScoreTable.EntryCount, 22);
  const std::vector<std::string> names = {"M0", "M1", "M2", "M3", "M4", "P0", "P1"};
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(ScoreTable.Entries[i].Name, names[i]);
  EXPECT_EQ(ScoreTable.Entries[0].Score, -500);
  // Five new entries stand in front, so P16 lands at index 21, the last place.
  EXPECT_EQ(ScoreTable.Entries[21].Name, "P16");  // P17, P18, P19 fell off
  EXPECT_EQ(ScoreTable.Entries[22].Difficulty, -1);
  EXPECT_EQ(GameState.Difficulty, 0);  // the merged file's header is not taken
}

TEST_F(MergeTest, EqualScoresGoAfterAndCountersAddUpToTheirLimit) {
  FillTable({50, 30});
  // The sum 32000 + 1000 would exceed the 16-bit limit, so it must stop at 32767. The losses, 5 +
  // 32767, test the same limit from the other side.
  ScoreTable.Wins[1] = 32000;
  ScoreTable.Losses[1] = 5;
  ScoreTable.High[1] = 70;
  ScoreTable.Wins[25] = 1;
  ScoreTable.High[2] = 90;
  WriteBytes("MERGE.SCO", CrLfLines({"1,0", "\"Same\",2,-30,\"x\""}) + RepeatLine("\"\",-1,-1,\"\"", 21) +
                              "0,0,0\r\n1000,32767,60\r\n0,0,80\r\n" + RepeatLine("0,0,0", 22) +
                              "2,0,-1\r\n");
  MergeScores();
  EXPECT_EQ(ScoreTable.EntryCount, 3);
  EXPECT_EQ(ScoreTable.Entries[1].Name, "P1");
  EXPECT_EQ(ScoreTable.Entries[2].Name, "Same");
  EXPECT_EQ(ScoreTable.Wins[1], 32767);
  EXPECT_EQ(ScoreTable.Losses[1], 32767);
  // High scores are not added; the larger one stays, here 70 against 60.
  EXPECT_EQ(ScoreTable.High[1], 70);
  EXPECT_EQ(ScoreTable.High[2], 90);
  EXPECT_EQ(ScoreTable.Wins[25], 3);
  // The file's -1 is smaller than the 0 in the table and is ignored.
  EXPECT_EQ(ScoreTable.High[25], 0);

  // Merging the same file again merges it again.
  MergeScores();
  EXPECT_EQ(ScoreTable.EntryCount, 4);
  EXPECT_EQ(ScoreTable.Wins[25], 5);
}

TEST_F(MergeTest, DamagedOrMissingFiles) {
  FillTable({50});
  GameState.MergeFileName = "NONE.SCO";
  MergeScores();
  EXPECT_EQ(ScoreTable.EntryCount, 1);

  // Cut after two records and one counter row: what was read stays merged.
  GameState.MergeFileName = "MERGE.SCO";
  WriteBytes("MERGE.SCO", CrLfLines({"2,0", "\"A\",1,60,\"x\"", "\"B\",1,40,\"y\""}) +
                              RepeatLine("\"\",-1,-1,\"\"", 20) + "4,5,6\r\n7,8");
  MergeScores();
  EXPECT_EQ(ScoreTable.EntryCount, 3);
  EXPECT_EQ(ScoreTable.Entries[0].Name, "A");
  EXPECT_EQ(ScoreTable.Entries[2].Name, "B");
  EXPECT_EQ(ScoreTable.Wins[0], 4);
  EXPECT_EQ(ScoreTable.High[0], 6);
  // The row "7,8" lacks its third number, so none of it is taken.
  EXPECT_EQ(ScoreTable.Wins[1], 0);

  // This file ends after one record although its header says two. The record is merged all the
  // same, and 70 goes to the top.
  WriteBytes("MERGE.SCO", CrLfLines({"2,0", "\"C\",1,70,\"x\""}));
  MergeScores();
  EXPECT_EQ(ScoreTable.EntryCount, 4);
  EXPECT_EQ(ScoreTable.Entries[0].Name, "C");
}

}  // namespace
