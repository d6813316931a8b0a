// The two line entries: echo, Backspace, Enter, and InputText's comma and quote rules.
#include "platform/line_entry.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "platform/screen.h"
#include "support/screen_text.h"
#include "support/test_backend.h"

namespace {

// Scripts keys into the test backend, puts the cursor in place, runs one entry and checks the
// string it returns; the other tests also read back the screen, and some the cursor. The keys must
// be scripted before the entry starts, since it reads until Enter. InputText interprets the typed
// line, while InputLine hands it back as typed, minus what it refuses.
TEST(InputText, TypedEntriesAndWhatTheyGive) {
  const std::pair<std::string, std::string> cases[] = {
      {"SCORES.SCO", "SCORES.SCO"},
      {"   padded   ", "padded"},
      {"first,second", "first"},
      {"  lead , trail", "lead"},
      {"\"a, b \" rest", "a, b "},
      {"  \"unclosed, text", "unclosed, text"},
      {"", ""},
      {"    ", ""},
  };
  for (const auto& [typed, expected] : cases) {
    TestPlatform platform;
    platform.backend.Script(typed + "\r");
    LocateCursor(17, 60);
    EXPECT_EQ(InputText(">"), expected) << typed;
  }
}

TEST(InputText, EchoesAfterThePromptAndEndsTheLine) {
  TestPlatform platform;
  platform.backend.Script("abX\bc\r");
  LocateCursor(17, 60);
  EXPECT_EQ(InputText(">"), "abc");
  // The two trailing blanks show that the X was wiped and that nothing else was echoed.
  EXPECT_EQ(ScreenTextAt(17, 60, 6), ">abc  ");
  EXPECT_EQ(TextRow(), 18);
  EXPECT_EQ(TextColumn(), 1);
}

TEST(InputLine, ReturnsTheLineExactlyAndKeepsTheRow) {
  TestPlatform platform;
  platform.backend.Script("  Ann, \"B\"  ");
  platform.backend.ScriptKey(ExtendedKey(ScanLeft));  // extended keys are ignored
  platform.backend.Script("\t\x1b\r");                // so are control characters
  LocateCursor(24, 60);
  EXPECT_EQ(InputLine(true), "  Ann, \"B\"  ");
  EXPECT_EQ(TextRow(), 24);
  // Twelve characters from column 60 leave the cursor at 72: with true, Enter does not move it.
  EXPECT_EQ(TextColumn(), 72);
  EXPECT_EQ(ScreenTextAt(24, 60, 13), "  Ann, \"B\"   ");
}

TEST(InputLine, BackspaceRemovesTheLastCharacterFromLineAndScreen) {
  TestPlatform platform;
  platform.backend.Script("\bAbc\b\bx\r");  // Backspace on an empty line does nothing
  LocateCursor(10, 60);
  EXPECT_EQ(InputLine(false), "Ax");
  EXPECT_EQ(ScreenTextAt(10, 60, 4), "Ax  ");
  // With false, Enter does move on, to the start of the next row.
  EXPECT_EQ(TextRow(), 11);
  EXPECT_EQ(TextColumn(), 1);
}

TEST(InputLine, StopsAtColumnEightyWithoutScrolling) {
  TestPlatform platform;
  // Columns 60 to 80 hold 21 characters, so nine of the 30 are dropped; Backspace then frees
  // column 80 for the Z.
  platform.backend.Script(std::string(30, 'n') + "\b" + "Z\r");
  LocateCursor(24, 60);
  EXPECT_EQ(InputLine(true), std::string(20, 'n') + "Z");
  EXPECT_EQ(ScreenTextAt(24, 60, 21), std::string(20, 'n') + "Z");
  EXPECT_EQ(ScreenTextAt(25, 1, 10), std::string(10, ' '));
  EXPECT_EQ(TextRow(), 24);
}

TEST(InputLine, LengthLimitAndRefusedCharacters) {
  TestPlatform platform;
  platform.backend.Script("a,b\"cdefgh\r");
  LocateCursor(24, 60);
  // Refused characters do not count towards the limit of 5: a, b, c, d and e fill it, and f, g and
  // h are dropped.
  EXPECT_EQ(InputLine(true, 5, ",\""), "abcde");
  EXPECT_EQ(ScreenTextAt(24, 60, 6), "abcde ");
}

TEST(InputLine, TakesCodePage437CharactersButNotDelete) {
  TestPlatform platform;
  // Bytes above 127 are negative where char is signed, so a plain "below space" test would wrongly
  // refuse them.
  platform.backend.Script("\x94\x7f\x81\r");  // ö, DEL, ü
  LocateCursor(5, 1);
  EXPECT_EQ(InputLine(true), "\x94\x81");
}

}  // namespace
