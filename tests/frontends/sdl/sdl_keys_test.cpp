// Key presses as the game's key strings.
#include "frontends/sdl/sdl_keys.h"

#include <gtest/gtest.h>

namespace {

// The leading NUL tells an extended key from a typed character: Extended(72) is the Up key, while
// "H", whose character code is also 72, is a letter.
KeyString Extended(unsigned char scan) { return KeyString(1, '\0') + static_cast<char>(scan); }

// Checks the mapping of single presses as a plain function of scan code and modifiers, with no
// window or event queue.
TEST(KeyForPress, GivesTheGamesKeyStrings) {
  struct Case {
    SDL_Scancode Scancode;
    Uint16 Modifiers;
    KeyString Expected;
  };
  // F1 to F10 run from 59 to 68, so F3 is 61, but F11 and F12 go on at 133 and 134. Ctrl turns F12
  // into 138 yet leaves F1 at 59, and Shift leaves F3 alone. An empty string means that the press
  // itself gives no key.
  const Case cases[] = {
      {SDL_SCANCODE_F1, 0, Extended(59)},
      {SDL_SCANCODE_F10, 0, Extended(68)},
      {SDL_SCANCODE_F11, 0, Extended(133)},
      {SDL_SCANCODE_F12, 0, Extended(134)},
      {SDL_SCANCODE_F12, KMOD_LCTRL, Extended(138)},
      {SDL_SCANCODE_F12, KMOD_RCTRL, Extended(138)},
      {SDL_SCANCODE_F1, KMOD_LCTRL, Extended(59)},
      {SDL_SCANCODE_F3, KMOD_LSHIFT, Extended(61)},
      {SDL_SCANCODE_RETURN, 0, "\r"},
      {SDL_SCANCODE_KP_ENTER, 0, "\r"},
      {SDL_SCANCODE_BACKSPACE, 0, "\b"},
      {SDL_SCANCODE_ESCAPE, 0, "\x1b"},
      {SDL_SCANCODE_TAB, 0, "\t"},
      {SDL_SCANCODE_HOME, 0, Extended(71)},
      {SDL_SCANCODE_UP, 0, Extended(72)},
      {SDL_SCANCODE_PAGEUP, 0, Extended(73)},
      {SDL_SCANCODE_LEFT, 0, Extended(75)},
      {SDL_SCANCODE_RIGHT, 0, Extended(77)},
      {SDL_SCANCODE_END, 0, Extended(79)},
      {SDL_SCANCODE_DOWN, 0, Extended(80)},
      {SDL_SCANCODE_PAGEDOWN, 0, Extended(81)},
      {SDL_SCANCODE_INSERT, 0, Extended(82)},
      {SDL_SCANCODE_DELETE, 0, Extended(83)},
      // The keypad moves the cursor with NumLock on as well as off.
      {SDL_SCANCODE_KP_7, KMOD_NUM, Extended(71)},
      {SDL_SCANCODE_KP_8, KMOD_NUM, Extended(72)},
      {SDL_SCANCODE_KP_9, 0, Extended(73)},
      {SDL_SCANCODE_KP_4, KMOD_NUM, Extended(75)},
      {SDL_SCANCODE_KP_6, 0, Extended(77)},
      {SDL_SCANCODE_KP_1, KMOD_NUM, Extended(79)},
      {SDL_SCANCODE_KP_2, KMOD_NUM, Extended(80)},
      {SDL_SCANCODE_KP_3, 0, Extended(81)},
      {SDL_SCANCODE_KP_0, KMOD_NUM, Extended(82)},
      {SDL_SCANCODE_KP_PERIOD, KMOD_NUM, Extended(83)},
      {SDL_SCANCODE_KP_5, KMOD_NUM, ""},
      // Typed characters come as text, not as presses.
      {SDL_SCANCODE_A, 0, ""},
      {SDL_SCANCODE_7, 0, ""},
      {SDL_SCANCODE_KP_PLUS, KMOD_NUM, ""},
      {SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, ""},
  };
  for (const Case& c : cases) {
    // A failing row is reported by SDL's name for the key and its modifier bits.
    EXPECT_EQ(KeyForPress(c.Scancode, c.Modifiers), c.Expected)
        << SDL_GetScancodeName(c.Scancode) << " modifiers " << c.Modifiers;
  }
}

// Both halves of the combination matter: Enter alone or with Ctrl is refused, and so is Alt with
// F4.
TEST(KeyForPress, OnlyAltEnterSwitchesFullScreen) {
  EXPECT_TRUE(IsFullScreenSwitch(SDL_SCANCODE_RETURN, KMOD_LALT));
  EXPECT_TRUE(IsFullScreenSwitch(SDL_SCANCODE_KP_ENTER, KMOD_RALT));
  EXPECT_FALSE(IsFullScreenSwitch(SDL_SCANCODE_RETURN, 0));
  EXPECT_FALSE(IsFullScreenSwitch(SDL_SCANCODE_RETURN, KMOD_LCTRL));
  EXPECT_FALSE(IsFullScreenSwitch(SDL_SCANCODE_F4, KMOD_LALT));
}

}  // namespace
