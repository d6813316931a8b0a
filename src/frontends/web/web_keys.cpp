// Browser keys as key strings, the same strings the desktop's scan codes give.
#include "frontends/web/web_keys.h"

#include "platform/cp437.h"

namespace {

struct CodeKey {
  std::string_view Code;
  unsigned char Scan;
};

// The extended keys by their code; the keypad's digits stand for the cursor keys printed on them.
constexpr CodeKey ExtendedCodes[] = {
    {"F1", ScanF1},
    {"F2", ScanF2},
    {"F3", ScanF3},
    {"F4", ScanF4},
    {"F5", ScanF5},
    {"F6", ScanF6},
    {"F7", ScanF7},
    {"F8", ScanF8},
    {"F9", ScanF9},
    {"F10", ScanF10},
    {"F11", ScanF11},
    {"Home", ScanHome},
    {"Numpad7", ScanHome},
    {"ArrowUp", ScanUp},
    {"Numpad8", ScanUp},
    {"PageUp", ScanPgUp},
    {"Numpad9", ScanPgUp},
    {"ArrowLeft", ScanLeft},
    {"Numpad4", ScanLeft},
    {"ArrowRight", ScanRight},
    {"Numpad6", ScanRight},
    {"End", ScanEnd},
    {"Numpad1", ScanEnd},
    {"ArrowDown", ScanDown},
    {"Numpad2", ScanDown},
    {"PageDown", ScanPgDn},
    {"Numpad3", ScanPgDn},
    {"Insert", ScanIns},
    {"Numpad0", ScanIns},
    {"Delete", ScanDel},
    {"NumpadDecimal", ScanDel},
};

}  // namespace

KeyString KeyForBrowserPress(std::string_view code, std::string_view key, const KeyModifiers& modifiers) {
  if (code == "Enter" || code == "NumpadEnter") return "\r";
  if (code == "Backspace") return "\b";
  if (code == "Escape") return "\x1b";
  if (code == "Tab") return "\t";
  if (code == "F12") return ExtendedKey(modifiers.Ctrl ? ScanCtrlF12 : ScanF12);
  for (const CodeKey& entry : ExtendedCodes) {
    if (entry.Code == code) return ExtendedKey(entry.Scan);
  }
  // The keypad's middle key has no cursor meaning, and its NumLock digit must not change the difficulty.
  if (code == "Numpad5" || code == "NumpadComma") return {};
  // Typed text: one character, not a shortcut of the browser's (AltGr types, although it reports Ctrl).
  if ((modifiers.Ctrl || modifiers.Meta) && !modifiers.AltGraph) return {};
  std::size_t at = 0;
  const char32_t character = DecodeUtf8(key, at);
  if (key.empty() || at != key.size()) return {};  // "Shift", "Dead", "Unidentified" and the like
  const int typed = UnicodeToCp437(character);
  // Glyphs of the control range would arrive as Enter, Backspace or Esc.
  if (typed < 0x20 || typed == 0x7F) return {};
  return KeyString(1, static_cast<char>(typed));
}

bool IsFullScreenPress(std::string_view code, const KeyModifiers& modifiers) {
  return (code == "Enter" || code == "NumpadEnter") && modifiers.Alt;
}
