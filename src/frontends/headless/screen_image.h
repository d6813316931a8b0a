// What the screen shows, as pixels and as text: screenshots and the end-of-run text dump.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The standard EGA colour of a colour number, as 0xRRGGBB.
std::uint32_t EgaRgb(int color);
// The shown screen as 640 x 350 RGB bytes, row by row: page 0 in the graphics mode (colour 0 as the
// text background chooses), the text screen drawn with the 8 x 14 font in the text mode.
std::vector<std::uint8_t> ScreenRgb();
// Writes RGB bytes of the given size as an 8-bit RGB PNG; false when the file cannot be written.
bool WritePng(const std::string& file, const std::vector<std::uint8_t>& rgb, int width, int height);
// Writes ScreenRgb() as a PNG.
bool WriteScreenPng(const std::string& file);
// The 80 x 25 text screen as 25 UTF-8 lines of 80 characters, each ending in a line feed.
std::string TextScreenUtf8();
