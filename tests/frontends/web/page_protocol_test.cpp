// The table of what passes between the page and the program: every key the game gives a meaning by its
// code is one the page keeps, the buttons are PointerButton's numbers, and protocol.js names them all.
#include "frontends/web/page_protocol.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "frontends/web/web_keys.h"

namespace {

// Looks the code up by exact, case-sensitive comparison in PageKeys, the table of keys the page
// keeps from the browser.
bool Kept(std::string_view code) {
  for (const PageKey& entry : PageKeys) {
    if (entry.Code == code) return true;
  }
  return false;
}

// Compares two sources that have to be changed together: KeyForBrowserPress, which gives a code
// its meaning, and PageKeys, which decides what the page keeps.
TEST(PageProtocol, EveryKeyTheGameReadsByItsCodeIsKeptFromTheBrowser) {
  // Codes a keyboard may send whose key names no character the game types.
  const char* const codes[] = {"Enter",
                               "NumpadEnter",
                               "Backspace",
                               "Escape",
                               "Tab",
                               "F1",
                               "F2",
                               "F3",
                               "F4",
                               "F5",
                               "F6",
                               "F7",
                               "F8",
                               "F9",
                               "F10",
                               "F11",
                               "F12",
                               "Home",
                               "End",
                               "PageUp",
                               "PageDown",
                               "ArrowUp",
                               "ArrowDown",
                               "ArrowLeft",
                               "ArrowRight",
                               "Insert",
                               "Delete",
                               "Numpad0",
                               "Numpad1",
                               "Numpad2",
                               "Numpad3",
                               "Numpad4",
                               "Numpad6",
                               "Numpad7",
                               "Numpad8",
                               "Numpad9",
                               "NumpadDecimal",
                               "ContextMenu",
                               "PrintScreen",
                               "CapsLock",
                               "ShiftLeft",
                               "ControlLeft",
                               "AltLeft",
                               "MetaLeft",
                               "F13",
                               "Pause"};
  for (const char* code : codes) {
    // "Unidentified" names no character, so a string can come from the code alone. The comparison
    // works both ways: ArrowUp has a meaning and must be in the table, while F13 has none and must
    // be left out, so that the browser still gets it.
    const bool meaning = !KeyForBrowserPress(code, "Unidentified", KeyModifiers{}).empty();
    EXPECT_EQ(meaning, Kept(code)) << code;
  }
  // An extended key of the table is the key the game reads.
  for (const PageKey& entry : PageKeys) {
    // A zero Scan marks an entry without an extended key, so there is no scan code to compare.
    if (entry.Scan == 0) continue;
    EXPECT_EQ(KeyForBrowserPress(entry.Code, "Unidentified", KeyModifiers{}), ExtendedKey(entry.Scan))
        << entry.Code;
  }
}

// PageButtonFor turns a plain number into a PointerButton, reports by its result whether the
// number is a button's, and hands the button back through its second argument. Each button in the
// table must come back unchanged.
TEST(PageProtocol, ButtonsArePointerButtonsNumbersAndNoOther) {
  for (const PageButtonName& entry : PageButtons) {
    PointerButton button = PointerButton::Left;
    EXPECT_TRUE(PageButtonFor(static_cast<int>(entry.Button), button)) << entry.Name;
    EXPECT_EQ(button, entry.Button) << entry.Name;
  }
  // One number below the range, the first one past it and one far above. They must be refused, not
  // cast to a button that does not exist.
  for (const int number : {-1, 5, 255}) {
    PointerButton button = PointerButton::Left;
    EXPECT_FALSE(PageButtonFor(number, button)) << number;
  }
}

// Guards against the script and the C++ tables drifting apart: a value added or renumbered on one
// side shows up here as a missing piece of text.
TEST(PageProtocol, ProtocolJsNamesEveryValueOfTheTable) {
  // KORVEL_PROTOCOL is a command whose output is the script. Giving pclose as the deleter closes
  // the pipe on each way out of the test, a failed assertion included.
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(KORVEL_PROTOCOL, "r"), pclose);
  ASSERT_NE(pipe, nullptr);
  std::string script;
  std::array<char, 4096> chunk{};
  // With an item size of 1, fread returns a count of bytes. A short read is appended as it is, and
  // zero ends the loop.
  for (std::size_t got; (got = std::fread(chunk.data(), 1, chunk.size(), pipe.get())) > 0;)
    script.append(chunk.data(), got);
  for (const PageEventName& entry : PageEvents) {
    // The value is searched for as the script spells it, the name, a colon, a space and the
    // number: an entry called Left with the value 0 would be looked up as "Left: 0".
    EXPECT_NE(script.find(std::string(entry.Name) + ": " + std::to_string(static_cast<int>(entry.Event))),
              std::string::npos)
        << entry.Name;
  }
  for (const PageButtonName& entry : PageButtons) {
    EXPECT_NE(script.find(std::string(entry.Name) + ": " + std::to_string(static_cast<int>(entry.Button))),
              std::string::npos)
        << entry.Name;
  }
  for (const PagePadButtonName& entry : PagePadButtons) {
    EXPECT_NE(script.find(std::string(entry.Name) + ": " + std::to_string(static_cast<int>(entry.Button))),
              std::string::npos)
        << entry.Name;
  }
  for (const PageKey& entry : PageKeys) {
    // The quotes are part of the search, so that 'F1' is not found inside 'F10' or 'F12'.
    EXPECT_NE(script.find("'" + std::string(entry.Code) + "'"), std::string::npos) << entry.Code;
  }
}

}  // namespace
