// korvel-headless --replay as a program: a finished game kept and watched again gives its pictures
// key for key and its last picture, and writes nothing; the folder keeps fifty games; records and
// scripts that cannot be played are refused.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "game/record_format.h"
#include "support/headless_run.h"
#include "support/planned_game.h"
#include "support/shot_pixels.h"

namespace fs = std::filesystem;

namespace {

// The game's keys after the title pages: two moves, a death mark, a move, and F3's quit.
const std::string GameKeys = "Right shot:g1.png Down shot:g2.png F6 shot:g3.png Right shot:g4.png F3 y";

class Replays : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/korvel-replays-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    Dir_ = pattern;
    fs::create_directory(Dir_ / "game");
    fs::create_directory(Dir_ / "later");
  }
  void TearDown() override { fs::remove_all(Dir_); }

  // Runs korvel-headless in the test directory; returns its exit status, with stderr in Errors_.
  int Run(const std::string& arguments) {
    const std::string command = "cd '" + Dir_.string() + "' && " + KORVEL_HEADLESS_PATH + " " + arguments +
                                " 2>errors.txt >output.txt";
    const int status = std::system(command.c_str());
    Errors_ = ReadWholeFile(Dir_ / "errors.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Every file under the game's folder with its bytes, the kept records and the lock file among them.
  std::map<std::string, std::string> GameFolder() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(Dir_ / "game")) {
      const std::string name = fs::relative(entry.path(), Dir_ / "game").string();
      files[name] = entry.is_regular_file() ? ReadWholeFile(entry.path()) : "(folder)";
    }
    return files;
  }

  nlohmann::json Json(const std::string& name) const {
    return nlohmann::json::parse(ReadWholeFile(Dir_ / name));
  }
  std::string Shot(const std::string& name) const { return (Dir_ / name).string(); }

  fs::path Dir_;
  std::string Errors_;
};

TEST_F(Replays, AReplayShowsTheGameKeyForKeyThenItsLastPictureAndWritesNothing) {
  ASSERT_EQ(Run("--dir game --keys '" + TitleKeys + GameKeys + " shot:gend.png state:gend.json n'"), 0)
      << Errors_;
  ASSERT_TRUE(fs::exists(Dir_ / "game/KORVEL.REPLAYS/000001.REC"));
  const auto before = GameFolder();

  ASSERT_EQ(Run("--dir game --replay last --keys 'at:1 shot:r1.png at:2 shot:r2.png at:3 shot:r3.png "
                "at:4 shot:r4.png at:6 state:r6.json' --end-shot rend.png --end-state rend.json"),
            0)
      << Errors_;
  EXPECT_EQ(GameFolder(), before) << "a replay writes nothing in the folder";
  for (const char* n : {"1", "2", "3", "4"}) {
    const auto played = ReadShot(Shot(std::string("g") + n + ".png"));
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(ReadShot(Shot(std::string("r") + n + ".png")), played) << "the picture after key " << n;
  }
  // The last picture is the game's when F3's quit ended it: the board and panel as then, the rows the
  // "Play again?" question takes after the game left out.
  const auto ended = ReadShot(Shot("gend.png"));
  const auto replayed = ReadShot(Shot("rend.png"));
  ASSERT_EQ(replayed.size(), ended.size());
  for (int y = 0; y < 22 * 14; ++y) ASSERT_EQ(replayed[y], ended[y]) << "row of pixels " << y;
  const nlohmann::json game = Json("gend.json"), watched = Json("rend.json");
  EXPECT_EQ(watched["Maze"], game["Maze"]);
  for (const char* name : {"Score", "Lives", "CursorRow", "CursorColumn", "CurrentLayer", "Difficulty"})
    EXPECT_EQ(watched["GameState"][name], game["GameState"][name]) << name;
  EXPECT_EQ(Json("r6.json"), watched) << "at: the key count is the end";

  // The file itself, named from the caller's folder, plays the same.
  ASSERT_EQ(Run("--dir game --replay game/KORVEL.REPLAYS/000001.REC --end-shot again.png"), 0) << Errors_;
  EXPECT_EQ(ReadShot(Shot("again.png")), replayed);
  EXPECT_EQ(GameFolder(), before);
}

TEST_F(Replays, AWonGameIsReplayedWithItsTunesAndItsScore) {
  const PlannedGame won = PlanWonGame();
  const std::string clock = " --clock " + std::to_string(won.Clock);
  ASSERT_EQ(Run("--dir game" + clock + " --sound-log game.log --keys '" + TitleKeys + won.Keys +
                " state:won.json \"Ann\" Enter n Space'"),
            0)
      << Errors_;
  ASSERT_EQ(Run("--dir game --replay last --sound-log replay.log --end-state end.json"), 0) << Errors_;
  // The tunes of the game are all in its turns: the replay plays them again, each with its notes.
  const auto tunes = [](const std::string& log) {
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
      // "play fg|bg T "TEXT"": the time is the run's, which began earlier in the game than in its replay.
      if (line.rfind("play ", 0) == 0) line = line.substr(0, 8) + line.substr(line.find('"'));
      lines.push_back(line);
    }
    return lines;
  };
  const auto played = tunes(ReadWholeFile(Dir_ / "game.log"));
  ASSERT_FALSE(played.empty());
  EXPECT_EQ(tunes(ReadWholeFile(Dir_ / "replay.log")), played);
  const nlohmann::json game = Json("won.json"), watched = Json("end.json");
  EXPECT_EQ(watched["Maze"], game["Maze"]);
  EXPECT_EQ(watched["GameState"]["Score"], game["GameState"]["Score"]);
  EXPECT_EQ(watched["GameState"]["LastGameWon"], game["GameState"]["LastGameWon"]);
}

TEST_F(Replays, KeysComeAtTheirRecordedTimesHoweverLongThePlayerThought) {
  // A minute's thought, longer than a script may leave the program waiting.
  ASSERT_EQ(Run("--dir game --keys '" + TitleKeys + "Right wait:61000 Down wait:700 F3 y n'"), 0) << Errors_;
  const std::string bytes = ReadWholeFile(Dir_ / "game/KORVEL.REPLAYS/000001.REC");
  const GameRecord record = DecodeRecord(RecordBytes(bytes.begin(), bytes.end())).Record;
  ASSERT_EQ(RecordedKeyCount(record), 4u);
  ASSERT_EQ(Run("--dir game --replay last --wav replay.wav --keys 'at:1 state:one.json at:2 state:two.json'"),
            0)
      << Errors_;
  EXPECT_EQ(Json("one.json")["GameState"]["CursorColumn"], 1);
  EXPECT_EQ(Json("two.json")["GameState"]["CursorRow"], 1);
  // The speaker's timeline runs to the end of the replay: the last key came after 61.7 s, as it did.
  const double seconds = (static_cast<double>(fs::file_size(Dir_ / "replay.wav")) - 44) / (44100 * 2);
  EXPECT_GE(seconds, 61.7);
  EXPECT_LT(seconds, 63.0);
}

TEST_F(Replays, TheRecordOfAGameThatGoesOnPlaysUpToItsLastTurn) {
  // The script runs out mid-game: the record file holds the game so far, and nothing is kept yet.
  ASSERT_EQ(Run("--dir game --keys '" + TitleKeys + "Right Down F6' --end-shot left.png"), 3) << Errors_;
  ASSERT_FALSE(fs::exists(Dir_ / "game/KORVEL.REPLAYS"));
  const auto before = GameFolder();
  ASSERT_EQ(Run("--dir game --replay game/KORVEL.REC --end-shot watched.png"), 0) << Errors_;
  EXPECT_EQ(ReadShot(Shot("watched.png")), ReadShot(Shot("left.png")));
  EXPECT_EQ(GameFolder(), before) << "watching it takes nothing from the game that goes on";
}

TEST_F(Replays, AReplayThatGoesOtherwiseThanItsRecordSaysSo) {
  ASSERT_EQ(Run("--dir game --keys '" + TitleKeys + "Right Down F6 Right F3 y n'"), 0) << Errors_;
  ASSERT_EQ(Run("--dir game --replay last"), 0) << Errors_;
  EXPECT_EQ(Errors_, "") << "a record of this version plays as it went";
  // A later game of a run that begins on Enter plays as it went too, wherever the last game left the
  // cursor keys.
  ASSERT_EQ(Run("--dir later --keys '" + TitleKeys + "Right Down F3 y y Enter Right F3 y n'"), 0) << Errors_;
  ASSERT_EQ(Run("--dir later --replay last"), 0) << Errors_;
  EXPECT_EQ(Errors_, "");
  // The record says the game stood otherwise after its second turn, as another version's might.
  const std::string bytes = ReadWholeFile(Dir_ / "game/KORVEL.REPLAYS/000001.REC");
  GameRecord record = DecodeRecord(RecordBytes(bytes.begin(), bytes.end())).Record;
  ASSERT_GE(record.Turns.size(), 3u);
  record.Turns[1].Digest ^= 1;
  const RecordBytes changed = EncodeRecord(record);
  std::ofstream(Dir_ / "other.REC", std::ios::binary)
      .write(reinterpret_cast<const char*>(changed.data()), static_cast<std::streamsize>(changed.size()));
  ASSERT_EQ(Run("--dir game --replay other.REC --end-shot other.png"), 0) << Errors_;
  EXPECT_EQ(Errors_,
            "korvel-headless: from its turn 2 on, this record's game goes otherwise here than it went in "
            "version " +
                record.Version + "\n");
  EXPECT_TRUE(fs::exists(Dir_ / "other.png")) << "it is played to its end all the same";
}

TEST_F(Replays, TheFolderKeepsTheLastFiftyGames) {
  const auto keyCount = [&](const std::string& name) {
    const std::string bytes = ReadWholeFile(Dir_ / "game/KORVEL.REPLAYS" / name);
    return RecordedKeyCount(DecodeRecord(RecordBytes(bytes.begin(), bytes.end())).Record);
  };
  // The first game is told apart by its one move more.
  std::string keys = TitleKeys + "Down F3 y y ";
  for (int game = 2; game <= 50; ++game) keys += "F3 y y ";
  ASSERT_EQ(Run("--dir game --keys '" + keys + "F3 n'"), 3) << Errors_;
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(Dir_ / "game/KORVEL.REPLAYS")) ++files;
  EXPECT_EQ(files, 50u);
  EXPECT_EQ(keyCount("000001.REC"), 3u);
  EXPECT_EQ(keyCount("000050.REC"), 2u);

  ASSERT_EQ(Run("--dir game --keys '" + TitleKeys + "F3 y n'"), 0) << Errors_;
  files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(Dir_ / "game/KORVEL.REPLAYS")) ++files;
  EXPECT_EQ(files, 50u) << "the 51st game drops the oldest";
  EXPECT_FALSE(fs::exists(Dir_ / "game/KORVEL.REPLAYS/000001.REC"));
  EXPECT_EQ(keyCount("000002.REC"), 2u);
  EXPECT_TRUE(fs::exists(Dir_ / "game/KORVEL.REPLAYS/000051.REC"));
}

TEST_F(Replays, RecordsAndScriptsThatCannotBePlayedAreRefused) {
  ASSERT_EQ(Run("--dir game --keys '" + TitleKeys + "Right F3 y n'"), 0) << Errors_;
  fs::create_directory(Dir_ / "empty");
  std::ofstream(Dir_ / "nothing.REC").close();
  std::ofstream(Dir_ / "junk.REC") << "KORVEL.SCO is not this";
  const struct {
    std::string Arguments, Said;
  } cases[] = {
      {"--dir game --replay missing.REC", "cannot read the record"},
      {"--dir game --replay nothing.REC", "holds no game's record"},
      {"--dir game --replay junk.REC", "is not a game's record, or a damaged one"},
      {"--dir game --replay game", "not a plain file"},
      {"--dir empty --replay last", "no finished game is kept in"},
      {"--dir game --replay last --keys 'at:4 shot:x.png'", "the record has 3 keys, so no 'at:4'"},
      {"--dir game --replay last --keys 'shot:x.png'", "placed by an at:N before it: 'shot:x.png'"},
      {"--dir game --replay last --keys 'at:2 shot:x.png at:1 shot:y.png'", "goes forward"},
      {"--dir game --replay last --keys 'at:1 Enter'", "only at:, shot: and state:"},
      {"--dir game --replay last --keys 'at:1 wait:10'", "only at:, shot: and state:"},
      {"--dir game --replay last --keys 'at:x'", "at needs a whole number of keys: 'at:x'"},
      {"--dir game --keys 'at:1 shot:x.png'", "in a replay (--replay) only"},
  };
  const auto before = GameFolder();
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.Arguments + " --end-state s.json --end-shot s.png"), 2) << c.Arguments;
    EXPECT_NE(Errors_.find(c.Said), std::string::npos) << c.Arguments << " said: " << Errors_;
    EXPECT_FALSE(fs::exists(Dir_ / "s.json") || fs::exists(Dir_ / "s.png")) << c.Arguments;
  }
  EXPECT_EQ(GameFolder(), before);
}

}  // namespace
