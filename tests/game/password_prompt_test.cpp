// Ctrl+F12: the access-code prompt, the reveal mode it switches, and what any use costs.
#include "game/password_prompt.h"

#include <cstdlib>

#include "game/command_keys.h"
#include "game/panel.h"
#include "loop_fixture.h"
#include "support/screen_text.h"

namespace {

// Each test starts without the setting, and leaves none behind.
class PasswordKeyTest : public LoopTest {
 protected:
  void SetUp() override {
    LoopTest::SetUp();
    unsetenv("KORVEL_ACCESS_CODE");
    // A death cell in the middle of the board, which only the revealed look shows.
    Place(0, 6, 6, DeathCode, Hidden);
    DrawLayer(0);
    GameState.Score = 25;
  }
  void TearDown() override { unsetenv("KORVEL_ACCESS_CODE"); }

  // Hidden death cells show a grey box with a white skull when revealed, plain grey otherwise.
  static bool DeathCellRevealed() {
    for (int y = 26 * 6 + 3; y < 26 * 6 + 23; ++y)
      for (int x = 35 * 6 + 3; x < 35 * 6 + 32; ++x)
        if (GetPixel(x, y) == 15) return true;
    return false;
  }

  TurnOutcome Enter(const KeyString& typed) {
    for (const char character : typed) platform_.backend.ScriptKey(std::string(1, character));
    return HandleKey(ExtendedKey(ScanCtrlF12));
  }
};

TEST_F(PasswordKeyTest, TheRightCodeRevealsTheLayerAndCostsTheScore) {
  EXPECT_EQ(Enter("MobK"), NextTurn);
  EXPECT_EQ(GameState.RevealMode, 1);
  EXPECT_EQ(GameState.Score, 0);
  EXPECT_TRUE(DeathCellRevealed());
  EXPECT_EQ(ScreenTextAt(24, 60, 21), std::string(21, ' '));
  ShowStatus();
  EXPECT_EQ(ScreenTextAt(1, 60, 13), "F1 for help *");
  EXPECT_TRUE(Tunes().empty());
}

// Case matters, extended keys count two characters, and Enter after the first key is just a key.
TEST_F(PasswordKeyTest, WrongEntriesLeaveOrEndTheRevealMode) {
  struct Case {
    const char* name;
    KeyString typed;
  };
  const Case cases[] = {
      {"Enter at once", "\r"},        {"wrong case", "mobk"},
      {"Enter after a key", "Mob\r"}, {"an extended key inside", std::string("Mo") + ExtendedKey(ScanF1)},
      {"a longer try", "MobX"},
  };
  for (const Case& c : cases) {
    for (const std::int16_t revealed : {0, 1}) {
      SCOPED_TRACE(::testing::Message() << c.name << ", reveal mode " << revealed);
      SetUp();
      if (revealed == 1) {
        Enter("MobK");
        ASSERT_TRUE(DeathCellRevealed());
        GameState.Score = 25;
      }
      EXPECT_EQ(Enter(c.typed), NextTurn);
      EXPECT_TRUE(platform_.backend.ScriptedKeys.empty());
      EXPECT_EQ(GameState.RevealMode, 0);
      EXPECT_EQ(GameState.Score, 0);
      EXPECT_FALSE(DeathCellRevealed());
      EXPECT_EQ(GetPixel(455, 100), 14);  // the board frame
      EXPECT_EQ(ScreenTextAt(24, 60, 21), std::string(21, ' '));
    }
  }
}

// The prompt shows while the code is typed, and what is typed is never shown.
TEST_F(PasswordKeyTest, ThePromptShowsNothingTyped) {
  platform_.backend.Script("Mo");
  EXPECT_THROW(HandleKey(ExtendedKey(ScanCtrlF12)), OutOfKeys);
  EXPECT_EQ(ScreenTextAt(24, 60, 21), "Password:            ");
  EXPECT_EQ(TextColorAt(24, 60), 15);
}

// Keys typed ahead are taken by the prompt, not left for the next turn.
TEST_F(PasswordKeyTest, TypedAheadCodeIsTaken) {
  for (const char character : std::string("MobK")) QueueKey(std::string(1, character));
  HandleKey(ExtendedKey(ScanCtrlF12));
  EXPECT_EQ(GameState.RevealMode, 1);
  EXPECT_EQ(WaitingKeys(), 0);
}

TEST_F(PasswordKeyTest, TheCodeIsASetting) {
  setenv("KORVEL_ACCESS_CODE", "z9!Q", 1);
  EXPECT_EQ(AccessCode(), "z9!Q");
  Enter("MobK");
  EXPECT_EQ(GameState.RevealMode, 0);
  Enter("z9!Q");
  EXPECT_EQ(GameState.RevealMode, 1);
  unsetenv("KORVEL_ACCESS_CODE");
  EXPECT_EQ(AccessCode(), "MobK");
}

}  // namespace
