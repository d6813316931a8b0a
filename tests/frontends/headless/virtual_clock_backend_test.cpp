// The virtual clock the test, fuzz and random-play backends build on: only waits move time on, and
// only a wait asks for a key.
#include "frontends/headless/virtual_clock_backend.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace {

class CountingBackend : public VirtualClockBackend {
 public:
  int KeysWanted = 0;

 protected:
  void KeyWanted(double) override {
    ++KeysWanted;
    QueueKey("k");
  }
};

TEST(VirtualClockBackend, OnlyWaitsMoveTimeOnAndAskForKeys) {
  CountingBackend backend;
  backend.TimeOfDay = 1000;
  backend.Date = "02-29-2024";
  SetBackend(&backend);
  ClearKeyQueue();

  EXPECT_EQ(ReadKey(), "");  // a glance: a millisecond passes, no key is asked for
  EXPECT_EQ(backend.KeysWanted, 0);
  EXPECT_DOUBLE_EQ(backend.Now, 0.001);
  EXPECT_EQ(WaitKey(), "k");
  EXPECT_EQ(backend.KeysWanted, 1);
  EXPECT_DOUBLE_EQ(backend.Now, 0.002);

  backend.SleepUntil(5.0);
  backend.SleepUntil(2.0);  // never backwards
  EXPECT_DOUBLE_EQ(backend.MonotonicSeconds(), 5.0);
  EXPECT_DOUBLE_EQ(SecondsSinceMidnight(), 1005.0);
  EXPECT_EQ(TodayDate(), "02-29-2024");

  ResetScreen();
  EXPECT_TRUE(SetScreenMode(GraphicsMode));
  backend.GraphicsAvailable = false;
  EXPECT_FALSE(SetScreenMode(GraphicsMode));
  SetBackend(nullptr);
  ResetScreen();
}

}  // namespace
