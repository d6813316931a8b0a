// The two line entries: echo at the text cursor, Backspace, Enter. Neither lets the echo run past
// column 80, so an entry on the last rows never scrolls the screen.
#include "platform/line_entry.h"

#include <string>
#include <utility>

#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/text.h"

namespace {

// The line of the entry in progress, so that a close request in the middle of it can keep what was typed.
std::string Typing;

constexpr char EnterKey = 13;
constexpr char BackspaceKey = 8;

// Keys that print as themselves: everything of code page 437 but the control codes and DEL.
bool Printable(unsigned char character) { return character >= 32 && character != 127; }

// An entry is open from its start to its end, however it ends (Enter, or the program ending in it).
bool EntryOpen = false;
struct OpenEntry {
  OpenEntry() { EntryOpen = true; }
  ~OpenEntry() { EntryOpen = false; }
  OpenEntry(const OpenEntry&) = delete;
  OpenEntry& operator=(const OpenEntry&) = delete;
};

constexpr char EscapeKey = 27;

// Reads keys until Enter (or Esc, when it may end the entry with nothing), echoing what is taken;
// returns the line as typed.
std::string EditLine(int maxLength, std::string_view refuse, bool escapeGivesUp = false,
                     bool keepTyped = false) {
  if (!keepTyped) Typing.clear();
  std::string& line = Typing;
  for (;;) {
    const KeyString key = WaitKey();
    if (key.size() != 1) continue;  // extended keys have no meaning here
    const char character = key[0];
    if (character == EnterKey) return std::exchange(line, {});
    if (character == EscapeKey && escapeGivesUp) {
      line.clear();
      return {};
    }
    if (character == BackspaceKey) {
      if (line.empty()) continue;
      line.pop_back();
      const std::int16_t column = Screen.CursorAtRowEnd ? TextColumns : TextColumn() - 1;
      LocateCursor(KeepPlace, column);
      PrintText(" ", false);
      LocateCursor(KeepPlace, column);
      continue;
    }
    if (!Printable(static_cast<unsigned char>(character))) continue;
    if (refuse.find(character) != std::string_view::npos) continue;
    if (maxLength > 0 && static_cast<int>(line.size()) >= maxLength) continue;
    if (Screen.CursorAtRowEnd || TextColumn() > TextColumns) continue;  // the row is full
    line += character;
    PrintText(std::string_view(&character, 1), false);
  }
}

}  // namespace

std::string_view LineBeingTyped() { return Typing; }

std::string InputText(std::string_view prompt, std::string_view offered, bool escapeGivesUp) {
  const OpenEntry open;
  PrintText(prompt, false);
  PrintText(offered, false);
  Typing = offered;
  const std::string typed = EditLine(0, {}, escapeGivesUp, true);
  PrintText({}, true);

  const auto first = typed.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  if (typed[first] == '"') {
    // A quoted entry is taken as it stands, commas and blanks included, up to the closing quote.
    const auto close = typed.find('"', first + 1);
    return typed.substr(first + 1, close == std::string::npos ? std::string::npos : close - first - 1);
  }
  std::string entry = typed.substr(first, typed.find(',', first) - first);
  const auto last = entry.find_last_not_of(' ');
  entry.erase(last == std::string::npos ? 0 : last + 1);
  return entry;
}

std::string InputLine(bool keepRow, int maxLength, std::string_view refuse) {
  const OpenEntry open;
  std::string line = EditLine(maxLength, refuse);
  if (!keepRow) PrintText({}, true);
  return line;
}

bool LineEntryOpen() { return EntryOpen; }
