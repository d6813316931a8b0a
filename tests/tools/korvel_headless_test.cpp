// korvel-headless as a program: exit statuses, usage errors and the files it leaves behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/screen.h"
#include "platform/speaker.h"
#include "support/headless_run.h"
#include "support/screen_text.h"

namespace fs = std::filesystem;

namespace {

// Runs the tool through the shell and checks its exit status, its stderr and the files it leaves.
// Each fixture test has a temporary directory of its own, and Run starts the tool there, so
// relative file names land in it. The expected statuses are 0 when the game ends or is closed, 1
// when it cannot be played, 2 for bad arguments, scripts or outputs, and 3 when the script is used
// up at a wait. The tests after the fixture call the runner in this process instead, so that they
// can read the screen once it returns.
class KorvelHeadless : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so this must be a writable array and Dir_ is set
    // only afterwards.
    char pattern[] = "/tmp/korvel-headless-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    Dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(Dir_); }

  // Runs the program in the test directory; returns its exit status, with stderr in Errors_.
  int Run(const std::string& arguments, const std::string& input = "") {
    // The shell sees the arguments as they stand, so each test does its own quoting. Input goes
    // through printf as its format, which turns a backslash and n into a newline. The redirections
    // belong to the tool, and a pipeline's status is that of its last command, so printf never
    // hides the tool's status.
    const std::string command = "cd '" + Dir_.string() + "' && " +
                                (input.empty() ? "" : "printf '" + input + "' | ") + KORVEL_HEADLESS_PATH +
                                " " + arguments + " 2>errors.txt >output.txt";
    const int status = std::system(command.c_str());
    Errors_ = ReadWholeFile(Dir_ / "errors.txt");
    // A run that did not exit normally gives -1, which matches no expected status.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path Dir_;
  std::string Errors_;
};

TEST_F(KorvelHeadless, UsageAndScriptErrorsGiveStatusTwoAndNoEndFiles) {
  // Named is the part of the command line that the message must mention, so that a user can tell
  // which argument was refused.
  const struct {
    std::string Arguments, Named;
  } cases[] = {
      {"--keys 'Enter Foo'", "Foo"},         {"--keys '[ a'", "["},
      {"--keys 'wait:soon'", "wait:soon"},   {"--date 02-30-2001", "02-30-2001"},
      {"--date 2001-01-01", "2001-01-01"},   {"--clock 90000", "--clock"},
      {"--clock noon", "--clock"},           {"--volume 3", "--volume"},
      {"--dir nowhere", "nowhere"},          {"missing.txt", "missing.txt"},
      {"--keys Enter script.txt", "--keys"}, {"--notice tablet", "--notice"},
  };
  // The file has to exist, so that the row naming both --keys and script.txt is refused for having
  // two scripts and not for a missing file.
  std::ofstream(Dir_ / "script.txt") << "Enter\n";
  for (const auto& c : cases) {
    // Every run asks for end files, so one that was refused only after starting would leave a
    // trace.
    EXPECT_EQ(Run(c.Arguments + " --end-state s.json --end-shot s.png --sound-log s.log"), 2) << c.Arguments;
    EXPECT_NE(Errors_.find(c.Named), std::string::npos) << c.Arguments << " said: " << Errors_;
    EXPECT_FALSE(fs::exists(Dir_ / "s.json") || fs::exists(Dir_ / "s.png") || fs::exists(Dir_ / "s.log"))
        << c.Arguments;
  }
}

TEST_F(KorvelHeadless, AScriptUsedUpEndsWithStatusThreeAndItsFiles) {
  // The directory given to --dir must exist already; a missing one is a usage error.
  fs::create_directory(Dir_ / "game");
  ASSERT_EQ(
      Run("--dir game --keys 'shot:first.png' --end-shot end.png --end-state end.json --end-text end.txt "
          "--sound-log end.log --wav end.wav"),
      3)
      << Errors_;
  // Output files land where the tool was started, not in the program's directory.
  for (const char* file : {"first.png", "end.png", "end.json", "end.txt", "end.log", "end.wav"}) {
    EXPECT_TRUE(fs::exists(Dir_ / file)) << file;
    EXPECT_FALSE(fs::exists(Dir_ / "game" / file)) << file;
  }
  // The run ended at the wait the shot was taken at: the same screen.
  EXPECT_EQ(ReadWholeFile(Dir_ / "first.png"), ReadWholeFile(Dir_ / "end.png"));
  // Parsing throws on malformed JSON, which fails the test as well.
  const nlohmann::json state = nlohmann::json::parse(ReadWholeFile(Dir_ / "end.json"));
  EXPECT_EQ(state["Screen"]["Mode"], "graphics");
  // A line is 80 one-byte characters and a newline, 81 bytes; a missing newline or a short line
  // would break the multiple.
  EXPECT_EQ(ReadWholeFile(Dir_ / "end.txt").size() % 81, 0u);

  const std::string wav = ReadWholeFile(Dir_ / "end.wav");
  // 44 bytes is the header alone, so a run without any sound passes too.
  ASSERT_GE(wav.size(), 44u);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  // The fields are little-endian: 44 AC 00 00 is 0xAC44, or 44100. The lengths are given because
  // the zero bytes would otherwise end the strings early.
  EXPECT_EQ(wav.substr(22, 2), std::string("\x01\x00", 2));          // mono
  EXPECT_EQ(wav.substr(24, 4), std::string("\x44\xAC\x00\x00", 4));  // 44100 Hz
  EXPECT_EQ(wav.substr(34, 2), std::string("\x10\x00", 2));          // 16-bit
  EXPECT_EQ(wav.size() % 2, 0u);
}

// Why the run ended is said in one line; the game's own end says nothing.
TEST_F(KorvelHeadless, EachEndOfAScriptIsSaidInOneLine) {
  // One Space is not enough to get through the opening pages, so the script runs out at a wait.
  EXPECT_EQ(Run("--keys 'Space'"), 3);
  EXPECT_EQ(Errors_, "korvel-headless: script ended while the game waits for a key\n");
  // Past the title, F3 and y end the game and N leaves the program; a close needs no key after it.
  EXPECT_EQ(Run("--keys 'Space Space Space F3 y n'"), 0);
  EXPECT_EQ(Errors_, "");
  EXPECT_EQ(Run("--keys 'Space Space Space close'"), 0);
  EXPECT_EQ(Errors_, "");
}

TEST_F(KorvelHeadless, ScriptsComeFromFilesStdinOrTheCommandLine) {
  // The comment line must not count as a key, or this run would differ from the two below.
  std::ofstream(Dir_ / "script.txt") << "# the title screen\nshot:a.png\n";
  EXPECT_EQ(Run("script.txt --end-state file.json"), 3) << Errors_;
  EXPECT_EQ(Run("- --end-state stdin.json", "shot:b.png\\n"), 3) << Errors_;
  EXPECT_EQ(Run("--keys 'shot:c.png' --end-state keys.json"), 3) << Errors_;
  EXPECT_EQ(ReadWholeFile(Dir_ / "a.png"), ReadWholeFile(Dir_ / "b.png"));
  EXPECT_EQ(ReadWholeFile(Dir_ / "a.png"), ReadWholeFile(Dir_ / "c.png"));
  // Equal bytes also mean that the state holds nothing that changes from one run to the next, such
  // as a path.
  EXPECT_EQ(ReadWholeFile(Dir_ / "file.json"), ReadWholeFile(Dir_ / "stdin.json"));
}

TEST_F(KorvelHeadless, WithoutGraphicsTheProgramEndsWithItsMessage) {
  // A game that cannot be played ends as a failure, with the end files all the same.
  ASSERT_EQ(Run("--no-graphics --keys '' --end-text end.txt --end-state end.json"), 1) << Errors_;
  // The reason is told on the game's own screen, so stderr stays empty although the status is 1.
  EXPECT_EQ(Errors_, "");
  const std::string text = ReadWholeFile(Dir_ / "end.txt");
  ASSERT_EQ(text.size(), 25u * 81);
  // The message is 70 characters long; 10 blanks and the newline make up the 81 bytes of row 1.
  EXPECT_EQ(text.substr(0, 81), "This program requires either EGA or VGA in order to operate correctly." +
                                    std::string(10, ' ') + "\n");
  EXPECT_EQ(nlohmann::json::parse(ReadWholeFile(Dir_ / "end.json"))["Screen"]["Mode"], "text");
}

// --spoken: what a screen reader is told, each key's answer after a line "--", the last screen the
// program ended on too; the run itself is the same with it or without it.
TEST_F(KorvelHeadless, TheSpokenLogTellsEachKeysAnswerAndLeavesTheRunAsItIs) {
  const std::string keys = "--keys 'Space Space Space F2 Right Enter F3 y n'";
  ASSERT_EQ(Run(keys + " --spoken spoken.txt --end-state with.json --sound-log with.log"), 0) << Errors_;
  ASSERT_EQ(Run(keys + " --end-state without.json --sound-log without.log"), 0) << Errors_;
  EXPECT_EQ(ReadWholeFile(Dir_ / "with.json"), ReadWholeFile(Dir_ / "without.json"));
  EXPECT_EQ(ReadWholeFile(Dir_ / "with.log"), ReadWholeFile(Dir_ / "without.log"));
  const std::string spoken = ReadWholeFile(Dir_ / "spoken.txt");
  // The title page opens the log without a key before it.
  EXPECT_EQ(spoken.rfind("Version ", 0), 0u) << spoken;
  const std::string tail =
      "--\nRow 1, column 1: visited, 0 deadly neighbours.\nF2 to turn sound on\n"
      "--\nRow 1, column 2: open.\n--\nRow 1, column 2: visited, 0 deadly neighbours.\nYour score is 1\n"
      "--\nAre you sure?\n--\nYour score is 0\nPlay again?\n"
      "--\nThank you for playing KORVEL\nYour comments are welcome. Please write to us at\n";
  ASSERT_GE(spoken.size(), tail.size());
  EXPECT_EQ(spoken.substr(spoken.size() - tail.size()), tail);
  // Keys typed ahead (as a click's cursor keys come) tell the cell they end on, not each on the way.
  ASSERT_EQ(Run("--keys 'Space Space Space F2 Right Enter [ Right Down ]' --spoken ahead.txt"), 3) << Errors_;
  const std::string ahead = ReadWholeFile(Dir_ / "ahead.txt");
  const std::string answer = "--\nRow 2, column 3: open.\nYour score is 1\n";
  ASSERT_GE(ahead.size(), answer.size());
  EXPECT_EQ(ahead.substr(ahead.size() - answer.size()), answer) << ahead;
  // A log that cannot be written is a usage error, as every output is.
  EXPECT_EQ(Run("--keys 'Space' --spoken no/such/dir/spoken.txt"), 2);
  EXPECT_NE(Errors_.find("no/such/dir/spoken.txt"), std::string::npos) << Errors_;
}

TEST_F(KorvelHeadless, UnwritableOutputsAreReportedNotIgnored) {
  // A shot fails in the middle of the script and an end file after it; both give the same status
  // as a usage error.
  EXPECT_EQ(Run("--keys 'shot:no/such/dir/a.png'"), 2);
  EXPECT_NE(Errors_.find("no/such/dir/a.png"), std::string::npos) << Errors_;
  EXPECT_EQ(Run("--keys '' --end-state no/such/dir/s.json"), 2);
  EXPECT_NE(Errors_.find("no/such/dir/s.json"), std::string::npos) << Errors_;
}

TEST(RunScript, RunsTheProgramInThisProcessAndLeavesItsState) {
  // The program's globals are left as they were when the run ended, so the checks below read the
  // title screen from them.
  const ScriptRun run = RunScript("state:title.json");
  EXPECT_EQ(run.Status, RunScriptUsedUp) << run.Error;
  EXPECT_TRUE(fs::exists(run.Dir / "title.json"));
  // The title screen waits with its prompt at row 24, column 60.
  EXPECT_EQ(ScreenTextAt(24, 60, 16), "Any key to go on");
  EXPECT_GT(TextColorAt(24, 60), 0);
  EXPECT_EQ(Screen.Mode, GraphicsMode);
  EXPECT_EQ(QueuedNotes(), 0);

  ScriptRunOptions options;
  options.NoGraphics = true;
  const ScriptRun noGraphics = RunScript("", options);
  EXPECT_EQ(noGraphics.Status, RunFailed);
  // Row 1 holds the message about EGA or VGA, and the text goes on here.
  EXPECT_EQ(TextModeTextAt(2, 1, 17), "You appear to be ");
  // Each run has its own directory, so the files of the first are not overwritten by the second.
  EXPECT_NE(noGraphics.Dir, run.Dir);
}

TEST(RunHeadless, TheTitlePageSpeaksOfTheWindowOrOfThePage) {
  for (const bool browser : {false, true}) {
    HeadlessOptions options;
    options.Notice = browser ? "browser" : "desktop";
    std::string error;
    ASSERT_EQ(RunHeadless(options, error), RunScriptUsedUp) << error;
    EXPECT_EQ(ScreenTextAt(18, 6, 50), browser ? "Alt+Enter switches between the page and the full s"
                                               : "Alt+Enter switches between the window and the full");
    EXPECT_EQ(ScreenTextAt(19, 6, 18), browser ? "Closing the page s" : "Closing the window");
    EXPECT_EQ(ScreenTextAt(20, 6, 10), "The mouse:");
  }
  // A touch screen's page: a finger instead of the keys and the mouse.
  HeadlessOptions touch;
  touch.Notice = "touch";
  std::string error;
  ASSERT_EQ(RunHeadless(touch, error), RunScriptUsedUp) << error;
  EXPECT_EQ(ScreenTextAt(18, 6, 67), "A tap moves the cursor; a tap on the cursor's square steps onto it.");
  EXPECT_EQ(ScreenTextAt(19, 6, 18), "Closing the page s");
  EXPECT_EQ(ScreenTextAt(20, 6, 68), "A finger held on a square marks it death; Mark changes what taps do.");
}

}  // namespace
