// The key queue and how key reads show the screen and collect input from the backend.
#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include "support/test_backend.h"

namespace {

TEST(KeyQueue, KeysComeOutInTheOrderTyped) {
  TestPlatform platform;
  QueueKey("a");
  QueueKey(ExtendedKey(ScanCtrlF12));
  QueueKey("\r");
  EXPECT_EQ(WaitingKeys(), 3);
  EXPECT_EQ(ReadKey(), "a");
  const KeyString ctrlF12 = ReadKey();
  ASSERT_EQ(ctrlF12.size(), 2u);
  EXPECT_EQ(ctrlF12[0], '\0');
  EXPECT_EQ(static_cast<unsigned char>(ctrlF12[1]), 138);
  EXPECT_EQ(WaitKey(), "\r");
  EXPECT_EQ(WaitingKeys(), 0);
  QueueKey("x");
  ClearKeyQueue();
  EXPECT_EQ(WaitingKeys(), 0);
}

TEST(KeyQueue, ReadKeyWithNothingWaitingReturnsEmptyAtOnce) {
  TestPlatform platform;
  EXPECT_EQ(ReadKey(), "");
  EXPECT_EQ(platform.backend.GlanceCollects, 1);
  EXPECT_EQ(platform.backend.WaitingCollects, 0);
  EXPECT_EQ(platform.backend.PresentCalls, 0);
}

TEST(KeyQueue, PollingShowsTheScreenOnceAndThenWaits) {
  TestPlatform platform;
  platform.backend.Script("k");
  EXPECT_EQ(ReadKey(), "");   // a glance: takes nothing from the script
  EXPECT_EQ(ReadKey(), "k");  // the second empty read waits, and the key comes
  EXPECT_EQ(platform.backend.PresentCalls, 1);
  EXPECT_EQ(platform.backend.GlanceCollects, 1);
  EXPECT_EQ(platform.backend.WaitingCollects, 1);

  // The key read started the count again: the next poll glances first.
  platform.backend.Script("m");
  EXPECT_EQ(ReadKey(), "");
  EXPECT_EQ(ReadKey(), "m");
  EXPECT_EQ(platform.backend.PresentCalls, 2);
}

TEST(KeyQueue, LongPollPresentsOnlyOnce) {
  TestPlatform platform;
  platform.backend.ThrowWhenOutOfKeys = false;
  for (int i = 0; i < 10; ++i) EXPECT_EQ(ReadKey(), "");
  EXPECT_EQ(platform.backend.PresentCalls, 1);
  EXPECT_EQ(platform.backend.WaitingCollects, 9);
}

TEST(KeyQueue, WaitKeyPresentsOnceAndWaitsForTheKey) {
  TestPlatform platform;
  platform.backend.Script("zq");
  EXPECT_EQ(WaitKey(), "z");
  EXPECT_EQ(platform.backend.PresentCalls, 1);
  EXPECT_EQ(platform.backend.GlanceCollects, 0);
  QueueKey("w");  // already waiting: no present, no collect
  EXPECT_EQ(WaitKey(), "w");
  EXPECT_EQ(platform.backend.PresentCalls, 1);
  EXPECT_EQ(WaitKey(), "q");
  EXPECT_EQ(platform.backend.PresentCalls, 2);
  EXPECT_THROW(WaitKey(), OutOfKeys);
}

}  // namespace
