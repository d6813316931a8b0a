// The replay's timeline against the real clock: its pace, a pause and faster play.
#include "frontends/sdl/replay_pace.h"

#include <gtest/gtest.h>

namespace {

TEST(ReplayPace, KeysComeAtTheirRecordedTimes) {
  ReplayPace pace;
  StartPace(pace, 100.0);
  EXPECT_DOUBLE_EQ(SecondsUntil(pace, 0, 100.0), 0);
  EXPECT_DOUBLE_EQ(SecondsUntil(pace, 1500, 100.0), 1.5);
  EXPECT_DOUBLE_EQ(SecondsUntil(pace, 1500, 101.0), 0.5);
  EXPECT_DOUBLE_EQ(SecondsUntil(pace, 1500, 102.0), 0);
  AdvancePace(pace, 102.0);
  EXPECT_DOUBLE_EQ(pace.RecordMs, 2000);
}

TEST(ReplayPace, APauseStopsTheTimelineUntilItEnds) {
  ReplayPace pace;
  StartPace(pace, 0.0);
  TogglePause(pace, 1.0);
  EXPECT_TRUE(pace.Paused);
  // Nothing is due while paused, however long it lasts.
  EXPECT_LT(SecondsUntil(pace, 1500, 50.0), 0);
  EXPECT_DOUBLE_EQ(SecondsUntil(pace, 900, 50.0), 0);
  TogglePause(pace, 50.0);
  EXPECT_FALSE(pace.Paused);
  EXPECT_DOUBLE_EQ(SecondsUntil(pace, 1500, 50.0), 0.5);
}

TEST(ReplayPace, RightDoublesTheSpeedFromNowOnUpToTheFastest) {
  ReplayPace pace;
  StartPace(pace, 0.0);
  PlayFaster(pace, 1.0);
  EXPECT_DOUBLE_EQ(pace.Speed, 2);
  // The second already played stays one second of the record.
  EXPECT_DOUBLE_EQ(pace.RecordMs, 1000);
  EXPECT_DOUBLE_EQ(SecondsUntil(pace, 3000, 1.0), 1.0);
  for (int press = 0; press < 10; ++press) PlayFaster(pace, 1.0);
  EXPECT_DOUBLE_EQ(pace.Speed, FastestReplaySpeed);
  // Right on a paused replay lets it go on at the speed it had.
  TogglePause(pace, 1.0);
  PlayFaster(pace, 1.0);
  EXPECT_FALSE(pace.Paused);
  EXPECT_DOUBLE_EQ(pace.Speed, FastestReplaySpeed);
}

}  // namespace
