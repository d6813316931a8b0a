// The key script: tokens separated by white space, # comments, "texts", [ type-ahead ] groups, the
// wait:, shot:, state: and a replay's at: directives, pointer presses and the close request.
#include "frontends/headless/script_parser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include "platform/cp437.h"
#include "platform/pointer.h"
#include "platform/screen.h"

namespace {

// Turns script text into the list of steps the backend plays. Tokenize first splits the whole text
// into words, brackets and quoted texts; Builder then takes the tokens in order and appends keys,
// presses and directives to the script. Builder remembers whether a group is open and which item
// was the last key, so order matters: a group's keys join the key before it, or the leading keys
// if there is none. The first error stops the parse with a message that quotes the offending text.
struct NamedKeyEntry {
  std::string_view Name;
  KeyString Key;
};

const std::vector<NamedKeyEntry>& KeyNames() {
  // Built on the first call and kept; the names are views of string literals, which outlive the
  // table.
  static const std::vector<NamedKeyEntry> names = [] {
    std::vector<NamedKeyEntry> table = {
        {"enter", "\r"},
        {"esc", "\x1b"},
        {"backspace", "\b"},
        {"tab", "\t"},
        {"space", " "},
        {"quote", "\""},
        {"f11", ExtendedKey(ScanF11)},
        {"f12", ExtendedKey(ScanF12)},
        {"ctrlf12", ExtendedKey(ScanCtrlF12)},
        {"up", ExtendedKey(ScanUp)},
        {"down", ExtendedKey(ScanDown)},
        {"left", ExtendedKey(ScanLeft)},
        {"right", ExtendedKey(ScanRight)},
        {"home", ExtendedKey(ScanHome)},
        {"end", ExtendedKey(ScanEnd)},
        {"pgup", ExtendedKey(ScanPgUp)},
        {"pgdn", ExtendedKey(ScanPgDn)},
        {"ins", ExtendedKey(ScanIns)},
        {"del", ExtendedKey(ScanDel)},
    };
    static constexpr std::string_view FunctionKeys[10] = {"f1", "f2", "f3", "f4", "f5",
                                                          "f6", "f7", "f8", "f9", "f10"};
    for (int i = 0; i < 10; ++i) {
      // Counts on the scan codes of F1 to F10 being consecutive: i = 9 gives f10 the code ScanF1 +
      // 9.
      table.push_back({FunctionKeys[i], ExtendedKey(static_cast<unsigned char>(ScanF1 + i))});
    }
    return table;
  }();
  return names;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The cast matters for UTF-8 bytes above 127, since tolower is undefined for a negative char.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Script texts are UTF-8; each character is typed as its code page 437 byte.
bool TypedCharacters(std::string_view text, std::vector<KeyString>& keys) {
  std::size_t position = 0;
  while (position < text.size()) {
    const char32_t character = DecodeUtf8(text, position);
    const int byte = UnicodeToCp437(character);
    // One character that cannot be typed refuses the whole text. The keys before it are then
    // already in the list, so callers must drop the list on false.
    if (byte <= 0 || character == 0xFFFD) return false;
    keys.emplace_back(1, static_cast<char>(byte));
  }
  return true;
}

// The number of characters (not bytes) of a UTF-8 token.
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0, position = 0;
  while (position < text.size()) {
    DecodeUtf8(text, position);
    ++count;
  }
  return count;
}

// Quoted keeps a text apart from syntax: "[" or "wait:5" in quotes is typed character by
// character, not obeyed.
struct Token {
  std::string Text;
  bool Quoted;
};

class Builder {
 public:
  explicit Builder(HeadlessScript& script) : Script_(script) {}

  bool Add(const Token& token, std::string& error) {
    if (!token.Quoted && token.Text == "[") {
      if (InGroup_) return Fail(error, "a type-ahead group cannot hold another group", token.Text);
      InGroup_ = true;
      return true;
    }
    if (!token.Quoted && token.Text == "]") {
      if (!InGroup_) return Fail(error, "a group is closed that was never opened", token.Text);
      InGroup_ = false;
      return true;
    }
    std::vector<KeyString> keys;
    if (token.Quoted) {
      if (!TypedCharacters(token.Text, keys))
        return Fail(error, "a character cannot be typed", "\"" + token.Text + "\"");
      AddKeys(keys);
      return true;
    }
    // The colon must have something before it, so a lone ":" falls through and is typed as a key.
    if (const auto colon = token.Text.find(':');
        colon != std::string::npos && colon > 0 && CharacterCount(token.Text) > 1) {
      return AddDirective(token.Text, colon, error);
    }
    // Counted in characters, so one accented letter of two bytes is still a key. It is typed as
    // written, capitals included, while names ignore case.
    if (CharacterCount(token.Text) == 1) {
      if (!TypedCharacters(token.Text, keys)) return Fail(error, "a character cannot be typed", token.Text);
      AddKeys(keys);
      return true;
    }
    if (Lower(token.Text) == "close") {
      if (InGroup_) return Fail(error, "a close request cannot stand in a type-ahead group", token.Text);
      ScriptItem item;
      // What stays at its default, Key, so the request takes its turn among the keys and is
      // delivered by a waiting read.
      item.Close = true;
      item.Token = token.Text;
      Script_.Items.push_back(std::move(item));
      LastKey_ = Script_.Items.size() - 1;
      return true;
    }
    const std::optional<KeyString> named = NamedKey(token.Text);
    if (!named) return Fail(error, "unknown key name", token.Text);
    AddKeys({*named});
    return true;
  }

  bool Finish(std::string& error) {
    // Only the end of the script can show that a group was left open, so a parse is not complete
    // without this call.
    if (InGroup_) return Fail(error, "a type-ahead group is never closed", "[");
    return true;
  }

 private:
  static bool Fail(std::string& error, std::string_view what, std::string_view token) {
    error = std::string(what) + ": '" + std::string(token) + "'";
    return false;
  }

  // Outside a group each key becomes a step of its own, delivered at its own wait. With a [b c]
  // there is one step, a, which carries b and c; with [b] a the b goes to Leading, as no key
  // stands before it.
  void AddKeys(const std::vector<KeyString>& keys) {
    for (const KeyString& key : keys) {
      if (!InGroup_) {
        ScriptItem item;
        item.What = ScriptItem::Key;
        item.Typed = key;
        Script_.Items.push_back(std::move(item));
        LastKey_ = Script_.Items.size() - 1;
      } else if (LastKey_ == NoKey) {
        Script_.Leading.push_back(key);
      } else {
        // LastKey_ points at a key, not at the last item: in a wait:500 [b] the b joins a and is
        // queued with it, before the wait runs.
        Script_.Items[LastKey_].TypeAhead.push_back(key);
      }
    }
  }

  bool AddDirective(const std::string& text, std::size_t colon, std::string& error) {
    // Only the kind is lowered; the argument keeps its case for file names. The split is at the
    // first colon, so a file name may hold further colons.
    const std::string kind = Lower(std::string_view(text).substr(0, colon));
    const std::string argument = text.substr(colon + 1);
    if (IsPressKind(kind)) return AddPress(text, kind, argument, error);
    if (InGroup_) return Fail(error, "a directive cannot stand in a type-ahead group", text);
    ScriptItem item;
    item.Token = text;
    if (kind == "wait") {
      long long milliseconds = -1;
      const auto [end, status] =
          std::from_chars(argument.data(), argument.data() + argument.size(), milliseconds);
      // The end check refuses trailing characters such as 5x; an empty or overflowing number fails
      // by its status, and -5 parses but is below zero.
      if (status != std::errc{} || end != argument.data() + argument.size() || milliseconds < 0) {
        return Fail(error, "wait needs a whole number of milliseconds", text);
      }
      item.What = ScriptItem::Wait;
      item.Milliseconds = static_cast<double>(milliseconds);
    } else if (kind == "at") {
      // The index is unsigned, so from_chars does not accept a minus sign here. Whether the record
      // has that many keys is checked later, by PlaceReplayDirectives.
      std::size_t index = 0;
      const auto [end, status] = std::from_chars(argument.data(), argument.data() + argument.size(), index);
      if (argument.empty() || status != std::errc{} || end != argument.data() + argument.size()) {
        return Fail(error, "at needs a whole number of keys", text);
      }
      item.What = ScriptItem::At;
      item.KeyIndex = index;
    } else if (kind == "shot" || kind == "state") {
      if (argument.empty()) return Fail(error, "a file name is missing", text);
      item.What = kind == "shot" ? ScriptItem::Shot : ScriptItem::State;
      item.File = argument;
    } else {
      return Fail(error, "unknown directive", text);
    }
    Script_.Items.push_back(std::move(item));
    return true;
  }

  static bool IsPressKind(std::string_view kind) {
    if (kind.starts_with("shift+")) kind.remove_prefix(6);
    return kind == "click" || kind == "rclick" || kind == "mclick" || kind == "wheel";
  }

  // click:X,Y, rclick:X,Y, mclick:X,Y and wheel:up|down[,X,Y], each with an optional shift+ before it;
  // the wheel turns over the middle of the board unless a place is given.
  bool AddPress(const std::string& text, std::string_view kind, std::string_view argument,
                std::string& error) {
    if (InGroup_) return Fail(error, "a pointer press cannot stand in a type-ahead group", text);
    // The place here stands only for a wheel turn given without one; a click must bring its own.
    PointerPress press{227, 169, PointerButton::Left, false};
    if (kind.starts_with("shift+")) {
      press.Shift = true;
      kind.remove_prefix(6);
    }
    std::string_view place = argument;
    if (kind == "wheel") {
      // Without a comma find returns npos and way is the whole argument. From up,10,20 way is
      // "up", and the place below becomes "10,20".
      const std::string_view way = argument.substr(0, argument.find(','));
      if (way == "up") {
        press.Button = PointerButton::WheelUp;
      } else if (way == "down") {
        press.Button = PointerButton::WheelDown;
      } else {
        return Fail(error, "wheel needs up or down", text);
      }
      place = way.size() < argument.size() ? argument.substr(way.size() + 1) : std::string_view{};
    } else {
      press.Button = kind == "rclick"   ? PointerButton::Right
                     : kind == "mclick" ? PointerButton::Middle
                                        : PointerButton::Left;
      if (place.empty()) return Fail(error, "a click needs its place as X,Y", text);
    }
    if (!place.empty() && !ReadPlace(place, press)) {
      return Fail(error, "a place is X,Y in screen pixels, X 0 to 639 and Y 0 to 349", text);
    }
    ScriptItem item;
    item.Press = press;
    item.Token = text;
    Script_.Items.push_back(std::move(item));
    LastKey_ = Script_.Items.size() - 1;
    return true;
  }

  // Splits at the first comma, so in 10,20,5 the second part is "20,5" and fails the end check. A
  // false return may leave X already changed, and the caller then drops the press.
  static bool ReadPlace(std::string_view place, PointerPress& press) {
    const std::size_t comma = place.find(',');
    if (comma == std::string_view::npos) return false;
    const auto number = [](std::string_view digits, int limit, int& value) {
      const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
      return status == std::errc{} && end == digits.data() + digits.size() && value >= 0 && value <= limit;
    };
    return number(place.substr(0, comma), ScreenWidth - 1, press.X) &&
           number(place.substr(comma + 1), ScreenHeight - 1, press.Y);
  }

  // Marks that no key has been seen yet; 0 could not serve, being the index of the first item.
  static constexpr std::size_t NoKey = static_cast<std::size_t>(-1);
  HeadlessScript& Script_;
  bool InGroup_ = false;
  // An index rather than a pointer, because Items may move its elements as it grows.
  std::size_t LastKey_ = NoKey;
};

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Splits the script into tokens; brackets stuck to a token ("[y", "n]") stand on their own.
bool Tokenize(std::string_view text, std::vector<Token>& tokens, std::string& error) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsBlank(text[i])) {
      ++i;
      continue;
    }
    // A comment starts only where a token could: a#b is one word, and the # key itself has to be
    // written in quotes.
    if (text[i] == '#') {
      while (i < text.size() && text[i] != '\n') ++i;
      continue;
    }
    if (text[i] == '[') {
      tokens.push_back({"[", false});
      ++i;
      continue;
    }
    if (text[i] == '"') {
      // There is no escape inside a text, so it ends at the next quote mark; the quote character
      // is typed by the key name quote. A text may run over several lines.
      const std::size_t close = text.find('"', i + 1);
      if (close == std::string_view::npos) {
        // The message shows only the rest of this line. If no line feed follows, the length is
        // huge and substr cuts it at the end of the script.
        const std::size_t lineEnd = text.find('\n', i);
        error = "a text is never closed: '" + std::string(text.substr(i, lineEnd - i)) + "'";
        return false;
      }
      tokens.push_back({std::string(text.substr(i + 1, close - i - 1)), true});
      i = close + 1;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    std::string_view word = text.substr(i, end - i);
    i = end;
    std::size_t closing = 0;
    // The size check leaves a lone ] as a word of its own. From n]] the word is n with closing at
    // 2, and the brackets are put back after it, in order.
    while (word.size() > 1 && word.back() == ']') {
      ++closing;
      word.remove_suffix(1);
    }
    tokens.push_back({std::string(word), false});
    for (std::size_t k = 0; k < closing; ++k) tokens.push_back({"]", false});
  }
  return true;
}

}  // namespace

std::optional<KeyString> NamedKey(std::string_view name) {
  // The table's names are all lower case, so lowering the request makes Enter and ENTER match
  // enter.
  const std::string lower = Lower(name);
  for (const NamedKeyEntry& entry : KeyNames()) {
    if (entry.Name == lower) return entry.Key;
  }
  return std::nullopt;
}

bool ParseScript(std::string_view text, HeadlessScript& script, std::string& error) {
  // Clears whatever the caller's script held. After a false return it may hold the steps read
  // before the error, so it is to be used only on true.
  script = HeadlessScript{};
  std::vector<Token> tokens;
  // The whole text is split before any token is read, so an unclosed quote is reported ahead of an
  // unknown key earlier in the script.
  if (!Tokenize(text, tokens, error)) return false;
  Builder builder(script);
  for (const Token& token : tokens) {
    if (!builder.Add(token, error)) return false;
  }
  return builder.Finish(error);
}
