// Browser keys as key strings, the same strings the desktop's scan codes give.
#include "frontends/web/web_keys.h"

#include "frontends/web/page_protocol.h"
#include "platform/cp437.h"

KeyString KeyForBrowserPress(std::string_view code, std::string_view key, const KeyModifiers& modifiers) {
  if (code == "Enter" || code == "NumpadEnter") return "\r";
  if (code == "Backspace") return "\b";
  if (code == "Escape") return "\x1b";
  if (code == "Tab") return "\t";
  if (code == "F12") return ExtendedKey(modifiers.Ctrl ? ScanCtrlF12 : ScanF12);
  for (const PageKey& entry : PageKeys) {
    if (entry.Scan != 0 && entry.Code == code) return ExtendedKey(entry.Scan);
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
