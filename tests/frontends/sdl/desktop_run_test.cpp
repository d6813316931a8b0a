// The desktop run from start to end, on SDL's dummy drivers: the status it returns and what it says
// on the terminal when the program stops on an error that nothing else caught.
#include "frontends/sdl/desktop_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/end.h"
#include "platform/screen.h"

namespace {

class DesktopRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  static SdlOptions Silent() {
    SdlOptions options;
    options.Mute = true;
    return options;
  }
};

TEST_F(DesktopRunTest, TheProgramsEndGivesTheStatus) {
  EXPECT_EQ(RunOnDesktop(Silent(), [] { EndProgram(); }), 0);
  EXPECT_EQ(RunOnDesktop(Silent(), [] { throw ProgramEnded{4}; }), 4);
}

TEST_F(DesktopRunTest, AnUncaughtErrorIsToldAndEndsWithStatusOne) {
  testing::internal::CaptureStderr();
  const int status = RunOnDesktop(Silent(), [] { throw std::runtime_error("the disk caught fire"); });
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_EQ(told, "korvel: the program stopped: the disk caught fire\n");

  testing::internal::CaptureStderr();
  EXPECT_EQ(RunOnDesktop(Silent(), [] { throw 42; }), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "korvel: the program stopped: an unknown error\n");
}

TEST_F(DesktopRunTest, TheBackendIsGoneWhenTheRunHasStopped) {
  RunOnDesktop(Silent(), [] { throw std::runtime_error("stopped"); });
  EXPECT_THROW(SetScreenMode(GraphicsMode), std::logic_error);
}

}  // namespace
