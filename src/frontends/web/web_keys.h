// Browser key presses as the game's key strings: KeyboardEvent.code for the special keys, so they
// mean the same on every keyboard layout, and KeyboardEvent.key for typed text.
#pragma once
#include <string_view>

#include "platform/keyboard.h"

// The modifier keys held with a press.
struct KeyModifiers {
  bool Ctrl = false, Alt = false, Shift = false, Meta = false, AltGraph = false;
};

// The key string of a press, or empty when it means nothing to the game. The keypad moves the cursor
// whatever NumLock says: its digits would change the difficulty.
KeyString KeyForBrowserPress(std::string_view code, std::string_view key, const KeyModifiers& modifiers);
// True for Alt+Enter, the full-screen switch, which the game never sees.
bool IsFullScreenPress(std::string_view code, const KeyModifiers& modifiers);
