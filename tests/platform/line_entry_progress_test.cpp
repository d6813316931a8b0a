// What a backend sees of a line entry at each of its waits: whether one is open, and the line so far.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/keyboard.h"
#include "platform/line_entry.h"
#include "platform/screen.h"
#include "support/test_backend.h"

namespace {

// Notes the line entry as it stands whenever the program waits for a key.
class WatchingBackend : public TestBackend {
 public:
  std::vector<std::pair<bool, std::string>> Seen;

  void CollectInput(bool waiting, double maxSeconds) override {
    if (waiting) Seen.emplace_back(LineEntryOpen(), std::string(LineBeingTyped()));
    TestBackend::CollectInput(waiting, maxSeconds);
  }
};

using Seen = std::vector<std::pair<bool, std::string>>;

TEST(LineEntryProgress, EachWaitSeesTheLineAsTheEntryHoldsIt) {
  TestPlatform platform;
  WatchingBackend backend;
  SetBackend(&backend);
  // A refused character and the row's end are what the entry holds, not what was typed.
  backend.Script("ab\"\bc\r");
  LocateCursor(24, 60);
  EXPECT_EQ(InputLine(true, 0, "\""), "ac");
  EXPECT_EQ(backend.Seen,
            (Seen{{true, ""}, {true, "a"}, {true, "ab"}, {true, "ab"}, {true, "a"}, {true, "ac"}}));
  EXPECT_FALSE(LineEntryOpen());
  EXPECT_EQ(LineBeingTyped(), "");
  SetBackend(&platform.backend);
}

TEST(LineEntryProgress, BothEntriesOpenAndCloseAndOtherWaitsSeeNone) {
  TestPlatform platform;
  WatchingBackend backend;
  SetBackend(&backend);
  backend.Script("x");
  backend.Script("F.SCO\r");
  EXPECT_EQ(WaitKey(), "x");
  LocateCursor(17, 60);
  EXPECT_EQ(InputText(">"), "F.SCO");
  EXPECT_EQ(backend.Seen.front(), (std::pair<bool, std::string>{false, ""}));
  EXPECT_EQ(backend.Seen.back(), (std::pair<bool, std::string>{true, "F.SCO"}));
  EXPECT_FALSE(LineEntryOpen());
  SetBackend(&platform.backend);
}

TEST(LineEntryProgress, AnEntryLeftByTheEndOfTheProgramIsClosed) {
  TestPlatform platform;
  WatchingBackend backend;
  SetBackend(&backend);
  backend.Script("Ha");  // then the keys run out in the middle of the entry
  LocateCursor(24, 60);
  EXPECT_THROW(InputLine(true), OutOfKeys);
  EXPECT_TRUE(backend.Seen.back().first);
  EXPECT_FALSE(LineEntryOpen());
  SetBackend(&platform.backend);
}

}  // namespace
