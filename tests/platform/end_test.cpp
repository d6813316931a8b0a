// Ending the run: EndProgram unwinds, a close request goes to the game's handler.
#include "platform/end.h"

#include <gtest/gtest.h>

namespace {

int HandlerCalls = 0;
void CountingHandler() { ++HandlerCalls; }

TEST(EndProgram, UnwindsWithStatusZero) {
  try {
    EndProgram();
    FAIL() << "EndProgram returned";
  } catch (const ProgramEnded& ended) {
    EXPECT_EQ(ended.Status, 0);
  }
}

TEST(EndProgram, CloseRequestsGoToTheHandlerOrEndTheRun) {
  HandlerCalls = 0;
  SetCloseHandler(CountingHandler);
  RequestClose();
  EXPECT_EQ(HandlerCalls, 1);
  SetCloseHandler(nullptr);
  EXPECT_THROW(RequestClose(), ProgramEnded);
}

}  // namespace
