// Text files: CR LF line ends, and writes that replace a file whole or not at all.
#include "platform/sequential_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "support/test_backend.h"

namespace {

namespace fs = std::filesystem;

class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    directory = fs::temp_directory_path() / ("korvel-text-file-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(directory);
    fs::create_directories(directory);
  }
  void TearDown() override { fs::remove_all(directory); }

  std::string Path(const char* name) const { return (directory / name).string(); }
  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
  }
  static void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  int FilesInDirectory() const {
    return static_cast<int>(std::distance(fs::directory_iterator(directory), fs::directory_iterator()));
  }

  fs::path directory;
};

TEST_F(TextFileTest, WritesLinesWithCrLfAndNothingAfterTheLast) {
  TextFile file{};
  ASSERT_TRUE(OpenForWriting(file, Path("A.SCO")));
  WriteText(file, "\"KORVEL\",", false);
  WriteText(file, "1", true);
  WriteText(file, "last", false);
  ASSERT_TRUE(CloseFile(file));
  EXPECT_EQ(Contents(Path("A.SCO")), "\"KORVEL\",1\r\nlast");
  EXPECT_EQ(FilesInDirectory(), 1);  // no temporary file left behind
}

TEST_F(TextFileTest, ReadingGivesTheBytesAsTheyAre) {
  Put(Path("B.SCO"), std::string("x\r\n\xdb\0", 5));
  TextFile file{};
  ASSERT_TRUE(OpenForReading(file, Path("B.SCO")));
  std::string bytes;
  for (int byte; (byte = ReadByte(file)) >= 0;) bytes += static_cast<char>(byte);
  EXPECT_EQ(bytes, std::string("x\r\n\xdb\0", 5));
  EXPECT_EQ(ReadByte(file), -1);
  EXPECT_TRUE(CloseFile(file));
}

TEST_F(TextFileTest, OpeningForReadingFailsForMissingDirectoriesAndBadNames) {
  TextFile file{};
  EXPECT_FALSE(OpenForReading(file, Path("MISSING.SCO")));
  EXPECT_FALSE(OpenForReading(file, directory.string()));
  EXPECT_FALSE(OpenForReading(file, ""));
  EXPECT_FALSE(OpenForReading(file, std::string("A\0B", 3)));
  EXPECT_EQ(ReadByte(file), -1);
}

TEST_F(TextFileTest, ReplacesTheOldFileOnlyWhenClosed) {
  Put(Path("C.SCO"), "old\r\n");
  ::chmod(Path("C.SCO").c_str(), 0640);
  TextFile file{};
  ASSERT_TRUE(OpenForWriting(file, Path("C.SCO")));
  WriteText(file, "new", true);
  EXPECT_EQ(Contents(Path("C.SCO")), "old\r\n");  // a crash now would leave the old file whole
  ASSERT_TRUE(CloseFile(file));
  EXPECT_EQ(Contents(Path("C.SCO")), "new\r\n");
  struct stat status {};
  ASSERT_EQ(::stat(Path("C.SCO").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640u);  // the file keeps its permissions
}

TEST_F(TextFileTest, ASymbolicLinkStaysAndItsTargetIsReplaced) {
  fs::create_directory(directory / "kept");
  Put(Path("kept/REAL.SCO"), "old\r\n");
  fs::create_symlink(directory / "kept" / "REAL.SCO", directory / "LINK.SCO");
  TextFile file{};
  ASSERT_TRUE(OpenForWriting(file, Path("LINK.SCO")));
  WriteText(file, "new", true);
  ASSERT_TRUE(CloseFile(file));
  EXPECT_TRUE(fs::is_symlink(directory / "LINK.SCO"));
  EXPECT_EQ(Contents(Path("kept/REAL.SCO")), "new\r\n");
}

// A temporary file that no save holds locked was left by a save that was killed; one that is held is
// being written by another game right now.
TEST_F(TextFileTest, ASaveClearsTemporariesNoSaveHolds) {
  Put(Path(".E.SCO.aB3xYz"), "cut");    // left by a save that was killed
  Put(Path(".E.SCO.Held01"), "cut");    // another save is writing it
  Put(Path(".OTHER.SCO.aB3xYz"), "x");  // another file's
  const int held = ::open((directory / ".E.SCO.Held01").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  TextFile file{};
  ASSERT_TRUE(OpenForWriting(file, Path("E.SCO")));
  ASSERT_TRUE(CloseFile(file));
  EXPECT_FALSE(fs::exists(directory / ".E.SCO.aB3xYz"));
  EXPECT_TRUE(fs::exists(directory / ".E.SCO.Held01"));
  EXPECT_TRUE(fs::exists(directory / ".OTHER.SCO.aB3xYz"));
  ::close(held);
}

// At the start of a game that holds its folder: every unheld temporary of a score file or its backup
// goes, and nothing else, however much it looks like one.
TEST_F(TextFileTest, TheStartClearsTheFolderOfUnfinishedSaves) {
  const char* gone[] = {".KORVEL.SCO.aB3xYz", ".KORVEL.SCO.bak.Q1w2E3", ".ACE00.SCO.zzzzzz", ".x.sco.000000"};
  const char* kept[] = {".bashrc.aB3xYz", ".KORVEL.SCO.lock", ".KORVEL.SCO.ab", ".notes.txt.aB3xYz",
                        "KORVEL.SCO"};
  for (const char* name : gone) Put(Path(name), "cut");
  for (const char* name : kept) Put(Path(name), "mine");
  const fs::path before = fs::current_path();
  fs::current_path(directory);
  RemoveUnfinishedSaves();
  fs::current_path(before);
  for (const char* name : gone) EXPECT_FALSE(fs::exists(directory / name)) << name;
  for (const char* name : kept) EXPECT_TRUE(fs::exists(directory / name)) << name;
}

// The folder lock, the temporaries of saves and the game's record are never replaced by a save, however
// they are named.
TEST_F(TextFileTest, TheGameFilesAreNeverWritten) {
  Put(Path("KORVEL.SCO.lock"), "");
  Put(Path(".E.SCO.aB3xYz"), "being written");
  fs::create_symlink("KORVEL.SCO.lock", directory / "LINK.SCO");
  // The record of the game in progress and the records kept aside, too.
  Put(Path("KORVEL.REC"), "KREC");
  for (const char* name : {"KORVEL.SCO.lock", ".E.SCO.aB3xYz", "LINK.SCO", "KORVEL.REC", "korvel.rec.damaged",
                           "KORVEL.REC.NEW"}) {
    SCOPED_TRACE(name);
    TextFile file{};
    EXPECT_FALSE(OpenForWriting(file, Path(name)));
    EXPECT_EQ(LastWriteError(), "it is the game's own lock or temporary file");
    EXPECT_TRUE(IsReservedFile(Path(name)));
  }
  EXPECT_EQ(Contents(Path("KORVEL.SCO.lock")), "");
  EXPECT_EQ(Contents(Path(".E.SCO.aB3xYz")), "being written");
  EXPECT_EQ(Contents(Path("KORVEL.REC")), "KREC");
  EXPECT_FALSE(IsReservedFile(Path("KORVEL.SCO")));
  EXPECT_FALSE(IsReservedFile(Path("KORVEL.SCO.bak")));
}

TEST_F(TextFileTest, FailedWritesLeaveTheTargetUntouched) {
  // The target is a directory: nothing can be put in its place.
  fs::create_directory(directory / "D.SCO");
  TextFile file{};
  EXPECT_FALSE(OpenForWriting(file, Path("D.SCO")));
  EXPECT_EQ(LastWriteError(), "not a plain file");
  // A missing directory: the temporary file cannot even be made.
  EXPECT_FALSE(OpenForWriting(file, Path("nowhere/E.SCO")));
  EXPECT_EQ(LastWriteError(), "No such file or directory");
  EXPECT_FALSE(OpenForWriting(file, ""));

  // A full disk: /dev/full accepts the open but no byte reaches it.
  if (fs::exists("/dev/full")) {
    Put(Path("F.SCO"), "kept");
    TextFile full{};
    ASSERT_TRUE(OpenForWriting(full, Path("F.SCO")));
    std::fclose(static_cast<std::FILE*>(full.Handle));
    full.Handle = std::fopen("/dev/full", "wb");
    ASSERT_NE(full.Handle, nullptr);
    WriteText(full, std::string(100000, 'x'), true);
    EXPECT_FALSE(CloseFile(full));
    EXPECT_EQ(LastWriteError(), "No space left on device");
    EXPECT_EQ(Contents(Path("F.SCO")), "kept");
  }
  EXPECT_EQ(FilesInDirectory(), 2);  // D.SCO and F.SCO: no temporary files left
}

// A backend that also keeps the folder elsewhere, as the browser's storage does.
class KeepingBackend : public TestBackend {
 public:
  bool Refuse = false;
  std::vector<std::string> Kept;
  bool FileWritten(const std::string& path) override {
    Kept.push_back(path);
    return !Refuse;
  }
};

TEST_F(TextFileTest, AWrittenFileIsHandedToTheBackendAndItsRefusalFailsTheSave) {
  TestPlatform platform;
  KeepingBackend keeper;
  SetBackend(&keeper);
  TextFile file{};
  ASSERT_TRUE(OpenForWriting(file, Path("K.SCO")));
  WriteText(file, "kept", true);
  EXPECT_TRUE(CloseFile(file));
  EXPECT_EQ(keeper.Kept, std::vector<std::string>{Path("K.SCO")});
  // Reading is nothing to keep; a write that failed never reaches the backend.
  ASSERT_TRUE(OpenForReading(file, Path("K.SCO")));
  EXPECT_TRUE(CloseFile(file));
  EXPECT_FALSE(OpenForWriting(file, Path("nowhere/K.SCO")));
  EXPECT_EQ(keeper.Kept.size(), 1u);
  // The backend's storage refuses: the save has failed.
  keeper.Refuse = true;
  ASSERT_TRUE(OpenForWriting(file, Path("K.SCO")));
  WriteText(file, "new", true);
  EXPECT_FALSE(CloseFile(file));
  EXPECT_EQ(keeper.Kept.size(), 2u);
  SetBackend(&platform.backend);
  // Without a backend the file alone counts (tests of the files on their own).
  SetBackend(nullptr);
  ASSERT_TRUE(OpenForWriting(file, Path("L.SCO")));
  EXPECT_TRUE(CloseFile(file));
  SetBackend(&platform.backend);
}

TEST_F(TextFileTest, SameFileFollowsLinksAndPathsButNeedsAFile) {
  Put(Path("A.SCO"), "a");
  Put(Path("B.SCO"), "a");
  fs::create_symlink(Path("A.SCO"), Path("LINK.SCO"));
  EXPECT_TRUE(SameFile(Path("A.SCO"), Path("LINK.SCO")));
  EXPECT_TRUE(SameFile(Path("A.SCO"), (directory / "." / "A.SCO").string()));
  EXPECT_FALSE(SameFile(Path("A.SCO"), Path("B.SCO")));
  EXPECT_FALSE(SameFile(Path("A.SCO"), Path("MISSING.SCO")));
  EXPECT_FALSE(SameFile(Path("MISSING.SCO"), Path("MISSING.SCO")));
}

}  // namespace
