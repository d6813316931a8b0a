// korvel-headless given score files that are not what they should be: a directory, a file it may
// not read, an empty file, megabytes of junk, lines of 100,000 characters. Each loads as an empty
// table or as what it validly holds, F8 and F9 treat it the same way, a save that fails says so on
// row 23 of the panel, and the game goes on to its normal end without losing a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "reliability/game_directory.h"
#include "reliability/score_bytes.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int LongLine = 100000;

// What a score file name may stand for.
enum class Kind {
  Directory,
  Unreadable,
  Empty,
  OneHugeField,
  JunkLines,
  LongHeaderNumber,
  LongName,
  LongBlanks
};

// Lines of letters, digits, blanks and commas; no quotes, so no field runs over a line end.
std::string JunkLines(std::size_t size) {
  static const char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789-  ,,,";
  std::mt19937 random(8);
  std::uniform_int_distribution<int> pick(0, sizeof alphabet - 2), length(0, 200);
  std::string bytes;
  bytes.reserve(size + 256);
  while (bytes.size() < size) {
    for (int n = length(random); n > 0; --n) bytes += alphabet[pick(random)];
    bytes += "\r\n";
  }
  return bytes;
}

std::string Contents(Kind kind) {
  switch (kind) {
    case Kind::Unreadable:
      return WorkedExample();
    case Kind::OneHugeField:
      return std::string(8 << 20, 'A');
    case Kind::JunkLines:
      return JunkLines(8 << 20);
    case Kind::LongHeaderNumber:
      return WorkedExample("2," + std::string(LongLine, '9'));
    case Kind::LongName:
      return WorkedExample("2,3", std::string(LongLine, 'N'));
    case Kind::LongBlanks:
      // Blanks before a field, and a junk line after the 49 that nothing reads.
      return WorkedExample("2," + std::string(LongLine, ' ') + "3") + std::string(LongLine, 'x') + "\r\n";
    default:
      return "";
  }
}

struct KindCase {
  const char* Name;
  Kind What;
  int Entries;     // recorded games it loads as; -1 when only the junk knows
  int Difficulty;  // the difficulty it sets; -1 keeps the one before, -2 when only the junk knows
  // The file after the game has saved to it with that difficulty: "" when the save must fail and
  // leave the file alone, "whole" when any whole score file will do.
  std::string (*Saved)(const std::string& before, int difficulty);
  bool Kept = false;  // not a score file: its bytes go to NAME.bak before the first save replaces it
};

// Test names and messages show the case by its name.
void PrintTo(const KindCase& c, std::ostream* out) { *out << c.Name; }

std::string SaveFails(const std::string&, int) { return ""; }
std::string AnyWholeFile(const std::string&, int) { return "whole"; }
std::string EmptyTableAt(const std::string&, int difficulty) { return EmptyTable(difficulty); }
// A name is read as far as a name can be used.
std::string LongNameCut(const std::string&, int) { return WorkedExample("2,3", std::string(64, 'N')); }
std::string TidyExample(const std::string&, int difficulty) {
  return WorkedExample("2," + std::to_string(difficulty));
}

const KindCase Kinds[] = {
    {"Directory", Kind::Directory, 0, -1, SaveFails},
    {"Unreadable", Kind::Unreadable, 0, -1, SaveFails},
    {"Empty", Kind::Empty, 0, -1, EmptyTableAt},
    {"EightMegabytesWithoutASeparator", Kind::OneHugeField, 0, -1, EmptyTableAt, true},
    {"EightMegabytesOfJunkLines", Kind::JunkLines, -1, -2, AnyWholeFile},
    {"DifficultyOf100000Digits", Kind::LongHeaderNumber, 2, 9, TidyExample},
    {"NameOf100000Characters", Kind::LongName, 2, 3, LongNameCut},
    {"BlanksAndJunkLinesOf100000Characters", Kind::LongBlanks, 2, 3, TidyExample},
};

class BadInputTest : public ::testing::TestWithParam<KindCase>, public GameDirectory {
 protected:
  // Makes NAME in the program's directory a file of the case's kind.
  void Make(const std::string& name) {
    const fs::path path = Game / name;
    if (GetParam().What == Kind::Directory) {
      fs::create_directory(path);
      PutFile(path / "keep.txt", "kept");
      return;
    }
    PutFile(path, Contents(GetParam().What));
    if (GetParam().What == Kind::Unreadable) {
      fs::permissions(path, fs::perms::none);
      // Root reads whatever it likes: the file stays root's, and the game runs as nobody.
      unreadable_ = name;
    }
  }

  // The bytes of a file of the program's directory; "(directory)" for one that still is one.
  std::string Bytes(const std::string& name) const {
    if (fs::is_directory(Game / name))
      return FileBytes(Game / name / "keep.txt") == "kept" ? "(directory)" : "(emptied directory)";
    return FileBytes(Game / name);
  }

  ProgramRun Run(const std::string& script) { return RunGame(script, !unreadable_.empty(), unreadable_); }

  // A run that ended as a player's game ends: after the farewell, in text mode; with status 1 when
  // the scores could not be saved at the end.
  void ExpectNormalEnd(const ProgramRun& run, bool savedAtEnd) const {
    ASSERT_FALSE(run.Hung) << run.Output;
    EXPECT_EQ(run.ExitStatus, savedAtEnd ? 0 : 1) << run.Output;
    if (!savedAtEnd) {
      EXPECT_NE(run.Output.find("the scores were not saved to "), std::string::npos) << run.Output;
    }
    EXPECT_EQ(State("end.json")["Screen"]["Mode"], "text");
  }

  // The table and difficulty a state file holds against what the case expects.
  void ExpectLoaded(const json& state, int difficultyBefore) const {
    const KindCase& c = GetParam();
    if (c.Entries >= 0) {
      EXPECT_EQ(state["ScoreTable"]["EntryCount"], c.Entries);
    }
    if (c.Difficulty != -2) {
      EXPECT_EQ(state["GameState"]["Difficulty"], c.Difficulty == -1 ? difficultyBefore : c.Difficulty);
    }
  }

  // The file after the game's last save, and the panel's word on that save.
  void ExpectSaved(const std::string& name, const std::string& before, int difficulty) const {
    const std::string expected = GetParam().Saved(before, difficulty);
    const std::string after = Bytes(name);
    if (expected.empty()) {
      EXPECT_EQ(ShotText("left.png", 23, 60, 21), "Scores were not saved");
      EXPECT_EQ(after, before) << "a file the game could not use is left as it was";
      if (GetParam().What == Kind::Unreadable) {
        EXPECT_EQ(fs::status(Game / name).permissions(), fs::perms::none);
      }
      return;
    }
    if (GetParam().Kept) {
      EXPECT_EQ(ShotText("left.png", 23, 60, 21), "Kept old file as .bak");
      EXPECT_TRUE(Bytes(name + ".bak") == before) << "the old bytes are kept whole";
    } else {
      EXPECT_FALSE(fs::exists(Outputs / "left.png")) << "the save worked, so nothing waits for a key";
    }
    if (expected == "whole") {
      EXPECT_TRUE(IsWholeScoreFile(after));
    } else {
      EXPECT_EQ(after.size(), expected.size());
      EXPECT_TRUE(after == expected);
    }
  }

  void ExpectNothingElseIn(std::vector<std::string> names, const std::string& saved = {}) const {
    if (GetParam().Kept && !saved.empty()) names.push_back(saved + ".bak");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(GameFiles(), names) << "no temporary file is left behind";
  }

  bool SavedAtEnd() const { return GetParam().Saved != SaveFails; }

  std::string unreadable_;
};

#define SKIP_WHEN_NOBODY_IS_MISSING()                                         \
  if (CouldNotDropPrivileges())                                               \
    GTEST_SKIP() << "running as root, and the programs cannot run as nobody " \
                    "here, so no file can be kept from the game";

TEST_P(BadInputTest, AsTheScoreFileAtStartUp) {
  Make("KORVEL.SCO");
  const std::string before = Bytes("KORVEL.SCO");
  const ProgramRun run = Run(TitlePages + ("state:" + Out("start.json")) + " F4 shot:" + Out("list.png") +
                             " x F3 y n shot:" + Out("left.png") + " Esc");
  SKIP_WHEN_NOBODY_IS_MISSING();
  ExpectNormalEnd(run, SavedAtEnd());
  const json start = State("start.json");
  ExpectLoaded(start, 0);
  if (GetParam().What == Kind::LongName) {
    EXPECT_EQ(start["ScoreTable"]["Entries"][0]["name"].get<std::string>(), std::string(64, 'N'));
    EXPECT_EQ(ShotText("list.png", 2, 11, 20), std::string(17, 'N') + "  3") << "cut to its column";
  }
  if (GetParam().Entries == 2) {
    EXPECT_EQ(ShotText("list.png", 3, 11, 8), "Blue Jay");
  }

  ExpectSaved("KORVEL.SCO", before, start["GameState"]["Difficulty"]);
  ExpectNothingElseIn({"KORVEL.SCO"}, "KORVEL.SCO");
  if (GetParam().What == Kind::JunkLines) {
    // What the junk held went to disk as a proper file, which loads as the same table.
    const ProgramRun again = Run(TitlePages + ("state:" + Out("again.json")));
    EXPECT_EQ(again.ExitStatus, 3) << again.Output;
    EXPECT_EQ(State("again.json")["ScoreTable"], start["ScoreTable"]);
    EXPECT_EQ(State("again.json")["GameState"]["Difficulty"], start["GameState"]["Difficulty"]);
  }
}

TEST_P(BadInputTest, SwitchedToWithF8) {
  PutFile(Game / "KORVEL.SCO", WorkedExample());
  Make("BAD");
  const std::string before = Bytes("BAD");
  const bool loads = GetParam().Entries != 0;
  // A table that loads keeps the score screen up; an empty one closes it and a new game begins.
  const ProgramRun run =
      Run(TitlePages + std::string("F4 F8 \"BAD\" Enter state:") + Out("switched.json") +
          (loads ? " shot:" + Out("list.png") + " x" : "") + " F3 y n shot:" + Out("left.png") + " Esc");
  SKIP_WHEN_NOBODY_IS_MISSING();
  ExpectNormalEnd(run, SavedAtEnd());
  const json switched = State("switched.json");
  EXPECT_EQ(switched["GameState"]["ScoreFileName"], "BAD");
  ExpectLoaded(switched, 3);
  if (loads) {
    EXPECT_EQ(ShotText("list.png", 1, 60, 9), "The first") << "the summary is drawn again";
  }

  EXPECT_EQ(Bytes("KORVEL.SCO"), WorkedExample()) << "F8 saved the present file before switching";
  ExpectSaved("BAD", before, switched["GameState"]["Difficulty"]);
  ExpectNothingElseIn({"BAD", "KORVEL.SCO"}, "BAD");
}

TEST_P(BadInputTest, MergedWithF9) {
  PutFile(Game / "KORVEL.SCO", WorkedExample());
  Make("BAD");
  const std::string before = Bytes("BAD");
  const ProgramRun run = Run(TitlePages + std::string("F4 F9 \"BAD\" Enter state:") + Out("merged.json") +
                             " shot:" + Out("merged.png") + " x F3 y n shot:" + Out("left.png") + " x");
  SKIP_WHEN_NOBODY_IS_MISSING();
  ExpectNormalEnd(run, true);
  const json merged = State("merged.json");
  EXPECT_EQ(merged["GameState"]["ScoreFileName"], "KORVEL.SCO");
  EXPECT_EQ(merged["GameState"]["Difficulty"], 3) << "a merge takes no difficulty";
  const json& table = merged["ScoreTable"];
  const std::string first = table["Entries"][0]["name"];
  EXPECT_EQ(ShotText("merged.png", 2, 11, 17), (first + std::string(17, ' ')).substr(0, 17))
      << "the list is shown again";
  switch (GetParam().Entries) {
    case 0:
      EXPECT_EQ(table["EntryCount"], 2) << "nothing was merged";
      EXPECT_EQ(table["Wins"][3], 1);
      break;
    case 2:
      // Its two games go after the equal ones already there; its counters add up.
      EXPECT_EQ(table["EntryCount"], 4);
      EXPECT_EQ(table["Entries"][2]["name"], "Blue Jay");
      EXPECT_EQ(table["Entries"][3]["name"], "Blue Jay");
      EXPECT_EQ(table["Wins"][3], 2);
      EXPECT_EQ(table["Losses"][2], 2);
      break;
    default:
      EXPECT_GE(table["EntryCount"], 2);
      break;
  }
  EXPECT_EQ(Bytes("BAD"), before) << "merging only reads";
  // Leaving saves the merged table whole.
  EXPECT_FALSE(fs::exists(Outputs / "left.png"));
  EXPECT_TRUE(IsWholeScoreFile(Bytes("KORVEL.SCO")));
  if (GetParam().What == Kind::Directory || GetParam().What == Kind::Unreadable) {
    ExpectNothingElseIn({"BAD", "KORVEL.SCO"});
    return;
  }
  // A file that opens is merged from, and the table from before the merge is kept beside the score file.
  EXPECT_EQ(Bytes("KORVEL.SCO.bak"), WorkedExample());
  ExpectNothingElseIn({"BAD", "KORVEL.SCO", "KORVEL.SCO.bak"});
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadInputTest, ::testing::ValuesIn(Kinds),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return info.param.Name; });

}  // namespace
