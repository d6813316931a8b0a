// The ways a player's scores could still be lost, each with the fixture that shows it, through
// korvel-headless: a full disk (a small tmpfs, as root), the folder lock's file made unusable, the
// game's own files named as score files, another user's link in a shared sticky folder, temporary
// files left by kills, F9 from the backup itself, and files that are not score files.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "reliability/game_directory.h"
#include "reliability/program_run.h"
#include "reliability/score_bytes.h"
#include "support/headless_run.h"
#include "support/planned_game.h"
#include "support/screen_text.h"

namespace fs = std::filesystem;

namespace {

// A 64 kB tmpfs over a folder, filled to its last byte once the score file is in it.
class FullDisk {
 public:
  explicit FullDisk(const fs::path& folder) : folder_(folder) {
    mounted_ = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k,mode=0777") == 0;
  }
  ~FullDisk() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  bool Mounted() const { return mounted_; }
  void Fill() {
    std::ofstream filler(folder_ / "filler", std::ios::binary);
    const std::string block(512, 'f');
    for (int i = 0; i < 1024 && filler.write(block.data(), block.size()); ++i) filler.flush();
  }

 private:
  fs::path folder_;
  bool mounted_ = false;
};

#define SKIP_WITHOUT_FULL_DISK(disk) \
  if (!(disk).Mounted()) GTEST_SKIP() << "a tmpfs cannot be mounted here (not root)";

// korvel-headless in the game's folder, with the end state and end picture in the outputs.
ProgramRun RunIn(const GameDirectory& run, const std::string& script, bool asNobody = false) {
  ProgramOptions options;
  options.AsNobody = asNobody;
  return RunProgramToEnd(KORVEL_HEADLESS_PATH,
                         {"--dir", run.Game.string(), "--end-state", run.Out("end.json"), "--end-shot",
                          run.Out("end.png"), "--keys", script},
                         options);
}

std::string NotSavedLine(const GameDirectory& run, const std::string& name, const std::string& why) {
  return "korvel-headless: the scores were not saved to " + run.Game.string() + "/" + name + ": " + why;
}

TEST(NothingLost, ACommandThatCannotSaveOrBackUpOnAFullDiskChangesNothing) {
  const struct {
    const char* Keys;  // after F4, ending where the message is shown
    const char* Message;
  } cases[] = {
      {"F8", "Scores were not saved"},
      {"F6", "Scores were not saved"},
      {"F9 \"../out/M.SCO\" Enter", "Backup not written"},
      {"F10", "Backup not written"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Keys);
    GameDirectory run;
    FullDisk disk(run.Game);
    SKIP_WITHOUT_FULL_DISK(disk);
    PutFile(run.Game / "KORVEL.SCO", WorkedExample());
    PutFile(run.Outputs / "M.SCO", WorkedExample("2,3", "Merged"));
    disk.Fill();
    const ProgramRun game =
        RunIn(run, TitlePages + std::string("F4 ") + c.Keys + " shot:" + run.Out("said.png") +
                       " x state:" + run.Out("after.json") + " close");
    EXPECT_EQ(run.ShotText("said.png", 23, 60, 21), (c.Message + std::string(21, ' ')).substr(0, 21));
    const auto table = run.State("after.json");
    EXPECT_EQ(table["GameState"]["ScoreFileName"], "KORVEL.SCO");
    EXPECT_EQ(table["ScoreTable"]["EntryCount"], 2) << "the table stays as it was";
    EXPECT_EQ(table["ScoreTable"]["Entries"][0]["name"], "Ace");
    EXPECT_EQ(table["ScoreTable"]["Wins"][3], 1);
    // The close cannot save either: said in the window, on standard error and by the status.
    EXPECT_EQ(game.ExitStatus, 1) << game.Output;
    EXPECT_NE(game.Output.find(NotSavedLine(run, "KORVEL.SCO", "No space left on device")), std::string::npos)
        << game.Output;
    EXPECT_EQ(run.ShotText("end.png", 23, 60, 21), "Scores were not saved");
    EXPECT_EQ(FileBytes(run.Game / "KORVEL.SCO"), WorkedExample());
    EXPECT_EQ(run.GameFiles(), (std::vector<std::string>{"KORVEL.SCO", "filler"}))
        << "no file of F6, no temporary";
  }
}

TEST(NothingLost, TheLockFileCannotBeHadWhereScoresCouldBeWritten) {
  const struct {
    const char* What;
    bool Link;      // KORVEL.SCO.lock is a link to ../out/elsewhere (dangling)
    bool ModeNone;  // root's KORVEL.SCO.lock of mode 000, the game run as nobody
    bool ReadOnly;  // the folder itself is root's and read-only to the game
    int Status;     // 1: refused at the start
  } cases[] = {
      {"a dangling link", true, false, false, 1},
      {"another user's file of mode 000", false, true, false, 1},
      {"a read-only folder plays", false, true, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    GameDirectory run;
    PutFile(run.Game / "KORVEL.SCO", WorkedExample());
    const bool asNobody = c.ModeNone;
    if (asNobody && !RunningAsRoot()) GTEST_SKIP() << "needs root to make another user's file";
    if (c.Link) fs::create_symlink("../out/elsewhere", run.Game / FolderLockFile);
    if (c.ModeNone) {
      PutFile(run.Game / FolderLockFile, "");
      fs::permissions(run.Game / FolderLockFile, fs::perms::none);
      fs::permissions(run.Game, c.ReadOnly
                                    ? fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                          fs::perms::others_read | fs::perms::others_exec
                                    : fs::perms::all);
    }
    const ProgramRun game = RunIn(run, TitlePages + ("state:" + run.Out("played.json")) + " close", asNobody);
    if (asNobody && (game.ExitStatus == 126 || game.ExitStatus == 127))
      GTEST_SKIP() << "cannot run as nobody";
    EXPECT_EQ(game.ExitStatus, c.Status) << game.Output;
    EXPECT_FALSE(fs::exists(run.Outputs / "elsewhere")) << "the link is not followed";
    EXPECT_EQ(FileBytes(run.Game / "KORVEL.SCO"), WorkedExample());
    if (c.ReadOnly) {
      // Nothing can be saved there, so nothing can be lost: the game plays, and says at the save.
      EXPECT_EQ(run.State("played.json")["ScoreTable"]["EntryCount"], 2);
      EXPECT_NE(game.Output.find("the scores were not saved to"), std::string::npos) << game.Output;
    } else {
      EXPECT_FALSE(fs::exists(run.Outputs / "played.json")) << "refused before the title's keys";
      EXPECT_NE(game.Output.find("korvel-headless: cannot lock " + run.Game.string() + "/KORVEL.SCO.lock ("),
                std::string::npos)
          << game.Output;
    }
  }
}

TEST(NothingLost, TheGameFilesAreNotScoreFiles) {
  const char* names[] = {FolderLockFile, ".KORVEL.SCO.aB3xYz"};
  for (const char* name : names) {
    for (const char* command : {"F8", "F9"}) {
      SCOPED_TRACE(std::string(command) + " " + name);
      GameDirectory run;
      PutFile(run.Game / "KORVEL.SCO", WorkedExample());
      const ProgramRun game = RunIn(run, TitlePages + std::string("F4 ") + command + " \"" + name +
                                             "\" Enter shot:" + run.Out("said.png") +
                                             " x state:" + run.Out("after.json") + " close");
      EXPECT_EQ(game.ExitStatus, 0) << game.Output;
      EXPECT_EQ(run.ShotText("said.png", 23, 60, 16), "Not a score file");
      EXPECT_EQ(run.State("after.json")["GameState"]["ScoreFileName"], "KORVEL.SCO");
      EXPECT_EQ(run.State("after.json")["ScoreTable"]["EntryCount"], 2);
      EXPECT_EQ(fs::file_size(run.Game / FolderLockFile), 0u) << "the lock file is never replaced";
      EXPECT_EQ(FileBytes(run.Game / "KORVEL.SCO"), WorkedExample());
    }
  }
}

// The kernel's rule for links in shared folders, kept by the game's own link following: in a sticky
// folder anyone may write, another user's link is not followed; the player's own link is.
TEST(NothingLost, AnotherUsersLinkInASharedFolderIsNotFollowed) {
  if (!RunningAsRoot()) GTEST_SKIP() << "needs root to make a second user's link";
  const struct {
    const char* What;
    bool Sticky;
    uid_t LinkOwner;
    bool Followed;
  } cases[] = {
      {"another user's link in a sticky folder", true, NobodyId, false},
      {"the player's own link in a sticky folder", true, 0, true},
      {"another user's link in a folder of the player's", false, NobodyId, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    GameDirectory run;
    fs::permissions(run.Game, fs::perms::all | (c.Sticky ? fs::perms::sticky_bit : fs::perms::none));
    PutFile(run.Outputs / "victim", "the other file\n");
    fs::create_symlink("../out/victim", run.Game / "KORVEL.SCO");
    ASSERT_EQ(::lchown((run.Game / "KORVEL.SCO").c_str(), c.LinkOwner, c.LinkOwner), 0);
    const ProgramRun game = RunIn(run, TitlePages + std::string("close"));
    if (c.Followed) {
      EXPECT_EQ(game.ExitStatus, 0) << game.Output;
      EXPECT_EQ(FileBytes(run.Outputs / "victim").substr(0, 5), "0,0\r\n")
          << "the table went where the link points";
      EXPECT_TRUE(fs::is_symlink(run.Game / "KORVEL.SCO"));
      continue;
    }
    EXPECT_EQ(game.ExitStatus, 1) << game.Output;
    EXPECT_NE(
        game.Output.find(NotSavedLine(run, "KORVEL.SCO", "it is another user's link in a shared folder")),
        std::string::npos)
        << game.Output;
    EXPECT_EQ(FileBytes(run.Outputs / "victim"), "the other file\n");
    EXPECT_TRUE(fs::is_symlink(run.Game / "KORVEL.SCO"));
  }
}

TEST(NothingLost, TemporariesOfKilledSavesGoAtTheNextStart) {
  GameDirectory run;
  PutFile(run.Game / "KORVEL.SCO", WorkedExample());
  for (const char* name : {".KORVEL.SCO.aB3xYz", ".KORVEL.SCO.bak.Q1w2E3", ".ACE00.SCO.zzzzzz"})
    PutFile(run.Game / name, "cut short");
  PutFile(run.Game / ".notes.aB3xYz", "the player's");
  const ProgramRun game = RunIn(run, TitlePages);
  EXPECT_EQ(game.ExitStatus, 3) << game.Output;
  // The game in progress keeps its record beside the scores.
  EXPECT_EQ(run.GameFiles(), (std::vector<std::string>{".notes.aB3xYz", "KORVEL.REC", "KORVEL.SCO"}));
}

// F9 from the backup is the way back after F10 or a merge: what the backup held is merged, once.
TEST(NothingLost, F9FromTheBackupMergesWhatItHeld) {
  GameDirectory run;
  PutFile(run.Game / "KORVEL.SCO", WorkedExample());
  const std::string backup = CrLf({"1,3", "\"Old\",4,40,\"01-02-1999\""}) + Repeated("\"\",-1,-1,\"\"", 21) +
                             Repeated("0,0,0", 4) + CrLf({"0,1,40"}) + Repeated("0,0,0", 21);
  PutFile(run.Game / "KORVEL.SCO.bak", backup);
  const ProgramRun game = RunIn(
      run, TitlePages + ("F4 F9 \"KORVEL.SCO.bak\" Enter state:" + run.Out("merged.json")) + " x close");
  EXPECT_EQ(game.ExitStatus, 0) << game.Output;
  const auto table = run.State("merged.json")["ScoreTable"];
  EXPECT_EQ(table["EntryCount"], 3);
  EXPECT_EQ(table["Entries"][0]["name"], "Ace");
  EXPECT_EQ(table["Entries"][1]["name"], "Old");
  EXPECT_EQ(table["Entries"][2]["name"], "Blue Jay");
  EXPECT_EQ(table["Wins"][3], 1) << "the table's own counters are not added to themselves";
  EXPECT_EQ(table["Losses"][4], 1);
  EXPECT_EQ(FileBytes(run.Game / "KORVEL.SCO.bak"), WorkedExample()) << "the backup is of the table before";
}

// A file the game did not read as a score file is kept as NAME.bak before the first save replaces it.
TEST(NothingLost, AFileThatIsNotAScoreFileIsKeptBeforeItIsReplaced) {
  const std::string notes = "first line\nsecond line\nthird line\n";
  const std::string cut = WorkedExample().substr(0, WorkedExample().size() - 7);
  const struct {
    const char* What;
    const char* Name;
    std::string Bytes;
    std::string Keys;  // to the leaving save, which shows the message
    int Difficulty;    // the header's, read before the damage
  } cases[] = {
      {"F8 to a text file", "notes.txt", notes, "F4 F8 \"notes.txt\" Enter F3 y n", 0},
      {"a damaged score file", "KORVEL.SCO", cut, "F3 y n", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    GameDirectory run;
    if (std::string(c.Name) != "KORVEL.SCO") PutFile(run.Game / "KORVEL.SCO", WorkedExample());
    PutFile(run.Game / c.Name, c.Bytes);
    const ProgramRun game = RunIn(run, TitlePages + c.Keys + " shot:" + run.Out("said.png") + " x");
    EXPECT_EQ(game.ExitStatus, 0) << game.Output;
    EXPECT_EQ(run.ShotText("said.png", 23, 60, 21), "Kept old file as .bak");
    EXPECT_EQ(FileBytes(run.Game / (std::string(c.Name) + ".bak")), c.Bytes);
    EXPECT_EQ(FileBytes(run.Game / c.Name), EmptyTable(c.Difficulty));
  }
}

// A field of gigabytes (a sparse file of zero bytes: no separator anywhere) is read only as far as a
// score file can reach: the table is empty and the game plays.
TEST(NothingLost, AFileOfGigabytesLoadsAsAnEmptyTable) {
  GameDirectory run;
  std::ofstream(run.Game / "KORVEL.SCO").close();
  fs::resize_file(run.Game / "KORVEL.SCO", 3ULL << 30);
  const ProgramRun game = RunIn(run, TitlePages + ("state:" + run.Out("loaded.json")));
  EXPECT_EQ(game.ExitStatus, 3) << game.Output;
  EXPECT_EQ(run.State("loaded.json")["ScoreTable"]["EntryCount"], 0);
  EXPECT_EQ(run.State("loaded.json")["Screen"]["Mode"], "graphics");
}

// A close while the winner's name is asked, on a full disk: the game is entered, the save fails, and
// the window, standard error and the exit status say so.
TEST(NothingLost, AClosingSaveThatFailsIsSaid) {
  const PlannedGame won = PlanWonGame();
  GameDirectory run;
  FullDisk disk(run.Game);
  SKIP_WITHOUT_FULL_DISK(disk);
  disk.Fill();
  const ProgramRun game =
      RunProgramToEnd(KORVEL_HEADLESS_PATH,
                      {"--dir", run.Game.string(), "--clock", std::to_string(static_cast<int>(won.Clock)),
                       "--end-state", run.Out("end.json"), "--end-shot", run.Out("end.png"), "--keys",
                       TitlePages + won.Keys + "\"Ann\" Enter x \"Bo\" close"});
  EXPECT_EQ(game.ExitStatus, 1) << game.Output;
  EXPECT_NE(game.Output.find(NotSavedLine(run, "KORVEL.SCO", "No space left on device")), std::string::npos)
      << game.Output;
  EXPECT_EQ(run.ShotText("end.png", 23, 60, 21), "Scores were not saved");
  EXPECT_EQ(run.State("end.json")["ScoreTable"]["EntryCount"], 1) << "the game was entered";
  EXPECT_EQ(run.GameFiles(), (std::vector<std::string>{"filler"}));
}

// After F8 to a file that cannot be, a won game: leaving offers the start folder's KORVEL.SCO, whose
// old table is kept as KORVEL.SCO.bak; Esc gives up with the failure status.
TEST(NothingLost, LeavingAfterAFailedSaveOffersAnotherFile) {
  GameDirectory run;
  const std::string before = WorkedExample("2,0");
  const std::string switched = TitlePages + std::string("F4 F8 \"nodir/X.SCO\" Enter ");
  ScriptRunOptions options;
  options.Directory = run.Game.string();
  std::string keys;
  for (double clock = 43200; clock < 43230 && keys.empty(); ++clock) {
    PutFile(run.Game / "KORVEL.SCO", before);
    options.ClockSeconds = clock;
    RunScript(switched, options);
    if (auto walk = SafeWalk(
            {0, 0}, [](int r, int c) { return r == 12 && c == 12; }, HoldsItem))
      keys = WalkKeys({0, 0}, *walk);
  }
  ASSERT_FALSE(keys.empty());
  const auto replay = [&](const std::string& more) {
    PutFile(run.Game / "KORVEL.SCO", before);
    fs::remove(run.Game / "KORVEL.SCO.bak");
    return RunScript(switched + keys + "\"Ann\" Enter " + more, options);
  };
  replay("");
  EXPECT_EQ(ScreenTextAt(23, 60, 21), "Scores were not saved") << "the save after the game";
  replay("x n x");
  EXPECT_EQ(PanelRow(16), Padded("New file name is"));
  EXPECT_EQ(PanelRow(17), Padded(">KORVEL.SCO"));

  ScriptRun taken = replay("x n x Enter");
  EXPECT_EQ(ScreenTextAt(23, 60, 21), "Kept old file as .bak");
  taken = replay("x n x Enter x");
  EXPECT_EQ(taken.Status, RunEnded) << taken.Error;
  EXPECT_EQ(FileBytes(run.Game / "KORVEL.SCO.bak"), before);
  EXPECT_NE(FileBytes(run.Game / "KORVEL.SCO").find("\r\n\"Ann\",0,-"), std::string::npos);

  const ScriptRun givenUp = replay("x n x Esc");
  EXPECT_EQ(givenUp.Status, RunFailed);
  EXPECT_EQ(givenUp.Error,
            "the scores were not saved to " + run.Game.string() + "/nodir/X.SCO: No such file or directory");
  EXPECT_EQ(FileBytes(run.Game / "KORVEL.SCO"), before);
}

}  // namespace
