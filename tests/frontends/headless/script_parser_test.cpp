// Reading key scripts: what each token types, type-ahead groups, directives and the errors.
#include "frontends/headless/script_parser.h"

#include <gtest/gtest.h>

namespace {

const KeyString Enter = "\r";

// ExtendedKey builds the key string from a scan code; the tables below use it for the function and
// cursor keys, such as Ext(59) for F1.
KeyString Ext(unsigned char scan) { return ExtendedKey(scan); }

// The keys a script types, in order, type-ahead included.
std::vector<KeyString> TypedKeys(const HeadlessScript& script) {
  // A group that comes before the first key has no item to ride on, so its keys sit in Leading and
  // must come first here: "[ a b ] Enter" gives a, b, Enter.
  std::vector<KeyString> keys = script.Leading;
  for (const ScriptItem& item : script.Items) {
    // Waits, shots and state dumps type nothing. Pointer presses also carry What == Key and would
    // pass this test, so use the helper on scripts of plain keys.
    if (item.What != ScriptItem::Key) continue;
    keys.push_back(item.Typed);
    keys.insert(keys.end(), item.TypeAhead.begin(), item.TypeAhead.end());
  }
  return keys;
}

HeadlessScript Parsed(std::string_view text) {
  HeadlessScript script;
  std::string error;
  // EXPECT, not ASSERT, because a fatal assertion cannot be used in a function that returns a
  // value. After a failed parse the tests still get a script, so they check Items.size() before
  // indexing.
  EXPECT_TRUE(ParseScript(text, script, error)) << text << ": " << error;
  return script;
}

// Key names match in any case, but single letters keep theirs: y and N stay as written. Quoted
// text becomes one key per character, and an empty pair of quotes gives none. Outside quotes #
// drops the rest of its line only, so the last script still types d.
TEST(ScriptParser, TokensTypeTheGameKeyStrings) {
  const struct {
    std::string_view Script;
    std::vector<KeyString> Keys;
  } cases[] = {
      {"Enter esc BACKSPACE Tab Space", {Enter, "\x1b", "\b", "\t", " "}},
      {"F1 F2 F3 F4 F5 F6 F7 F8 F9 F10",
       {Ext(59), Ext(60), Ext(61), Ext(62), Ext(63), Ext(64), Ext(65), Ext(66), Ext(67), Ext(68)}},
      {"F11 f12 CtrlF12 ctrlf12", {Ext(133), Ext(134), Ext(138), Ext(138)}},
      {"Up Down Left Right Home End PgUp PgDn Ins Del",
       {Ext(72), Ext(80), Ext(75), Ext(77), Ext(71), Ext(79), Ext(73), Ext(81), Ext(82), Ext(83)}},
      {"y N 7 * : ,", {"y", "N", "7", "*", ":", ","}},
      {"Quote quote \"a\" QUOTE", {"\"", "\"", "a", "\""}},
      {"\"Ann Lee\"", {"A", "n", "n", " ", "L", "e", "e"}},
      {"\"# not a comment\"", {"#", " ", "n", "o", "t", " ", "a", " ", "c", "o", "m", "m", "e", "n", "t"}},
      {"\"\" y", {"y"}},
      {"é \"ü█\"", {"\x82", "\x81", "\xdb"}},  // typed as their code page 437 bytes
      {"a # b c\n d  #e\n#f", {"a", "d"}},
  };
  for (const auto& c : cases) EXPECT_EQ(TypedKeys(Parsed(c.Script)), c.Keys) << c.Script;
}

TEST(ScriptParser, GroupsRideOnTheKeyBeforeThem) {
  // The group [ c ] follows a shot, yet its keys go to Enter, the last key before it, and [d] is
  // appended to the same list. Quoted text inside a group is split too, so y gets e, f and F1.
  const HeadlessScript script = Parsed("[ a b ] Enter shot:x.png [ c ] [d] y [\"ef\" F1]");
  EXPECT_EQ(script.Leading, (std::vector<KeyString>{"a", "b"}));
  // Fatal on purpose: the lines below index Items, which would be undefined behaviour on a shorter
  // vector.
  ASSERT_EQ(script.Items.size(), 3u);
  EXPECT_EQ(script.Items[0].Typed, Enter);
  EXPECT_EQ(script.Items[0].TypeAhead, (std::vector<KeyString>{"c", "d"}));
  EXPECT_EQ(script.Items[1].What, ScriptItem::Shot);
  EXPECT_EQ(script.Items[1].File, "x.png");
  EXPECT_EQ(script.Items[2].Typed, "y");
  EXPECT_EQ(script.Items[2].TypeAhead, (std::vector<KeyString>{"e", "f", Ext(59)}));
}

TEST(ScriptParser, DirectivesKeepTheirPlace) {
  const HeadlessScript script = Parsed("wait:250 Enter SHOT:a.png state:dir/s.json Wait:0");
  ASSERT_EQ(script.Items.size(), 5u);
  EXPECT_EQ(script.Items[0].What, ScriptItem::Wait);
  EXPECT_EQ(script.Items[0].Milliseconds, 250);
  EXPECT_EQ(script.Items[1].What, ScriptItem::Key);
  EXPECT_EQ(script.Items[2].What, ScriptItem::Shot);
  EXPECT_EQ(script.Items[2].File, "a.png");
  EXPECT_EQ(script.Items[3].What, ScriptItem::State);
  EXPECT_EQ(script.Items[3].File, "dir/s.json");
  // Zero is the smallest wait accepted; wait:-5 is refused in BadTokensAreNamed.
  EXPECT_EQ(script.Items[4].Milliseconds, 0);
}

TEST(ScriptParser, BadTokensAreNamed) {
  const struct {
    // Named holds the offending token with its single quotes, so that 'wait:' cannot be matched by
    // a message about 'wait:abc'.
    std::string_view Script, Named;
  } cases[] = {
      {"Enter Foo", "'Foo'"},
      {"F13", "'F13'"},
      {"wait:abc", "'wait:abc'"},
      {"wait:-5", "'wait:-5'"},
      {"wait:", "'wait:'"},
      {"shot:", "'shot:'"},
      {"state:", "'state:'"},
      {"beep:3", "'beep:3'"},
      {"[ a [ b ] ]", "'['"},
      {"a ]", "']'"},
      {"[ a b", "'['"},
      {"[ shot:a.png ]", "'shot:a.png'"},
      {"\"abc", "'\"abc'"},
      {"\"€\"", "'\"€\"'"},
      {"click:640,0", "'click:640,0'"},
      {"click:0,350", "'click:0,350'"},
      {"click:", "'click:'"},
      {"rclick:5", "'rclick:5'"},
      {"mclick:a,b", "'mclick:a,b'"},
      {"wheel:left", "'wheel:left'"},
      {"wheel:up,1", "'wheel:up,1'"},
      {"[ click:1,1 ]", "'click:1,1'"},
      {"[ close ]", "'close'"},
      {"shift+f1:2,2", "'shift+f1:2,2'"},
  };
  for (const auto& c : cases) {
    // Fresh for each case, so a message left by an earlier script cannot satisfy the search.
    HeadlessScript script;
    std::string error;
    EXPECT_FALSE(ParseScript(c.Script, script, error)) << c.Script;
    // Only the quoted token is looked for, which leaves the rest of the message free to change.
    EXPECT_NE(error.find(c.Named), std::string::npos) << c.Script << " gave: " << error;
  }
}

// Presses and the close request are delivered one at a time, like keys.
TEST(ScriptParser, PressesAndTheCloseRequestTakeTheirTurnLikeKeys) {
  const HeadlessScript script =
      Parsed("click:10,20 [ y ] RCLICK:0,349 mclick:639,0 wheel:up wheel:down,5,6 shift+rclick:3,4 close x");
  // The expected values in script order. 639 and 349 are the largest coordinates accepted, as 640
  // and 350 are refused above. A wheel turn without a position, like wheel:up, lands on 227,169.
  const struct {
    int X, Y;
    PointerButton Button;
    bool Shift;
  } presses[] = {
      {10, 20, PointerButton::Left, false},    {0, 349, PointerButton::Right, false},
      {639, 0, PointerButton::Middle, false},  {227, 169, PointerButton::WheelUp, false},
      {5, 6, PointerButton::WheelDown, false}, {3, 4, PointerButton::Right, true},
  };
  ASSERT_EQ(script.Items.size(), 8u);
  // Covers the six presses only; items 6 and 7, the close request and x, are checked after the
  // loop.
  for (std::size_t i = 0; i < 6; ++i) {
    const ScriptItem& item = script.Items[i];
    EXPECT_EQ(item.What, ScriptItem::Key) << i;
    // Must stop the test when empty, since the next lines dereference the optional.
    ASSERT_TRUE(item.Press.has_value()) << i;
    EXPECT_EQ(item.Press->X, presses[i].X) << i;
    EXPECT_EQ(item.Press->Y, presses[i].Y) << i;
    EXPECT_EQ(item.Press->Button, presses[i].Button) << i;
    EXPECT_EQ(item.Press->Shift, presses[i].Shift) << i;
    EXPECT_FALSE(item.Close) << i;
  }
  // A press takes type-ahead just as a key does, and the group adds no item of its own.
  EXPECT_EQ(script.Items[0].TypeAhead, (std::vector<KeyString>{"y"}));
  EXPECT_TRUE(script.Items[6].Close);
  EXPECT_FALSE(script.Items[6].Press.has_value());
  EXPECT_EQ(script.Items[7].Typed, "x");
  // The close mark belongs to its own item and does not carry over to the key after it.
  EXPECT_FALSE(script.Items[7].Close);
}

}  // namespace
