// The data home's folder for a game the menu starts, and the one move of the home folder's score file
// into it: where the folder is, a move that waits while a game holds either folder, and a folder that
// cannot be made.
#include "platform/data_home.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/headless_run.h"

namespace {

namespace fs = std::filesystem;

class DataHomeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "korvel-data-home-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    home_ = pattern;
    started_ = fs::current_path();
    Keep("HOME", savedHome_);
    Keep("XDG_DATA_HOME", savedData_);
    ::setenv("HOME", home_.c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
  }
  void TearDown() override {
    fs::current_path(started_);
    Restore("HOME", savedHome_);
    Restore("XDG_DATA_HOME", savedData_);
    fs::remove_all(home_);
  }
  static void Keep(const char* name, std::optional<std::string>& saved) {
    if (const char* value = std::getenv(name)) saved = value;
  }
  static void Restore(const char* name, const std::optional<std::string>& saved) {
    if (saved) {
      ::setenv(name, saved->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  void Write(const fs::path& file, const std::string& text) const {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  fs::path home_, started_;
  std::optional<std::string> savedHome_, savedData_;
};

TEST_F(DataHomeTest, TheFolderIsTheDataHomesOrTheHomesLocalShare) {
  const struct {
    const char* Set;  // XDG_DATA_HOME, nullptr for unset
    std::string Folder;
  } cases[] = {
      {nullptr, ".local/share/korvel"},
      {"", ".local/share/korvel"},
      {"relative/data", ".local/share/korvel"},  // not absolute: not a data home
      {"ABSOLUTE", "data/korvel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Set == nullptr ? "unset" : c.Set);
    fs::current_path(started_);
    const std::string absolute = (home_ / "data").string();
    if (c.Set == nullptr) {
      ::unsetenv("XDG_DATA_HOME");
    } else {
      ::setenv("XDG_DATA_HOME", std::string(c.Set) == "ABSOLUTE" ? absolute.c_str() : c.Set, 1);
    }
    const DataHomeEntry entry = EnterDataHome();
    EXPECT_TRUE(entry.Entered);
    EXPECT_EQ(entry.Folder, (home_ / c.Folder).string());
    EXPECT_EQ(fs::current_path(), home_ / c.Folder);
    EXPECT_EQ(entry.Problem, "");
    EXPECT_EQ(DataHomeLines(entry), "");
  }
  EXPECT_FALSE(fs::exists(started_ / "relative")) << "a relative data home was made where the test ran";
}

// While a game holds the home folder or the data home, the earlier score file stays where it is; once
// neither is held it moves, with its backup, and never over a file already there.
TEST_F(DataHomeTest, TheEarlierScoreFileMovesOnceWhenNoGameHoldsEitherFolder) {
  const fs::path folder = home_ / ".local/share/korvel";
  Write(home_ / "KORVEL.SCO", "earlier\r\n");
  Write(home_ / "KORVEL.SCO.bak", "backup\r\n");
  for (const fs::path& lock : {home_ / "KORVEL.SCO.lock", folder / "KORVEL.SCO.lock"}) {
    SCOPED_TRACE(lock.string());
    Write(lock, "");
    const int other = ::open(lock.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    const DataHomeEntry held = EnterDataHome();
    ::close(other);
    EXPECT_TRUE(held.Entered);
    EXPECT_EQ(held.Moved, "");
    EXPECT_EQ(DataHomeLines(held), "korvel: " + (home_ / "KORVEL.SCO").string() +
                                       " stays where it is while another game is running\n");
    EXPECT_EQ(ReadWholeFile(home_ / "KORVEL.SCO"), "earlier\r\n");
    EXPECT_FALSE(fs::exists(folder / "KORVEL.SCO"));
    EXPECT_EQ(ScoresMovedNote(), "");
  }

  const DataHomeEntry moved = EnterDataHome();
  EXPECT_EQ(DataHomeLines(moved), "korvel: moved the scores from " + (home_ / "KORVEL.SCO").string() +
                                      " to " + folder.string() + "\n");
  EXPECT_EQ(ReadWholeFile(folder / "KORVEL.SCO"), "earlier\r\n");
  EXPECT_EQ(ReadWholeFile(folder / "KORVEL.SCO.bak"), "backup\r\n");
  EXPECT_FALSE(fs::exists(home_ / "KORVEL.SCO"));
  EXPECT_FALSE(fs::exists(home_ / "KORVEL.SCO.bak"));
  EXPECT_EQ(ScoresMovedNote(), "Your scores moved from ~/KORVEL.SCO to ~/.local/share/korvel.");

  // A newer one in the home folder (a game started from a terminal there) is never moved over it.
  Write(home_ / "KORVEL.SCO", "newer\r\n");
  const DataHomeEntry again = EnterDataHome();
  EXPECT_EQ(DataHomeLines(again), "");
  EXPECT_EQ(ReadWholeFile(home_ / "KORVEL.SCO"), "newer\r\n");
  EXPECT_EQ(ReadWholeFile(folder / "KORVEL.SCO"), "earlier\r\n");
}

TEST_F(DataHomeTest, AFolderThatCannotBeMadeLeavesTheGameWhereItStarted) {
  Write(home_ / ".local", "a file where the folder would go");
  Write(home_ / "KORVEL.SCO", "earlier\r\n");
  const DataHomeEntry entry = EnterDataHome();
  EXPECT_FALSE(entry.Entered);
  EXPECT_EQ(fs::current_path(), started_);
  const std::string lines = DataHomeLines(entry);
  EXPECT_EQ(lines.rfind("korvel: cannot use " + (home_ / ".local/share/korvel").string() + ": ", 0), 0u)
      << lines;
  EXPECT_NE(lines.find("; the scores stay in " + started_.string() + "\n"), std::string::npos) << lines;
  EXPECT_EQ(ReadWholeFile(home_ / "KORVEL.SCO"), "earlier\r\n");
}

}  // namespace
