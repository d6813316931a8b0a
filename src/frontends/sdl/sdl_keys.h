// Key presses and typed text of SDL as the game's key strings.
#pragma once
#include <SDL.h>

#include "platform/keyboard.h"

// The key string of a pressed key, or empty when the key only types text (or means nothing).
// The keypad moves the cursor whatever NumLock says: its digits would change the difficulty.
KeyString KeyForPress(SDL_Scancode scancode, Uint16 modifiers);
// True for the keypad keys whose NumLock text must not follow their key string.
bool KeypadTypesDigit(SDL_Scancode scancode);
// True for Alt+Enter, the full-screen switch, which the game never sees.
bool IsFullScreenSwitch(SDL_Scancode scancode, Uint16 modifiers);
