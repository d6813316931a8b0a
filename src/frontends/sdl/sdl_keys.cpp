// Key presses as key strings: scan codes, so the keys mean the same on every keyboard layout.
#include "frontends/sdl/sdl_keys.h"

// Turns SDL key presses into the key strings the game reads. HandleKeyDown notes KeypadTypesDigit
// for the text that may follow, then asks IsFullScreenSwitch, and calls KeyForPress only when the
// press is not that switch. None of the three keeps any state.
KeyString KeyForPress(SDL_Scancode scancode, Uint16 modifiers) {
  switch (scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_RETURN2:
    case SDL_SCANCODE_KP_ENTER:
      return "\r";
    case SDL_SCANCODE_BACKSPACE:
      return "\b";
    case SDL_SCANCODE_ESCAPE:
      return "\x1b";
    case SDL_SCANCODE_TAB:
      return "\t";
    case SDL_SCANCODE_F1:
    case SDL_SCANCODE_F2:
    case SDL_SCANCODE_F3:
    case SDL_SCANCODE_F4:
    case SDL_SCANCODE_F5:
    case SDL_SCANCODE_F6:
    case SDL_SCANCODE_F7:
    case SDL_SCANCODE_F8:
    case SDL_SCANCODE_F9:
    case SDL_SCANCODE_F10:
      // SDL numbers F1 to F10 in one run, so F3 gives ScanF1 + 2.
      return ExtendedKey(static_cast<unsigned char>(ScanF1 + (scancode - SDL_SCANCODE_F1)));
    case SDL_SCANCODE_F11:
      return ExtendedKey(ScanF11);
    case SDL_SCANCODE_F12:
      return ExtendedKey((modifiers & KMOD_CTRL) != 0 ? ScanCtrlF12 : ScanF12);
    case SDL_SCANCODE_HOME:
    case SDL_SCANCODE_KP_7:
      return ExtendedKey(ScanHome);
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_KP_8:
      return ExtendedKey(ScanUp);
    case SDL_SCANCODE_PAGEUP:
    case SDL_SCANCODE_KP_9:
      return ExtendedKey(ScanPgUp);
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_KP_4:
      return ExtendedKey(ScanLeft);
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_KP_6:
      return ExtendedKey(ScanRight);
    case SDL_SCANCODE_END:
    case SDL_SCANCODE_KP_1:
      return ExtendedKey(ScanEnd);
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_KP_2:
      return ExtendedKey(ScanDown);
    case SDL_SCANCODE_PAGEDOWN:
    case SDL_SCANCODE_KP_3:
      return ExtendedKey(ScanPgDn);
    case SDL_SCANCODE_INSERT:
    case SDL_SCANCODE_KP_0:
      return ExtendedKey(ScanIns);
    case SDL_SCANCODE_DELETE:
    case SDL_SCANCODE_KP_PERIOD:
      return ExtendedKey(ScanDel);
    default:
      // Letters end here: their characters come through HandleText, and a string from here as well
      // would enter them twice.
      return {};
  }
}

bool KeypadTypesDigit(SDL_Scancode scancode) {
  // SDL numbers keypad 0 right after keypad 9, so this range holds all ten digits.
  return (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_0) ||
         scancode == SDL_SCANCODE_KP_PERIOD || scancode == SDL_SCANCODE_KP_COMMA;
}

bool IsFullScreenSwitch(SDL_Scancode scancode, Uint16 modifiers) {
  // KMOD_ALT matches either Alt key. KeyForPress ignores Alt and would return Enter, so this test
  // has to come first.
  return (scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER) &&
         (modifiers & KMOD_ALT) != 0;
}
