// Code page 437 <-> Unicode and the UTF-8 helpers.
#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace {

// Checks the code page tables in both directions, then the string helpers built for them. Single
// characters are compared with known pairs and by a round trip; strings follow with malformed
// input, where bad bytes become question marks and the text after them survives.
TEST(Cp437, MapsTheScreenCharactersBothWays) {
  const std::pair<int, char32_t> cases[] = {
      {0x01, U'☺'}, {0x11, U'◄'}, {0x1F, U'▼'}, {'A', U'A'},  {0x7F, U'⌂'}, {0x80, U'Ç'}, {0x9B, U'¢'},
      {0x9D, U'¥'}, {0xAF, U'»'}, {0xC4, U'─'}, {0xD9, U'┘'}, {0xDB, U'█'}, {0xE1, U'ß'}, {0xFF, 0xA0},
  };
  for (const auto& [code, unicode] : cases) {
    EXPECT_EQ(Cp437ToUnicode(static_cast<unsigned char>(code)), unicode) << code;
    EXPECT_EQ(UnicodeToCp437(unicode), code) << code;
  }
  // The round trip proves that no two codes from 1 to 255 share a character. Code 0 is left out.
  for (int code = 1; code < 256; ++code) EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(code)), code) << code;
  EXPECT_EQ(UnicodeToCp437(U'\r'), 13);  // typed control characters keep their codes
  EXPECT_EQ(UnicodeToCp437(U'€'), -1);
}

TEST(Cp437, Utf8RoundTripAndMalformedInput) {
  const std::string screen = "Play again? \xDB \x11\xC4\xD9";
  const std::string utf8 = Cp437ToUtf8(screen);
  EXPECT_EQ(utf8, "Play again? █ ◄─┘");
  EXPECT_EQ(Utf8ToCp437(utf8), screen);
  EXPECT_EQ(Utf8ToCp437("a€b"), "a?b");
  EXPECT_EQ(Utf8ToCp437("\xC3"), "?");  // cut short
  EXPECT_EQ(Utf8ToCp437("\xC0\xAF"
                        "x"),
            "??x");                               // overlong
  EXPECT_EQ(Utf8ToCp437("\xED\xA0\x80"), "???");  // a surrogate
  std::string out;
  // The first value takes four bytes. The second lies beyond the last code point, 10FFFF, and is
  // written as the replacement character U+FFFD, EF BF BD.
  AppendUtf8(out, 0x1F600);
  AppendUtf8(out, 0x110000);
  EXPECT_EQ(out, "\xF0\x9F\x98\x80\xEF\xBF\xBD");
  // Decoding moves the position past the character read, here by four bytes.
  std::size_t position = 0;
  EXPECT_EQ(DecodeUtf8(out, position), char32_t{0x1F600});
  EXPECT_EQ(position, 4u);
}

}  // namespace
