// The 8 x 14 code page 437 font, generated at build time from the console fonts.
#pragma once
#include <cstdint>

// Row bitmaps of each character, the leftmost pixel in the top bit.
extern const std::uint8_t Font8x14[256][14];
