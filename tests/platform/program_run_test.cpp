// RunOnBackend: the backend installed for the run, every kind of end caught and told apart.
#include "platform/program_run.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/end.h"
#include "support/test_backend.h"

namespace {

void Handler() {}

struct EndCase {
  const char* Name;
  void (*Program)();
  RunOutcome Expected;
};

const EndCase EndCases[] = {
    {"returns", [] {}, {0, "", false}},
    {"EndProgram", [] { EndProgram(); }, {0, "", false}},
    {"EndProgramFailed",
     [] { EndProgramFailed("the folder is in use"); },
     {1, "the folder is in use", false}},
    {"an error", [] { throw std::runtime_error("out of memory"); }, {1, "out of memory", true}},
};

TEST(RunOnBackend, CatchesEveryEndAndDropsTheRunsCloseHandler) {
  for (const EndCase& end : EndCases) {
    SCOPED_TRACE(end.Name);
    TestBackend backend;
    SetBackend(nullptr);
    SetCloseHandler(Handler);
    const RunOutcome outcome = RunOnBackend(backend, end.Program);
    EXPECT_EQ(outcome.Status, end.Expected.Status);
    EXPECT_EQ(outcome.Message, end.Expected.Message);
    EXPECT_EQ(outcome.Unexpected, end.Expected.Unexpected);
    // The backend is still there to read what the run left; a close now just ends.
    EXPECT_EQ(&CurrentBackend(), &backend);
    EXPECT_EQ(CloseHandler(), nullptr);
    SetBackend(nullptr);
  }
}

TEST(RunOnBackend, TheProgramRunsOnTheGivenBackend) {
  TestBackend backend;
  bool installed = false;
  RunOnBackend(backend, [&] { installed = &CurrentBackend() == &backend; });
  EXPECT_TRUE(installed);
  SetBackend(nullptr);
}

}  // namespace
