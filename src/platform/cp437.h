// Code page 437 and Unicode: the screen's characters in UTF-8 outputs, and typed text back.
#pragma once
#include <string>
#include <string_view>

// The Unicode character code page 437 shows for a byte: 01-1F and 7F as their screen graphics
// (☺ ☻ ♥ … ⌂), 00 as U+0000.
char32_t Cp437ToUnicode(unsigned char character);
// The code page 437 byte for a Unicode character, or -1 when the code page has none. The control
// characters U+0001-U+001F and U+007F map to their own bytes as well as their graphics.
int UnicodeToCp437(char32_t character);
// Appends the UTF-8 encoding of a character (invalid code points as U+FFFD).
void AppendUtf8(std::string& out, char32_t character);
// Decodes the character at position and moves past it; malformed input gives U+FFFD and one byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& position);
// Code page 437 bytes as UTF-8 text.
std::string Cp437ToUtf8(std::string_view bytes);
// UTF-8 text as code page 437 bytes; characters the code page lacks become fallback.
std::string Utf8ToCp437(std::string_view text, char fallback = '?');
