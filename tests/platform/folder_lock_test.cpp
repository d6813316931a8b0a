// The folder lock: held by one run at a time, given up at the end, and never a reason not to play
// where the lock file cannot be made.
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Another holder of the lock, as another game's process would be (flock locks belong to the open file).
bool OthersCanLock(const fs::path& file) {
  const int descriptor = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool locked = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
  ::close(descriptor);
  return locked;
}

class FolderLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "korvel-lock-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    ReleaseScoreFolder();
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

TEST_F(FolderLockTest, OneHolderAtATimeAndTheFileStays) {
  const fs::path file = dir_ / "KORVEL.SCO.lock";
  ASSERT_EQ(LockScoreFolder(file.string()), FolderLock::Held);
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(fs::file_size(file), 0u);
  EXPECT_FALSE(OthersCanLock(file));

  // Taking it again (a new run in this process) first gives the old hold up.
  ASSERT_EQ(LockScoreFolder(file.string()), FolderLock::Held);
  EXPECT_FALSE(OthersCanLock(file));

  ReleaseScoreFolder();
  EXPECT_TRUE(OthersCanLock(file));
  EXPECT_TRUE(fs::exists(file)) << "removing it would let two games lock different files";
}

TEST_F(FolderLockTest, AHeldLockIsInUse) {
  const fs::path file = dir_ / "KORVEL.SCO.lock";
  const int other = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(LockScoreFolder(file.string()), FolderLock::InUse);
  ::close(other);  // the other game ends, however it ends
  EXPECT_EQ(LockScoreFolder(file.string()), FolderLock::Held);
}

TEST_F(FolderLockTest, AFileThatCannotBeMadeLeavesTheFolderUnlocked) {
  EXPECT_EQ(LockScoreFolder((dir_ / "no" / "such" / "KORVEL.SCO.lock").string()), FolderLock::Unavailable);
}

}  // namespace
