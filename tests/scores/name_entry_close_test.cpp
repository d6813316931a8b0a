// A close request while the winner's name is asked keeps the game: it is entered under what was typed
// so far, or the account's name, and saved with the counters that already hold it.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <string>

#include "scores/score_panel.h"
#include "shared/game_state.h"
#include "support/headless_run.h"
#include "support/planned_game.h"

namespace {

// Line n (1-based) of a score file, without its CR LF.
std::string FileLine(const std::string& bytes, int n) {
  std::size_t start = 0;
  for (int line = 1; line < n; ++line) start = bytes.find("\r\n", start) + 2;
  return bytes.substr(start, bytes.find("\r\n", start) - start);
}

std::string Account() {
  const passwd* entry = getpwuid(getuid());
  return entry != nullptr ? std::string(entry->pw_name).substr(0, LongestName) : "";
}

TEST(NameEntryClose, TheWonGameIsSavedUnderTheNameTypedSoFar) {
  const PlannedGame won = PlanWonGame();
  ScriptRunOptions options;
  options.ClockSeconds = won.Clock;
  const struct {
    const char* What;
    std::string Typed;  // the keys at "Enter your name below", before the close
    std::string Name;   // the name the file then holds
  } cases[] = {
      {"part of a name", "\"Hal\"", "Hal"},
      {"nothing typed: the account's name", "", Account()},
      {"typed and taken back", "H a Backspace Backspace", Account()},
      {"after Enter alone asked again", "Enter \"Jo\"", "Jo"},
      {"the refused double quote is not taken", "H Quote a l", "Hal"},
      {"a name entered before the close is not entered twice", "\"Ann\" Enter", "Ann"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const ScriptRun run = RunScript(TitleKeys + won.Keys + c.Typed + " close", options);
    ASSERT_EQ(run.Status, RunEnded) << run.Error;
    const std::string file = ReadWholeFile(run.Dir / "KORVEL.SCO");
    ASSERT_EQ(FileLine(file, 1), "1,0");
    const std::string points = std::to_string(GameState.Score);
    EXPECT_EQ(FileLine(file, 2), "\"" + c.Name + "\",0,-" + points + ",\"01-01-2000\"");
    EXPECT_EQ(FileLine(file, 3), "\"\",-1,-1,\"\"");
    // The counters of difficulty 0 hold the same win.
    EXPECT_EQ(FileLine(file, 24), "1,0," + points);
  }
}

TEST(NameEntryClose, AnUnnamedPlayerIsTheAccountHeldToTheNameRules) {
  const std::string account = Account();
  ASSERT_FALSE(account.empty());
  EXPECT_EQ(UnnamedPlayer(), account);
  EXPECT_LE(UnnamedPlayer().size(), static_cast<std::size_t>(LongestName));
}

}  // namespace
