// The headless backend against the core's key reads, clock and speaker: when keys arrive, what
// time it is, and when a run is over.
#include "frontends/headless/headless_backend.h"

#include <gtest/gtest.h>

#include "frontends/headless/script_parser.h"
#include "game/program_reset.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/line_entry.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "support/headless_run.h"

namespace {

// Records the directives in the order they run, with the keys waiting at that moment.
class DirectiveLog final : public HeadlessDirectives {
 public:
  std::vector<std::string> Calls;
  void WriteShot(const std::string& file) override { Record("shot " + file); }
  void WriteState(const std::string& file) override { Record("state " + file); }

 private:
  void Record(std::string call) { Calls.push_back(call + " queue " + std::to_string(WaitingKeys())); }
};

class HeadlessBackendTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgramState(); }

  HeadlessBackend& Install(std::string_view text, HeadlessSettings settings = {}) {
    HeadlessScript script;
    std::string error;
    EXPECT_TRUE(ParseScript(text, script, error)) << error;
    Backend_ = std::make_unique<HeadlessBackend>(std::move(script), settings, &Log_);
    SetBackend(Backend_.get());
    Backend_->QueueLeadingKeys();
    return *Backend_;
  }

  DirectiveLog Log_;
  std::unique_ptr<HeadlessBackend> Backend_;
};

TEST_F(HeadlessBackendTest, WaitKeyTakesTheScriptOneKeyAtATime) {
  HeadlessBackend& backend = Install("a Enter F1");
  EXPECT_EQ(WaitKey(), "a");
  EXPECT_EQ(WaitingKeys(), 0);
  EXPECT_EQ(WaitKey(), "\r");
  EXPECT_EQ(WaitKey(), ExtendedKey(ScanF1));
  EXPECT_THROW(WaitKey(), HeadlessScriptEnd);
  EXPECT_EQ(backend.Presents(), 4);  // each wait shows the screen once
}

TEST_F(HeadlessBackendTest, AGlanceTakesNothingButASecondEmptyReadDoes) {
  HeadlessBackend& backend = Install("x y");
  EXPECT_EQ(ReadKey(), "");  // discarding waiting keys finds none and takes none
  EXPECT_EQ(ReadKey(), "x");
  EXPECT_EQ(ReadKey(), "");
  EXPECT_EQ(backend.Presents(), 1);
  EXPECT_EQ(WaitKey(), "y");
  EXPECT_DOUBLE_EQ(backend.Now(), 0.004);  // a millisecond for each read that found the queue empty
}

TEST_F(HeadlessBackendTest, TypeAheadIsQueuedRightAfterTheKeyBeforeIt) {
  Install("[ s t ] a [ b c ] d");
  EXPECT_EQ(WaitingKeys(), 2);  // typed while the program starts
  EXPECT_EQ(ReadKey(), "s");
  EXPECT_EQ(ReadKey(), "t");
  EXPECT_EQ(WaitKey(), "a");
  EXPECT_EQ(WaitingKeys(), 2);
  EXPECT_EQ(ReadKey(), "b");
  EXPECT_EQ(ReadKey(), "c");
  EXPECT_EQ(ReadKey(), "");
  EXPECT_EQ(WaitKey(), "d");
}

TEST_F(HeadlessBackendTest, DirectivesRunJustBeforeTheNextKeyAndAtTheLastWait) {
  HeadlessBackend& backend = Install("a shot:1.png wait:500 [ b ] state:2.json c shot:3.png");
  EXPECT_EQ(WaitKey(), "a");
  EXPECT_TRUE(Log_.Calls.empty());
  EXPECT_EQ(ReadKey(), "b");
  EXPECT_EQ(WaitKey(), "c");
  EXPECT_EQ(Log_.Calls, (std::vector<std::string>{"shot 1.png queue 0", "state 2.json queue 0"}));
  EXPECT_NEAR(backend.Now(), 0.502, 1e-9);  // two waits and the wait: directive
  EXPECT_THROW(WaitKey(), HeadlessScriptEnd);
  EXPECT_EQ(Log_.Calls.back(), "shot 3.png queue 0");
}

TEST_F(HeadlessBackendTest, AnIdleRunEndsSixtySecondsAfterTheLastKey) {
  HeadlessBackend& backend = Install("a shot:end.png");
  EXPECT_EQ(WaitKey(), "a");
  backend.SleepUntil(30);
  for (int i = 0; i < 29000; ++i) backend.CollectInput(false, 0);
  EXPECT_TRUE(Log_.Calls.empty());
  EXPECT_THROW(backend.SleepUntil(61), HeadlessScriptEnd);
  EXPECT_EQ(Log_.Calls, (std::vector<std::string>{"shot end.png queue 0"}));

  // With keys still to come, time alone never ends the run.
  HeadlessBackend& waiting = Install("a b");
  EXPECT_EQ(WaitKey(), "a");
  EXPECT_NO_THROW(waiting.SleepUntil(500));
  EXPECT_EQ(WaitKey(), "b");
}

TEST_F(HeadlessBackendTest, ClockAndDateFollowVirtualTime) {
  const struct {
    double Clock;
    int Month, Day, Year;
    double Elapsed;
    double Seconds;
    std::string Date;
  } cases[] = {
      {43200, 1, 1, 2000, 0, 43200, "01-01-2000"},
      {100.25, 3, 9, 1991, 2.5, 102.75, "03-09-1991"},
      {86399.5, 12, 31, 1999, 1, 0.5, "01-01-2000"},  // past midnight: the next day
      {86000, 2, 28, 2024, 800, 400, "02-29-2024"},
  };
  for (const auto& c : cases) {
    HeadlessBackend& backend = Install("x", {c.Clock, c.Month, c.Day, c.Year, true});
    backend.SleepUntil(c.Elapsed);
    EXPECT_NEAR(SecondsSinceMidnight(), c.Seconds, 1e-9) << c.Date;
    EXPECT_EQ(TodayDate(), c.Date);
    EXPECT_DOUBLE_EQ(backend.MonotonicSeconds(), c.Elapsed);
  }
}

TEST_F(HeadlessBackendTest, NoGraphicsMakesTheModeSwitchFail) {
  Install("", {43200, 1, 1, 2000, false});
  EXPECT_FALSE(SetScreenMode(GraphicsMode));
  EXPECT_EQ(Screen.Mode, TextMode);
  Install("");
  EXPECT_TRUE(SetScreenMode(GraphicsMode));
}

TEST_F(HeadlessBackendTest, TunesAreRecordedAndForegroundOnesTakeTheirTime) {
  HeadlessBackend& backend = Install("");
  backend.SleepUntil(1);
  PlayMusic("MBT120L4CD");
  EXPECT_DOUBLE_EQ(backend.Now(), 1);  // a background tune returns at once
  PlayMusic("MFE");
  // The foreground tune waits behind the background one and then for its own note.
  EXPECT_NEAR(backend.Now(), 2.5, 1e-9);
  EXPECT_EQ(QueuedNotes(), 0);
  ASSERT_EQ(backend.Tunes().size(), 2u);
  EXPECT_FALSE(backend.Tunes()[0].Foreground);
  EXPECT_EQ(backend.Tunes()[0].Text, "MBT120L4CD");
  EXPECT_DOUBLE_EQ(backend.Tunes()[0].Seconds, 1);
  EXPECT_EQ(backend.Tunes()[0].Notes.size(), 2u);
  EXPECT_TRUE(backend.Tunes()[1].Foreground);
  EXPECT_DOUBLE_EQ(backend.Tunes()[1].Seconds, 1);
}

TEST_F(HeadlessBackendTest, ScriptedKeysFeedOperationsCalledDirectly) {
  UseScriptedKeys("\"Ann\" Backspace \"dy\" Enter");
  EXPECT_EQ(InputLine(true), "Andy");
  EXPECT_THROW(WaitKey(), HeadlessScriptEnd);
}

}  // namespace
