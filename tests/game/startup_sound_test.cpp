// The sound switch the entry point may set before the run (the desktop's --mute).
#include <gtest/gtest.h>

#include <string>

#include "game/main_loop.h"
#include "game/tunes.h"
#include "support/headless_run.h"
#include "support/screen_text.h"

namespace {

class StartupSound : public ::testing::Test {
 protected:
  // StartupSettings is global and outlives a run, so without this a muted start would carry over
  // into later tests.
  void TearDown() override { StartupSettings = StartupSettingsData{}; }
};

int RefusalTunes(const ScriptRun& run) {
  int count = 0;
  for (const TuneRecord& tune : run.Tunes) count += tune.Text == RefusalTune ? 1 : 0;
  return count;
}

TEST_F(StartupSound, WithoutChoiceTheGameStartsWithSoundOn) {
  const ScriptRun run = RunScript("Space Space Space x");
  ASSERT_EQ(run.Status, RunScriptUsedUp) << run.Error;
  EXPECT_EQ(ScreenTextAt(2, 60, 20), "F2 to turn sound off");
  EXPECT_EQ(RefusalTunes(run), 1);
}

TEST_F(StartupSound, MutedStartIsSilentUntilF2) {
  StartupSettings.SoundOn = 0;
  const ScriptRun muted = RunScript("Space Space Space x");
  ASSERT_EQ(muted.Status, RunScriptUsedUp) << muted.Error;
  // The trailing blank fills the 20 columns read, since "on" is one letter shorter than "off".
  EXPECT_EQ(ScreenTextAt(2, 60, 20), "F2 to turn sound on ");
  EXPECT_TRUE(muted.Tunes.empty());

  // SoundOn is still 0 for this second run. Both presses of x are refused, but only the one after
  // F2 is heard, so the count is 1 and not 2.
  const ScriptRun turnedOn = RunScript("Space Space Space x F2 x");
  ASSERT_EQ(turnedOn.Status, RunScriptUsedUp) << turnedOn.Error;
  EXPECT_EQ(ScreenTextAt(2, 60, 20), "F2 to turn sound off");
  EXPECT_EQ(RefusalTunes(turnedOn), 1);
}

}  // namespace
