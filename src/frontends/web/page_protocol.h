// What passes between the page's scripts and the program, written once. korvel-protocol writes it into
// protocol.js, the page's module 'protocol' (Module.korvel.protocol); both sides use these names,
// never the numbers (scripts/check_includes.py holds the scripts to it).
#pragma once
#include <cstddef>
#include <string_view>

#include "platform/gamepad.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"

// What an event of the page is, as korvel_next_event_js gives it.
enum class PageEvent : int {
  None = 0,          // no event waits
  Key = 1,           // a key: its code, its key and five modifier flags
  Press = 2,         // a pointer press: x and y in canvas pixels, its button, shift
  Closing = 3,       // the page is being closed or reloaded
  Repaint = 4,       // the canvas needs painting anew: a new size, or its pixels were lost
  Save = 5,          // the scores are to be saved now (the page is hidden, or its files are downloaded);
                     // korvel_saved_js answers it
  MarkShapes = 6,    // the mark-shapes switch: on
  PadButton = 7,     // a gamepad button: its number (PadButton)
  PadDirection = 8,  // a gamepad direction: the row and column step
};
struct PageEventName {
  std::string_view Name;
  PageEvent Event;
};
inline constexpr PageEventName PageEvents[] = {
    {"None", PageEvent::None},
    {"Key", PageEvent::Key},
    {"Press", PageEvent::Press},
    {"Closing", PageEvent::Closing},
    {"Repaint", PageEvent::Repaint},
    {"Save", PageEvent::Save},
    {"MarkShapes", PageEvent::MarkShapes},
    {"PadButton", PageEvent::PadButton},
    {"PadDirection", PageEvent::PadDirection},
};

// The buttons of a press, numbered as PointerButton numbers them.
struct PageButtonName {
  std::string_view Name;
  PointerButton Button;
};
inline constexpr PageButtonName PageButtons[] = {
    {"Left", PointerButton::Left},           {"Right", PointerButton::Right},
    {"Middle", PointerButton::Middle},       {"WheelUp", PointerButton::WheelUp},
    {"WheelDown", PointerButton::WheelDown},
};
// The button a page's number names; false for a number the table does not name.
constexpr bool PageButtonFor(int number, PointerButton& button) {
  for (const PageButtonName& entry : PageButtons) {
    if (static_cast<int>(entry.Button) == number) {
      button = entry.Button;
      return true;
    }
  }
  return false;
}

// A gamepad's buttons, numbered as PadButton numbers them.
struct PagePadButtonName {
  std::string_view Name;
  PadButton Button;
};
inline constexpr PagePadButtonName PagePadButtons[] = {
    {"A", PadButton::A},
    {"B", PadButton::B},
    {"X", PadButton::X},
    {"Y", PadButton::Y},
    {"LeftShoulder", PadButton::LeftShoulder},
    {"RightShoulder", PadButton::RightShoulder},
    {"Start", PadButton::Start},
    {"Back", PadButton::Back},
};

// The keys the game reads by their KeyboardEvent.code, with the extended key each stands for (0: it
// means what its character or its own code says): the page keeps every one of them from the browser
// (help, find, reload, caret browsing, the menu, full screen, developer tools, going back, the focus).
// The keypad's digits stand for the cursor keys printed on them.
struct PageKey {
  std::string_view Code;
  unsigned char Scan;
};
inline constexpr PageKey PageKeys[] = {
    {"Enter", 0},
    {"NumpadEnter", 0},
    {"Backspace", 0},
    {"Escape", 0},
    {"Tab", 0},
    {"Space", 0},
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
    {"F12", 0},  // F12 or Ctrl+F12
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
    {"Numpad5", 0},  // no cursor meaning, and its NumLock digit must not change the difficulty
    {"NumpadComma", 0},
    {"NumpadAdd", 0},
    {"NumpadSubtract", 0},
    {"NumpadMultiply", 0},
    {"NumpadDivide", 0},
};
