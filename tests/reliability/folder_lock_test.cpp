// One game per score folder, through the real korvel-headless: a second game where one holds the
// folder says so in one line and ends with status 1, and the score file stays the first game's.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

#include "reliability/game_directory.h"
#include "reliability/score_bytes.h"

namespace {

TEST(FolderLockTest, ASecondGameInTheFolderIsRefusedAndTouchesNothing) {
  GameDirectory run;
  PutFile(run.Game / "KORVEL.SCO", WorkedExample());
  // The first game, holding the folder.
  const int first = ::open((run.Game / FolderLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(first, 0);
  ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0);

  const ProgramRun refused = run.RunGame("Space");
  EXPECT_EQ(refused.ExitStatus, 1) << refused.Output;
  EXPECT_EQ(refused.Output, "korvel-headless: another KORVEL game is running in " + run.Game.string() +
                                "; this one ends without touching its scores\n");
  EXPECT_EQ(FileBytes(run.Game / "KORVEL.SCO"), WorkedExample());
  EXPECT_EQ(run.GameFiles(), std::vector<std::string>{"KORVEL.SCO"});

  // A close request ends it the same way.
  const ProgramRun closed = run.RunGame("close");
  EXPECT_EQ(closed.ExitStatus, 1) << closed.Output;
  EXPECT_EQ(FileBytes(run.Game / "KORVEL.SCO"), WorkedExample());

  // Once the first game has ended, the folder is free: a game plays and saves there.
  ::close(first);
  const ProgramRun next = run.RunGame(std::string(TitlePages) + "7 F3 y n x");
  EXPECT_EQ(next.ExitStatus, 0) << next.Output;
  EXPECT_EQ(next.Output, "");
  EXPECT_EQ(FileBytes(run.Game / "KORVEL.SCO"), WorkedExample("2,7"));
}

}  // namespace
