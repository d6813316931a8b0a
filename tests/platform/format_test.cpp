// Formatted printing: string fields, number fields, the "%" of a number too wide.
#include "platform/format.h"

#include <gtest/gtest.h>

#include "platform/screen.h"
#include "support/screen_text.h"
#include "support/test_backend.h"

namespace {

TEST(FormatText, StringAndNumberFields) {
  struct Case {
    std::string format;
    std::string result;
  };
  const Case cases[] = {
      {FormatText("\\   \\|", {"ab"}), "ab   |"},  // 2 + 3 wide, padded
      {FormatText("\\ \\|", {"abcdef"}), "abc|"},  // cut to 3
      {FormatText("\\\\|", {"xyz"}), "xy|"},       // two backslashes: 2 wide
      {FormatText("##|", {5}), " 5|"},             // right-aligned
      {FormatText("####", {-12}), " -12"},         // the sign takes a place
      {FormatText("##", {123}), "%123"},           // too wide: whole, after %
      {FormatText("##", {-10}), "%-10"},
      {FormatText("#", {0}), "0"},
      {FormatText("No. ## of ##!", {3, 22}), "No.  3 of 22!"},  // literal text as it stands
      {FormatText("\\       \\  ###  #", {"Ann", 7, 1}), "Ann          7  1"},
      {FormatText("a\\b", {}), "a\\b"},             // a lone backslash is literal
      {FormatText("[##]", {1, 2}), "[ 1][ 2]"},     // values beyond: format again
      {FormatText("x ## y ## z", {4}), "x  4 y "},  // no value left: stop there
  };
  for (const Case& c : cases) EXPECT_EQ(c.format, c.result);
}

TEST(PrintFormatted, PrintsAtTheCursor) {
  TestPlatform platform;
  LocateCursor(4, 2);
  PrintFormatted("\\               \\  #", {std::string("Christopher Columbus"), 9}, true);
  EXPECT_EQ(ScreenTextAt(4, 2, 21), "Christopher Colum  9 ");
  EXPECT_EQ(TextRow(), 5);
  EXPECT_EQ(TextColumn(), 1);
}

}  // namespace
