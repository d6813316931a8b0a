// Printing text and numbers at the text cursor, in either mode.
#pragma once
#include <cstdint>
#include <string_view>

// Writes code page 437 characters at the text cursor; lineEnd moves on to the next row.
void PrintText(std::string_view text, bool lineEnd);
// Writes a number as sign character (blank or "-"), digits and one blank.
void PrintNumber(std::int16_t number, bool lineEnd);
