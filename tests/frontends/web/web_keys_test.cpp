// Browser key presses as the game's key strings: the desktop's strings for the same keys.
#include "frontends/web/web_keys.h"

#include <gtest/gtest.h>

#include "frontends/sdl/sdl_keys.h"

namespace {

// The expected form of an extended key, a NUL followed by its scan code, written out here so that
// the checks do not depend on the code under test.
KeyString Extended(unsigned char scan) { return KeyString(1, '\0') + static_cast<char>(scan); }

// The flags are given by position: Ctrl, Alt, Shift, Meta, AltGraph. Reordering the fields of
// KeyModifiers would still compile but change what these constants mean.
constexpr KeyModifiers None{};
constexpr KeyModifiers Ctrl{true, false, false, false, false};
constexpr KeyModifiers Alt{false, true, false, false, false};
constexpr KeyModifiers Shift{false, false, true, false, false};
constexpr KeyModifiers Meta{false, false, false, true, false};
// Ctrl and Alt are set along with AltGraph, so a check for Ctrl alone would mistake a character
// typed with AltGr for a shortcut.
constexpr KeyModifiers AltGraph{true, true, false, false, true};  // as Chromium reports AltGr on Linux

// Uses the desktop's KeyForPress as the reference, so that a key gives the same string in both
// front ends.
TEST(KeyForBrowserPress, GivesTheDesktopsStringForEverySpecialKey) {
  // KeyboardEvent.code against the SDL scan code of the same key; with NumLock on the keypad's key
  // is a digit, and the key string must not change.
  struct Pair {
    const char* Code;
    const char* Key;
    SDL_Scancode Scancode;
  };
  // Some keypad codes appear twice with different key names. Numpad7 comes as "7" and as "Home",
  // and both must give the string of the same scan code, because the code decides and not the
  // name.
  const Pair pairs[] = {
      {"Enter", "Enter", SDL_SCANCODE_RETURN},
      {"NumpadEnter", "Enter", SDL_SCANCODE_KP_ENTER},
      {"Backspace", "Backspace", SDL_SCANCODE_BACKSPACE},
      {"Escape", "Escape", SDL_SCANCODE_ESCAPE},
      {"Tab", "Tab", SDL_SCANCODE_TAB},
      {"F1", "F1", SDL_SCANCODE_F1},
      {"F2", "F2", SDL_SCANCODE_F2},
      {"F3", "F3", SDL_SCANCODE_F3},
      {"F4", "F4", SDL_SCANCODE_F4},
      {"F5", "F5", SDL_SCANCODE_F5},
      {"F6", "F6", SDL_SCANCODE_F6},
      {"F7", "F7", SDL_SCANCODE_F7},
      {"F8", "F8", SDL_SCANCODE_F8},
      {"F9", "F9", SDL_SCANCODE_F9},
      {"F10", "F10", SDL_SCANCODE_F10},
      {"F11", "F11", SDL_SCANCODE_F11},
      {"F12", "F12", SDL_SCANCODE_F12},
      {"Home", "Home", SDL_SCANCODE_HOME},
      {"ArrowUp", "ArrowUp", SDL_SCANCODE_UP},
      {"PageUp", "PageUp", SDL_SCANCODE_PAGEUP},
      {"ArrowLeft", "ArrowLeft", SDL_SCANCODE_LEFT},
      {"ArrowRight", "ArrowRight", SDL_SCANCODE_RIGHT},
      {"End", "End", SDL_SCANCODE_END},
      {"ArrowDown", "ArrowDown", SDL_SCANCODE_DOWN},
      {"PageDown", "PageDown", SDL_SCANCODE_PAGEDOWN},
      {"Insert", "Insert", SDL_SCANCODE_INSERT},
      {"Delete", "Delete", SDL_SCANCODE_DELETE},
      {"Numpad7", "7", SDL_SCANCODE_KP_7},
      {"Numpad7", "Home", SDL_SCANCODE_KP_7},
      {"Numpad8", "8", SDL_SCANCODE_KP_8},
      {"Numpad9", "9", SDL_SCANCODE_KP_9},
      {"Numpad4", "4", SDL_SCANCODE_KP_4},
      {"Numpad5", "5", SDL_SCANCODE_KP_5},
      {"Numpad5", "Clear", SDL_SCANCODE_KP_5},
      {"Numpad6", "6", SDL_SCANCODE_KP_6},
      {"Numpad1", "1", SDL_SCANCODE_KP_1},
      {"Numpad2", "ArrowDown", SDL_SCANCODE_KP_2},
      {"Numpad3", "3", SDL_SCANCODE_KP_3},
      {"Numpad0", "0", SDL_SCANCODE_KP_0},
      {"NumpadDecimal", ".", SDL_SCANCODE_KP_PERIOD},
      {"NumpadDecimal", ",", SDL_SCANCODE_KP_PERIOD},
  };
  for (const Pair& pair : pairs) {
    // Ctrl is tried on each key because it changes F12 and must leave the others as the desktop
    // has them.
    for (const bool ctrl : {false, true}) {
      const KeyModifiers modifiers{ctrl, false, false, false, false};
      EXPECT_EQ(KeyForBrowserPress(pair.Code, pair.Key, modifiers),
                KeyForPress(pair.Scancode, ctrl ? KMOD_LCTRL : KMOD_NONE))
          << pair.Code << " " << pair.Key << (ctrl ? " with Ctrl" : "");
    }
    // The comparison above would also hold if both sides returned nothing, so a real string is
    // demanded here. Keypad 5 is the exception: it gives no key on either side.
    EXPECT_FALSE(KeyForBrowserPress(pair.Code, pair.Key, None).empty() && pair.Scancode != SDL_SCANCODE_KP_5)
        << pair.Code;
  }
  // The loop compares the two front ends just with each other; this pins Ctrl+F12 to its actual
  // scan code.
  EXPECT_EQ(KeyForBrowserPress("F12", "F12", Ctrl), Extended(138));
}

// For character keys the key name supplies the text, which arrives as UTF-8 and leaves as one code
// page 437 byte: the two bytes of é become 0x82.
TEST(KeyForBrowserPress, TypesTextAsCodePage437) {
  struct Case {
    const char* Code;
    const char* Key;
    KeyModifiers Modifiers;
    KeyString Expected;
  };
  // Ctrl and Meta suppress the character, while Shift, Alt and AltGr let it through. Names such as
  // "Shift" and "Dead" are words for a key, not text, so they type nothing, and neither does an
  // empty name.
  const Case cases[] = {
      {"KeyA", "a", None, "a"},
      {"KeyA", "A", Shift, "A"},
      {"Digit7", "7", None, "7"},
      {"Space", " ", None, " "},
      {"Quote", "\"", Shift, "\""},
      {"Comma", ",", None, ","},
      {"NumpadAdd", "+", None, "+"},
      {"NumpadMultiply", "*", None, "*"},
      {"KeyQ", "@", AltGraph, "@"},             // AltGr types
      {"Minus", "\xC3\x9F", None, "\xE1"},      // ß
      {"Semicolon", "\xC3\xA9", None, "\x82"},  // é
      {"KeyE", "\xE2\x82\xAC", AltGraph, ""},   // € is not in the code page
      {"KeyC", "c", Ctrl, ""},                  // the browser's shortcuts stay the browser's
      {"KeyV", "v", Meta, ""},
      {"KeyX", "x", Alt, "x"},
      {"ShiftLeft", "Shift", Shift, ""},
      {"BracketLeft", "Dead", None, ""},
      {"", "Unidentified", None, ""},
      {"", "", None, ""},
      {"KeyA", "\x01", None, ""},  // a control character typed as text
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeyForBrowserPress(c.Code, c.Key, c.Modifiers), c.Expected) << c.Code << " " << c.Key;
  }
}

// Either Enter counts when Alt is held. Enter without Alt and Alt with another key are refused,
// the same rule that IsFullScreenSwitch follows on the desktop.
TEST(IsFullScreenPress, IsAltEnterOnly) {
  EXPECT_TRUE(IsFullScreenPress("Enter", Alt));
  EXPECT_TRUE(IsFullScreenPress("NumpadEnter", Alt));
  EXPECT_FALSE(IsFullScreenPress("Enter", None));
  EXPECT_FALSE(IsFullScreenPress("Enter", Ctrl));
  EXPECT_FALSE(IsFullScreenPress("KeyF", Alt));
  // The desktop agrees.
  EXPECT_TRUE(IsFullScreenSwitch(SDL_SCANCODE_RETURN, KMOD_LALT));
}

}  // namespace
