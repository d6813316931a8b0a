// The folder of kept records: each game a file of its own, the newest last, fifty at most, and
// nothing read that is not a record's size or not a plain file.
#include "platform/replay_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// Reads in binary so that zero bytes and line ends come back as stored. A file that cannot be
// opened gives an empty string, so comparing with non-empty content also proves the file is there.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReplayFolderTest : public ::testing::Test {
 protected:
  // The tests name the folder by a relative path, so each one moves into a new empty directory;
  // numbering can then start at 000001.
  void SetUp() override {
    saved_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "korvel-replays-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so the string itself becomes the directory's name.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::current_path(dir_);
  }
  void TearDown() override {
    // Step out first: the process must not be left standing in a directory that is about to be
    // removed.
    fs::current_path(saved_);
    fs::remove_all(dir_);
  }
  fs::path saved_, dir_;
};

TEST_F(ReplayFolderTest, EachGameIsAFileAndTheNewestIsLast) {
  EXPECT_TRUE(KeptReplays().empty());
  EXPECT_EQ(LastReplay(), "");
  ASSERT_TRUE(KeepReplay("first"));
  // The length is given because a plain literal would end at the zero byte, after three of the six
  // bytes.
  ASSERT_TRUE(KeepReplay(std::string("sec\0nd", 6)));
  EXPECT_EQ(KeptReplays(),
            (std::vector<std::string>{"KORVEL.REPLAYS/000001.REC", "KORVEL.REPLAYS/000002.REC"}));
  EXPECT_EQ(LastReplay(), "KORVEL.REPLAYS/000002.REC");
  EXPECT_EQ(Bytes("KORVEL.REPLAYS/000001.REC"), "first");
  EXPECT_EQ(Bytes("KORVEL.REPLAYS/000002.REC"), std::string("sec\0nd", 6));
  std::string read, error;
  ASSERT_TRUE(ReadReplayFile(LastReplay(), read, error)) << error;
  EXPECT_EQ(read, std::string("sec\0nd", 6));
  // No temporary file stays beside them.
  int files = 0;
  // The iterator also lists names that start with a dot, so a hidden temporary would raise the
  // count.
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator("KORVEL.REPLAYS")) ++files;
  EXPECT_EQ(files, 2);
}

TEST_F(ReplayFolderTest, TheFiftyFirstGameDropsTheOldest) {
  // One game more than is kept: 51 are saved, 000001 goes, and 000002 to 000051 remain.
  for (int game = 1; game <= KeptReplayCount + 1; ++game)
    ASSERT_TRUE(KeepReplay("game " + std::to_string(game)));
  const std::vector<std::string> kept = KeptReplays();
  ASSERT_EQ(kept.size(), static_cast<std::size_t>(KeptReplayCount));
  EXPECT_EQ(kept.front(), "KORVEL.REPLAYS/000002.REC");
  EXPECT_EQ(Bytes(kept.front()), "game 2");
  EXPECT_EQ(Bytes(kept.back()), "game 51");
  EXPECT_FALSE(fs::exists("KORVEL.REPLAYS/000001.REC"));
  // Numbers go on growing; a removed one is never given again.
  ASSERT_TRUE(KeepReplay("game 52"));
  EXPECT_EQ(LastReplay(), "KORVEL.REPLAYS/000052.REC");
  EXPECT_EQ(KeptReplays().size(), static_cast<std::size_t>(KeptReplayCount));
}

TEST_F(ReplayFolderTest, OtherFilesInTheFolderAreLeftAloneAndAKillsLeftoverGoes) {
  fs::create_directory("KORVEL.REPLAYS");
  std::ofstream("KORVEL.REPLAYS/notes.txt") << "mine";
  // Two digits instead of six: the file is neither listed nor removed, and the next record is
  // still numbered 000001.
  std::ofstream("KORVEL.REPLAYS/12.REC") << "too short a name";
  std::ofstream("KORVEL.REPLAYS/.000007.REC.new") << "cut short";
  ASSERT_TRUE(KeepReplay("kept"));
  EXPECT_EQ(KeptReplays(), std::vector<std::string>{"KORVEL.REPLAYS/000001.REC"});
  EXPECT_TRUE(fs::exists("KORVEL.REPLAYS/notes.txt"));
  EXPECT_TRUE(fs::exists("KORVEL.REPLAYS/12.REC"));
  EXPECT_FALSE(fs::exists("KORVEL.REPLAYS/.000007.REC.new"));
}

TEST_F(ReplayFolderTest, ALinkInThePlaceOfTheFolderIsNeverWrittenThrough) {
  fs::create_directory("elsewhere");
  fs::create_directory_symlink("elsewhere", "KORVEL.REPLAYS");
  // The link leads to a real directory, so a save that merely followed the path would succeed and
  // leave a file in it.
  EXPECT_FALSE(KeepReplay("kept"));
  EXPECT_TRUE(fs::is_empty("elsewhere"));
  EXPECT_TRUE(KeptReplays().empty());
}

TEST_F(ReplayFolderTest, FilesThatAreNoRecordsAreNotRead) {
  fs::create_directory("folder");
  // One byte over the limit, the smallest size that has to be refused for its length.
  std::ofstream("big.REC") << std::string(LargestReplayBytes + 1, 'x');
  struct Case {
    std::string Path;
    std::string Error;
  };
  const Case cases[] = {
      {"missing.REC", "No such file or directory"},
      {"folder", "not a plain file"},
      {"big.REC", "too large for a game's record"},
  };
  for (const Case& one : cases) {
    // Filled beforehand, so the emptiness check below shows that a failed read clears the caller's
    // bytes.
    std::string bytes = "left", error;
    EXPECT_FALSE(ReadReplayFile(one.Path, bytes, error)) << one.Path;
    EXPECT_EQ(error, one.Error) << one.Path;
    EXPECT_TRUE(bytes.empty()) << one.Path;
  }
}

}  // namespace
