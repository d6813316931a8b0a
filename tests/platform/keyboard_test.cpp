// The key queue and how key reads show the screen and collect input from the backend.
#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pointer.h"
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

// Presses wait in the key queue in order with the keys; where they mean nothing they are passed by.
TEST(PointerQueue, PressesComeInOrderWithKeysAndMeanNothingToPlainReads) {
  TestPlatform platform;
  QueueKey("a");
  QueuePointer({10, 20, PointerButton::Left, false});
  QueueKey("b");
  EXPECT_EQ(WaitingKeys(), 3);
  EXPECT_EQ(ReadKey(), "a");
  EXPECT_EQ(ReadKey(), "b");  // the press is passed by
  QueuePointer({10, 20, PointerButton::Right, false});
  EXPECT_EQ(ReadKey(), "");  // a glance at a queue of presses only finds no key
  QueuePointer({10, 20, PointerButton::Left, false});
  platform.backend.Script("c");
  EXPECT_EQ(WaitKey(), "c");
}

std::vector<KeyString> PressAsTwoKeys(const PointerPress& press) {
  if (press.Button != PointerButton::Left) return {};
  return {std::to_string(press.X), ExtendedKey(ScanF6)};
}

TEST(PointerQueue, AMeaningfulPressIsReadAsItsKeysBeforeTheKeysAfterIt) {
  TestPlatform platform;
  QueuePointer({7, 0, PointerButton::Right, false});  // means nothing here
  QueuePointer({5, 0, PointerButton::Left, false});
  QueueKey("z");
  EXPECT_EQ(WaitKey(PressAsTwoKeys), "5");
  EXPECT_EQ(WaitKey(PressAsTwoKeys), ExtendedKey(ScanF6));
  EXPECT_EQ(WaitKey(PressAsTwoKeys), "z");
  EXPECT_EQ(WaitingKeys(), 0);
}

TEST(PointerQueue, AtAnAnyKeyPromptAClickIsAKeyAndTheWheelIsNot) {
  TestPlatform platform;
  QueuePointer({300, 100, PointerButton::WheelDown, false});
  QueuePointer({300, 100, PointerButton::Middle, true});
  EXPECT_EQ(WaitKey(PressAsAnyKey), "\r");
  EXPECT_EQ(WaitingKeys(), 0);
}

}  // namespace
