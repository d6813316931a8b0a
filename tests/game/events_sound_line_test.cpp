// The sound switch line of the panel.
#include "game/events.h"
#include "moves_fixture.h"
#include "support/screen_text.h"

namespace {

using SoundLineTest = MovesTest;

// The line always offers the opposite of the current state, and fully overwrites the other text.
TEST_F(SoundLineTest, TheLineOffersTheOppositeOfTheSwitch) {
  struct Case {
    std::int16_t sound;
    const char* text;
  };
  SetTextColor(15);
  for (const Case test : {Case{1, "F2 to turn sound off "}, Case{0, "F2 to turn sound on  "},
                          Case{1, "F2 to turn sound off "}}) {
    SCOPED_TRACE(test.sound);
    GameState.SoundOn = test.sound;
    LocateCursor(20, 5);

    ShowSoundLine();

    EXPECT_EQ(ScreenTextAt(2, 60, 21), test.text);
    EXPECT_EQ(TextColorAt(2, 60), 7);
    EXPECT_EQ(TextColorAt(2, 77), 7);
    EXPECT_EQ(TextRow(), 3);
    EXPECT_EQ(TextColumn(), 1);
  }
}

}  // namespace
