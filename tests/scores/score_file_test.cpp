// The score file: the exact bytes the game writes, the reading rules, failed saves.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "scores/score_fixture.h"

namespace {

// Saves and loads score files through the global ScoreTable and GameState, then compares the bytes
// on disk and the values in memory. Because LoadScores fills the same globals that SaveScores
// writes from, a test copies the expected table first, then clears or changes the globals, so a
// value that matches afterwards must have come from the file. The tests run in a temporary current
// directory, which is why plain names such as KORVEL.SCO can be used freely. Reading rules are
// held in a table of cases, each with the bytes to write and the state expected after loading
// them.
void ExpectSameTable(const ScoreTableData& expected) {
  EXPECT_EQ(ScoreTable.EntryCount, expected.EntryCount);
  for (int i = 0; i < ScoreEntries; ++i) {
    SCOPED_TRACE("entry " + std::to_string(i));
    EXPECT_EQ(ScoreTable.Entries[i].Name, expected.Entries[i].Name);
    EXPECT_EQ(ScoreTable.Entries[i].Difficulty, expected.Entries[i].Difficulty);
    EXPECT_EQ(ScoreTable.Entries[i].Score, expected.Entries[i].Score);
    EXPECT_EQ(ScoreTable.Entries[i].Date, expected.Entries[i].Date);
  }
  for (int d = 0; d < CounterRows; ++d) {
    SCOPED_TRACE("counters " + std::to_string(d));
    EXPECT_EQ(ScoreTable.Wins[d], expected.Wins[d]);
    EXPECT_EQ(ScoreTable.Losses[d], expected.Losses[d]);
    EXPECT_EQ(ScoreTable.High[d], expected.High[d]);
  }
}

// The copy of ScoreTable is just a starting value: the count, the entries and the counters that
// ExpectSameTable looks at are all overwritten before the comparison.
void ExpectEmptyTable() {
  ScoreTableData empty = ScoreTable;
  for (int i = 0; i < ScoreEntries; ++i) empty.Entries[i] = EmptyEntry();
  for (int d = 0; d < CounterRows; ++d) empty.Wins[d] = empty.Losses[d] = empty.High[d] = 0;
  empty.EntryCount = 0;
  ExpectSameTable(empty);
}

// Leaves the global table filled as well as returning a copy, so a test can call SaveScores
// straight afterwards and keep the copy to compare with.
ScoreTableData WorkedExampleTable() {
  SetWorkedExample();
  return ScoreTable;
}

class ScoreFileTest : public ::testing::Test {
 protected:
  // The directory member is built before SetUp runs, so the state is reset when the temporary
  // directory is already the current one.
  void SetUp() override { ResetScoresState(); }
  InTempDirectory directory;
};

// The size is 5 bytes of header, 22 empty entries of 13 bytes and 26 counter lines of 7, CR LF
// included: 5 + 286 + 182 = 473.
TEST_F(ScoreFileTest, EmptyTableIs473BytesAndLoadsBackEmpty) {
  ASSERT_TRUE(SaveScores());
  const std::string bytes = ReadBytes("KORVEL.SCO");
  EXPECT_EQ(bytes.size(), 473u);
  EXPECT_EQ(bytes, EmptyTableBytes());
  // 18 bytes are the 5 of the header line and the 13 of the first empty entry.
  EXPECT_EQ(bytes.substr(0, 18), "0,0\r\n\"\",-1,-1,\"\"\r\n");

  // A value other than the saved 0, so that the 0 checked below has to come from the header.
  GameState.Difficulty = 6;
  LoadScores();
  ExpectEmptyTable();
  EXPECT_EQ(GameState.Difficulty, 0);
}

// Against the empty file, the lines of Ace and Blue Jay take 26 and 30 bytes instead of 13 each,
// and two counter lines take 8 instead of 7: 473 + 13 + 17 + 2 = 505.
TEST_F(ScoreFileTest, WorkedExampleIs505BytesAndRoundTrips) {
  const ScoreTableData example = WorkedExampleTable();
  ASSERT_TRUE(SaveScores());
  const std::string bytes = ReadBytes("KORVEL.SCO");
  EXPECT_EQ(bytes.size(), 505u);
  EXPECT_EQ(bytes, WorkedExampleBytes());

  // Both the table and the difficulty are wiped, otherwise a load that did nothing would pass.
  ClearScores();
  GameState.Difficulty = 0;
  LoadScores();
  ExpectSameTable(example);
  EXPECT_EQ(GameState.Difficulty, 3);
}

// Quotes are what keep a comma or an outer blank inside a name: unquoted, "Smith, John" would
// split into two fields and the blanks would be lost.
TEST_F(ScoreFileTest, NamesWithCommasBlanksAndHighCharactersRoundTrip) {
  ClearScores();
  const std::vector<ScoreEntry> entries = {
      {"Smith, John", 9, -300, "12-31-1999"},         {"  leading blanks", 0, 250, "01-01-2000"},
      {"trailing  ", 4, 250, "02-29-2000"},           {"a,b,,c", 5, -1, "03-01-2000"},
      {"M\x81ller \xDB\xB0", 7, 32767, "04-01-2000"}, {"'single' quotes", 2, 1, "05-01-2000"},
  };
  for (const ScoreEntry& entry : entries) ScoreTable.Entries[ScoreTable.EntryCount++] = entry;
  // Differing values per row and column show a swapped field or a shifted row. The largest, 25 *
  // 1000 = 25000, still fits 16 bits.
  for (int d = 0; d < CounterRows; ++d) {
    ScoreTable.Wins[d] = static_cast<std::int16_t>(d * 3);
    ScoreTable.Losses[d] = static_cast<std::int16_t>(-d);
    ScoreTable.High[d] = static_cast<std::int16_t>(d * 1000);
  }
  // The last row carries both ends of the 16-bit range, the values at which the reader also stops
  // larger numbers.
  ScoreTable.Wins[25] = 32767;
  ScoreTable.Losses[25] = -32768;
  GameState.Difficulty = 7;
  const ScoreTableData saved = ScoreTable;
  ASSERT_TRUE(SaveScores());
  EXPECT_NE(ReadBytes("KORVEL.SCO").find("\"Smith, John\",9,-300,\"12-31-1999\"\r\n"), std::string::npos);

  ClearScores();
  GameState.Difficulty = 0;
  LoadScores();
  ExpectSameTable(saved);
  EXPECT_EQ(GameState.Difficulty, 7);
}

// Each case is a file as a player's editor or an older game may have left it.
struct LoadCase {
  // Names the case in the failure output through SCOPED_TRACE.
  const char* what;
  std::string bytes;
  // The difficulty expected after loading, already held to 0 to 9. It is expected even where the
  // table comes out empty.
  int difficulty;
  std::vector<ScoreEntry> entries;  // the recorded entries expected, in order
  int highOfThree;                  // High[3] expected
};

// Cuts lines from to to, both included and counted from 1, with their CR LF. The last line asked
// for must exist, so to may be at most 49. WorkedLines(2, 49) is the file without its header,
// WorkedLines(1, 48) the file without its last counter line.
std::string WorkedLines(int from, int to) {
  std::string all = WorkedExampleBytes(), part;
  std::size_t at = 0;
  for (int line = 1; line <= to; ++line) {
    // Steps past the CR LF, so the slice keeps its line end and the next search starts on the
    // following line.
    const std::size_t end = all.find("\r\n", at) + 2;
    if (line >= from) part += all.substr(at, end - at);
    at = end;
  }
  return part;
}

// A won game is stored with its score negated: -57 is a win with 57 points, while Blue Jay's 12 is
// a loss.
const ScoreEntry Ace{"Ace", 3, -57, "03-14-1993"};
const ScoreEntry BlueJay{"Blue Jay", 2, 12, "03-15-1993"};
// With a header in front, these 22 entry lines and the 26 counter lines of Zero26 make the 49
// lines of a complete file.
const std::string Empty22 = RepeatLine("\"\",-1,-1,\"\"", 22);
const std::string Zero26 = RepeatLine("0,0,0", 26);

// The cases treat the file as a run of fields: 2 in the header, 22 * 4 in the entries and 26 * 3
// in the counters, 168 in all. A line end separates fields just as a comma does, which is why
// joined lines still load. One field short, or a byte 1A too early, empties the whole table but
// keeps the header's difficulty.
std::vector<LoadCase> LoadCases() {
  return {
      {"the header's count is ignored", "5,3\r\n" + WorkedLines(2, 49), 3, {Ace, BlueJay}, 57},
      {"empty records are packed in file order",
       CrLfLines({"1,4", "\"\",-1,-1,\"\"", "\"B\",1,-30,\"x\"", "\"\",-7,5,\"\"", "\"C\",2,20,\"y\""}) +
           RepeatLine("\"\",-1,-1,\"\"", 17) + CrLfLines({"\"D\",0,10,\"z\""}) + Zero26,
       4,
       {{"B", 1, -30, "x"}, {"C", 2, 20, "y"}, {"D", 0, 10, "z"}},
       0},
      {"one line missing at the end: empty, header difficulty", WorkedLines(1, 48), 3, {}, 0},
      {"one field missing at the end: empty, header difficulty", WorkedLines(1, 48) + "0,0\r\n", 3, {}, 0},
      {"only a header", "4,6\r\n", 6, {}, 0},
      {"extra lines after line 49 are ignored",
       WorkedExampleBytes() + "9,9,9\r\n\"X\",1,5,\"\"\r\n",
       3,
       {Ace, BlueJay},
       57},
      {"blanks before and after commas",
       CrLfLines({"  2 ,  3  ", "  \"Ace\"  , 3 , -57 , \"03-14-1993\"  ",
                  " \"Blue Jay\",2 ,12  ,\"03-15-1993\""}) +
           RepeatLine(" \"\" , -1 , -1 , \"\" ", 20) + RepeatLine(" 0 , 0 , 0 ", 3) + " 1 , 0 , 57 \r\n" +
           RepeatLine("0 ,0 ,0", 22),
       3,
       {Ace, BlueJay},
       57},
      {"unquoted texts lose their outer blanks",
       "0,1\r\n  Blue Jay  , 2 , 12 ,  03-15-1993 \r\n" + RepeatLine("\"\",-1,-1,\"\"", 21) + Zero26,
       1,
       {BlueJay},
       0},
      {"a number in quotes reads as 0",
       "0,2\r\n\"Ace\",\"3\",\"-57\",\"03-14-1993\"\r\n" + RepeatLine("\"\",-1,-1,\"\"", 21) + Zero26,
       2,
       {{"Ace", 0, 0, "03-14-1993"}},
       0},
      {"a name keeps its leading blanks",
       "0,0\r\n\"   Ace\",3,-57,\"03-14-1993\"\r\n" + RepeatLine("\"\",-1,-1,\"\"", 21) + Zero26,
       0,
       {{"   Ace", 3, -57, "03-14-1993"}},
       0},
      {"text after a closing quote is ignored",
       "0,0\r\n\"Ace\" and more,3,-57,\"03-14-1993\"junk\r\n" + RepeatLine("\"\",-1,-1,\"\"", 21) + Zero26,
       0,
       {Ace},
       0},
      {"numbers read up to their first non-digit",
       "0,0\r\n\"Ace\",3x,-57.9,\"03-14-1993\"\r\n\"B\",-,7,\"\"\r\n" + RepeatLine("\"\",-1,-1,\"\"", 20) +
           Zero26,
       0,
       {Ace, {"B", 0, 7, ""}},
       0},
      {"numbers beyond 16 bits stop at the ends",
       "0,0\r\n\"Big\",99999,-99999,\"d\"\r\n\"Long\",123456789012345678901234567890,-5,\"e\"\r\n" +
           RepeatLine("\"\",-1,-1,\"\"", 20) + RepeatLine("0,0,0", 3) + "1,2,4000000\r\n" +
           RepeatLine("0,0,0", 22),
       0,
       {{"Big", 32767, -32768, "d"}, {"Long", 32767, -5, "e"}},
       32767},
      {"a header difficulty above 9 is held at 9", "0,12\r\n" + Empty22 + Zero26, 9, {}, 0},
      {"a negative header difficulty is held at 0", "0,-4\r\n" + Empty22 + Zero26, 0, {}, 0},
      {"line feeds alone end lines",
       [] {
         // Dropping the CR characters leaves the same 49 lines, each ended by LF alone.
         std::string text = WorkedExampleBytes();
         std::string lf;
         for (char c : text)
           if (c != '\r') lf += c;
         return lf;
       }(),
       3,
       {Ace, BlueJay},
       57},
      {"all fields on one line",
       [] {
         std::string text = WorkedExampleBytes(), joined;
         // A CR becomes a comma and the extra step skips the LF behind it, so the 49 lines turn
         // into one list of fields.
         for (std::size_t at = 0; at < text.size(); ++at) {
           if (text[at] == '\r') {
             joined += ',';
             ++at;
           } else {
             joined += text[at];
           }
         }
         // The last character is the comma made from the final CR LF. It is turned back into CR
         // and gets its LF again, so the single line ends as a line should.
         joined.back() = '\r';
         return joined + "\n";
       }(),
       3,
       {Ace, BlueJay},
       57},
      {"a byte 1A before the end: empty, header difficulty",
       WorkedLines(1, 30) + "\x1A" + WorkedLines(31, 49),
       3,
       {},
       0},
      {"a byte 1A after the data", WorkedExampleBytes() + "\x1A" + "0,0,0\r\n", 3, {Ace, BlueJay}, 57},
      {"a quoted name holding a line end",
       "0,0\r\n\"Two\r\nlines\",3,-57,\"03-14-1993\"\r\n" + RepeatLine("\"\",-1,-1,\"\"", 21) + Zero26,
       0,
       {{"Two\r\nlines", 3, -57, "03-14-1993"}},
       0},
  };
}

TEST_F(ScoreFileTest, ReadingRules) {
  for (const LoadCase& c : LoadCases()) {
    SCOPED_TRACE(c.what);
    ResetScoresState();
    // No case expects 5, so a load that left the difficulty untouched would fail in each of them.
    GameState.Difficulty = 5;
    WriteBytes("KORVEL.SCO", c.bytes);
    LoadScores();
    EXPECT_EQ(GameState.Difficulty, c.difficulty);
    // Stops here on a wrong count, since the loops below take their bounds from it.
    ASSERT_EQ(ScoreTable.EntryCount, static_cast<int>(c.entries.size()));
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
      EXPECT_EQ(ScoreTable.Entries[i].Name, c.entries[i].Name);
      EXPECT_EQ(ScoreTable.Entries[i].Difficulty, c.entries[i].Difficulty);
      EXPECT_EQ(ScoreTable.Entries[i].Score, c.entries[i].Score);
      EXPECT_EQ(ScoreTable.Entries[i].Date, c.entries[i].Date);
    }
    // Runs up to and including ScoreEntries: the table has one slot beyond the 22 of the file, and
    // that one must be empty too.
    for (int i = ScoreTable.EntryCount; i <= ScoreEntries; ++i)
      EXPECT_EQ(ScoreTable.Entries[i].Difficulty, -1);
    // High[3] is the last field of the fourth counter line, so it is right only if the fields
    // before it were counted correctly.
    EXPECT_EQ(ScoreTable.High[3], c.highOfThree);
  }
}

TEST_F(ScoreFileTest, FileThatCannotBeOpenedGivesEmptyTableAndKeepsDifficulty) {
  std::filesystem::create_directory("ADIR.SCO");
  for (const std::string name : {"MISSING.SCO", "ADIR.SCO", "", "no/such/dir/KORVEL.SCO"}) {
    SCOPED_TRACE(name);
    // The table is filled anew for each name, so the emptiness checked below is the work of
    // LoadScores. The difficulty must be set after this call, which puts it at 3.
    SetWorkedExample();
    GameState.Difficulty = 5;
    GameState.ScoreFileName = name;
    LoadScores();
    ExpectEmptyTable();
    EXPECT_EQ(GameState.Difficulty, 5);
  }
}

TEST_F(ScoreFileTest, SaveThatCannotBeWrittenReportsItAndLeavesNoFile) {
  std::filesystem::create_directory("ADIR.SCO");
  SetWorkedExample();
  for (const std::string name : {"ADIR.SCO", "", "no/such/dir/KORVEL.SCO"}) {
    SCOPED_TRACE(name);
    GameState.ScoreFileName = name;
    EXPECT_FALSE(SaveScores());
  }
  // The directory that bears the file's name must survive the failed save, with nothing written
  // into it.
  EXPECT_TRUE(std::filesystem::is_directory("ADIR.SCO"));
  EXPECT_TRUE(std::filesystem::is_empty("ADIR.SCO"));
  // Nothing but the directory: no half-written file stayed behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()),
            1);
}

// A disk that fills up during the save: the old file must stay whole.
TEST_F(ScoreFileTest, SaveCutShortKeepsTheOldFileWhole) {
  // The first save supplies the old file, and its bytes are kept for the comparison at the end.
  SetWorkedExample();
  ASSERT_TRUE(SaveScores());
  const std::string before = ReadBytes("KORVEL.SCO");

  // Changes the table, so that a save which did get through would leave different bytes.
  FillTable({90, 80, 70, 60, 50, 40, 30, 20, 10, 5, 4, 3, 2, 1});
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // By default SIGXFSZ ends the process when a write passes the size limit. Ignored, it lets the
  // write fail with an error that SaveScores can report.
  const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Even an empty table needs 473 bytes, so a limit of 300 cuts the save partway. Just the soft
  // limit is lowered, because an ordinary process may raise that again up to the hard one.
  small.rlim_cur = 300;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is checked after the limit and the handler are restored, since both apply to the
  // whole test program.
  const bool saved = SaveScores();
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(saved);
  EXPECT_EQ(ReadBytes("KORVEL.SCO"), before);
  // The one item left is KORVEL.SCO itself, so the failed save left no partial file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()),
            1);
}

TEST_F(ScoreFileTest, ClearScoresLeavesDifficultyAndFileName) {
  SetWorkedExample();
  // Differs from the name set at start-up, so a clear that reset the file name would be noticed.
  GameState.ScoreFileName = "OTHER.SCO";
  ClearScores();
  ExpectEmptyTable();
  EXPECT_EQ(GameState.Difficulty, 3);
  EXPECT_EQ(GameState.ScoreFileName, "OTHER.SCO");
}

// The seed corpus: every file loads as expected, and the files the game wrote come out byte for byte.
TEST_F(ScoreFileTest, CorpusFiles) {
  struct CorpusCase {
    const char* file;
    int entryCount;
    int difficulty;
    // Compared with the first entry's name, and empty where the file loads as an empty table.
    const char* firstName;
    // True for files that must come out unchanged when saved again. The others load correctly but
    // are written back in the game's own form, so their bytes may differ.
    bool writtenByGame;
  };
  const CorpusCase cases[] = {
      {"empty.sco", 0, 0, "", true},
      {"worked_example.sco", 2, 3, "Ace", true},
      {"full_table.sco", 22, 5, "Ace", true},
      {"packed_with_gaps.sco", 3, 1, "First", false},
      {"blanks_and_bare_texts.sco", 2, 3, "Ace", false},
      {"lf_lines.sco", 2, 3, "Ace", false},
      {"one_line.sco", 2, 3, "Ace", false},
      {"missing_last_line.sco", 0, 3, "", false},
      {"missing_last_field.sco", 0, 3, "", false},
      {"end_marker_early.sco", 0, 3, "", false},
      {"end_marker_after.sco", 2, 3, "Ace", false},
      {"extra_lines.sco", 2, 3, "Ace", false},
      {"quoted_numbers.sco", 1, 3, "Ace", false},
      {"wide_numbers.sco", 2, 9, "Big", false},
      {"header_only.sco", 0, 6, "", false},
  };
  // Built from the source directory because the current directory is the temporary one.
  const std::filesystem::path corpus = std::filesystem::path(KORVEL_SOURCE_DIR) / "tests/scores/corpus";
  int files = 0;
  // Adds 1 for a regular file and 0 for anything else. A file added to the corpus without a case
  // fails the count below.
  for (const auto& item : std::filesystem::directory_iterator(corpus)) files += item.is_regular_file();
  EXPECT_EQ(files, static_cast<int>(std::size(cases))) << "every corpus file has its case here";
  for (const CorpusCase& c : cases) {
    SCOPED_TRACE(c.file);
    ResetScoresState();
    GameState.ScoreFileName = (corpus / c.file).string();
    LoadScores();
    EXPECT_EQ(ScoreTable.EntryCount, c.entryCount);
    EXPECT_EQ(GameState.Difficulty, c.difficulty);
    EXPECT_EQ(ScoreTable.Entries[0].Name, c.firstName);
    if (c.writtenByGame) {
      // Renamed before saving, otherwise the save would write over the corpus file.
      GameState.ScoreFileName = "RESAVED.SCO";
      ASSERT_TRUE(SaveScores());
      EXPECT_EQ(ReadBytes("RESAVED.SCO"), ReadBytes((corpus / c.file).string()));
    }
  }
}

}  // namespace
