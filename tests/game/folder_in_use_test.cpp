// A second game in a folder another one holds: its title page says so, any key (or a click) ends it
// with status 1, and the score file is never read or written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "scores/score_table.h"
#include "support/headless_run.h"
#include "support/screen_text.h"

namespace {

namespace fs = std::filesystem;

TEST(FolderInUse, TheTitlePageSaysSoAndAKeyEndsTheGame) {
  const ScriptRun place = RunScript("");
  const std::string scores = "2,3\r\n";  // not a whole file: a load would empty the table
  std::ofstream(place.Dir / "KORVEL.SCO", std::ios::binary) << scores;
  const int first = ::open((place.Dir / "KORVEL.SCO.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(first, 0);
  ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0);
  ScriptRunOptions options;
  options.Directory = place.Dir.string();

  const ScriptRun shown = RunScript("", options);
  EXPECT_EQ(shown.Status, RunScriptUsedUp);
  EXPECT_EQ(ScreenTextAt(3, 50, 13), "Version 1.5.6");
  EXPECT_EQ(ScreenTextAt(22, 6, 66), "Another KORVEL game is running in this folder; this one ends here.");
  EXPECT_EQ(TextColorAt(22, 6), 14);
  EXPECT_EQ(ScreenTextAt(24, 60, 16), "Any key to go on");
  // Nothing above it promises that closing saves the scores, nor speaks of the full screen: this game
  // ends here without touching them.
  // (The page's blue reads as full cells.)
  for (int row = 18; row <= 21; ++row) EXPECT_EQ(ScreenTextAt(row, 2, 77), std::string(77, '\xDB')) << row;

  for (const char* ending : {"Space", "click:300,200", "close"}) {
    SCOPED_TRACE(ending);
    const ScriptRun ended = RunScript(ending, options);
    EXPECT_EQ(ended.Status, RunFailed);
    EXPECT_EQ(ended.Error, "another KORVEL game is running in " + place.Dir.string() +
                               "; this one ends without touching its scores");
    EXPECT_EQ(ScoreTable.EntryCount, 0);
    EXPECT_EQ(ReadWholeFile(place.Dir / "KORVEL.SCO"), scores);
  }
  ::close(first);
}

// A lock file that cannot be opened (here a link, which is never followed) in a folder where the scores
// could be written: the game ends as a second game does, saying why.
TEST(FolderInUse, ALockThatCannotBeHadEndsTheGameToo) {
  const ScriptRun place = RunScript("");
  fs::remove(place.Dir / "KORVEL.SCO.lock");  // made by the run that gave the folder
  fs::create_symlink("elsewhere", place.Dir / "KORVEL.SCO.lock");
  ScriptRunOptions options;
  options.Directory = place.Dir.string();

  const ScriptRun shown = RunScript("", options);
  EXPECT_EQ(shown.Status, RunScriptUsedUp);
  EXPECT_EQ(ScreenTextAt(22, 6, 73),
            "KORVEL.SCO.lock cannot be locked (it is a symbolic link); this game ends.");
  const ScriptRun ended = RunScript("Space", options);
  EXPECT_EQ(ended.Status, RunFailed);
  EXPECT_EQ(ended.Error,
            "cannot lock " + place.Dir.string() +
                "/KORVEL.SCO.lock (it is a symbolic link); this game ends without touching the scores");
  EXPECT_FALSE(fs::exists(place.Dir / "elsewhere"));
  EXPECT_FALSE(fs::exists(place.Dir / "KORVEL.SCO"));
}

}  // namespace
