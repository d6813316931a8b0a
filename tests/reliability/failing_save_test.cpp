// Saves that cannot be made, through korvel-headless: F8 and leaving the game say so on row 23 of
// the panel, the game goes on to its normal end, and the files on disk stay as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "reliability/game_directory.h"
#include "reliability/score_bytes.h"

namespace fs = std::filesystem;

namespace {

// Leaving after a failed save offers another file under the message; a shot there proves the wait, and
// Esc gives up.
std::string Leaving(const GameDirectory& run) { return " F3 y n shot:" + run.Out("left.png") + " Esc"; }

TEST(FailingSaveTest, WriteProtectedFileOrDirectory) {
  const struct {
    const char* Name;
    bool ProtectDirectory;
  } cases[] = {{"a write-protected score file", false}, {"a write-protected directory", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    GameDirectory run;
    PutFile(run.Game / "KORVEL.SCO", WorkedExample());
    // Root writes wherever it likes: then the files stay root's, and the game runs as nobody.
    fs::permissions(c.ProtectDirectory ? run.Game : run.Game / "KORVEL.SCO",
                    c.ProtectDirectory
                        ? fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec
                        : fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // F8 cannot save the present table, so it does not switch: the screen goes on with the table.
    const ProgramRun game = run.RunGame(TitlePages + std::string("F4 F8 shot:") + run.Out("f8.png") +
                                            " x state:" + run.Out("again.json") + " x" + Leaving(run),
                                        true, "KORVEL.SCO");
    if (run.CouldNotDropPrivileges()) GTEST_SKIP() << "root, and the programs cannot run as nobody here";
    ASSERT_FALSE(game.Hung) << game.Output;
    EXPECT_EQ(game.ExitStatus, 1) << game.Output;
    EXPECT_NE(game.Output.find("the scores were not saved to " + run.Game.string() + "/KORVEL.SCO: "),
              std::string::npos)
        << game.Output;
    EXPECT_EQ(run.State("end.json")["Screen"]["Mode"], "text") << "the farewell was reached";

    EXPECT_EQ(run.ShotText("f8.png", 13, 60, 20), "Present file name is");
    EXPECT_EQ(run.ShotText("f8.png", 14, 60, 11), ">KORVEL.SCO");
    EXPECT_EQ(run.ShotText("f8.png", 16, 60, 16), std::string(16, ' ')) << "no new name is asked";
    EXPECT_EQ(run.ShotText("f8.png", 23, 60, 21), "Scores were not saved");
    EXPECT_EQ(run.State("again.json")["GameState"]["ScoreFileName"], "KORVEL.SCO");
    EXPECT_EQ(run.State("again.json")["ScoreTable"]["EntryCount"], 2);
    EXPECT_EQ(run.ShotText("left.png", 23, 60, 21), "Scores were not saved");
    EXPECT_EQ(run.ShotText("left.png", 16, 60, 16), "New file name is");
    EXPECT_EQ(run.ShotText("left.png", 17, 60, 2), "> ") << "KORVEL.SCO is what failed: nothing is offered";
    EXPECT_EQ(FileBytes(run.Game / "KORVEL.SCO"), WorkedExample());
    EXPECT_EQ(run.GameFiles(), std::vector<std::string>{"KORVEL.SCO"});
  }
}

TEST(FailingSaveTest, F8ToANameThatCannotBeAFile) {
  const struct { const char* Typed; } cases[] = {{""}, {"no/such/place.SCO"}, {"."}, {"KORVEL.SCO/"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("typed [") + c.Typed + "]");
    GameDirectory run;
    PutFile(run.Game / "KORVEL.SCO", WorkedExample());
    // Nothing loads, so the screen closes and a new game begins; leaving then cannot save.
    const ProgramRun game = run.RunGame(TitlePages + std::string("F4 F8 \"") + c.Typed +
                                        "\" Enter state:" + run.Out("switched.json") + Leaving(run));
    ASSERT_FALSE(game.Hung) << game.Output;
    EXPECT_EQ(game.ExitStatus, 1) << game.Output;
    EXPECT_EQ(run.ShotText("left.png", 17, 60, 11), ">KORVEL.SCO") << "the start folder's file is offered";
    EXPECT_EQ(run.State("switched.json")["GameState"]["ScoreFileName"], c.Typed);
    EXPECT_EQ(run.State("switched.json")["ScoreTable"]["EntryCount"], 0);
    EXPECT_EQ(run.ShotText("left.png", 23, 60, 21), "Scores were not saved");
    EXPECT_EQ(run.State("end.json")["Screen"]["Mode"], "text");
    EXPECT_EQ(FileBytes(run.Game / "KORVEL.SCO"), WorkedExample()) << "F8 saved the present file first";
    EXPECT_EQ(run.GameFiles(), std::vector<std::string>{"KORVEL.SCO"});
  }
}

}  // namespace
