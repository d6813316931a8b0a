// Screenshots and the text dump, from the display state the core holds.
#include "frontends/headless/screen_image.h"

#include <png.h>

#include <cstdio>
#include <cstring>

#include "platform/cp437.h"
#include "platform/screen.h"
#include "platform/shown_picture.h"

namespace {

// Turns the core's display state into output. For a screenshot, ShownPicture fills a grid of
// colour numbers, the palette makes each one three RGB bytes, and libpng writes the rows. The text
// dump skips the pixels and converts the character cells straight to UTF-8.
constexpr std::uint32_t EgaPalette[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                          0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                          0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

void PutRgb(std::uint8_t* pixel, std::uint32_t rgb) {
  pixel[0] = static_cast<std::uint8_t>(rgb >> 16);
  pixel[1] = static_cast<std::uint8_t>(rgb >> 8);
  pixel[2] = static_cast<std::uint8_t>(rgb);
}

}  // namespace

// The mask keeps the index within the table: 17 reads entry 1.
std::uint32_t EgaRgb(int color) { return EgaPalette[color & 15]; }

std::vector<std::uint8_t> ScreenRgb() {
  // Static because one byte per pixel is a lot for the stack; calls therefore share the buffer and
  // must not overlap.
  static std::uint8_t picture[ScreenHeight][ScreenWidth];
  ShownPicture(picture);
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(ScreenWidth) * ScreenHeight * 3);
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      PutRgb(&rgb[(static_cast<std::size_t>(y) * ScreenWidth + x) * 3], EgaRgb(picture[y][x]));
    }
  }
  return rgb;
}

bool WritePng(const std::string& file, const std::vector<std::uint8_t>& rgb, int width, int height) {
  png_image image;
  // libpng's simplified interface wants the structure zeroed and its version set before use.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  // The 0 asks for no conversion to 8 bits, and width * 3 is the row stride, with no padding
  // between rows.
  const int written = png_image_write_to_file(&image, file.c_str(), 0, rgb.data(), width * 3, nullptr);
  png_image_free(&image);
  return written != 0;
}

bool WriteScreenPng(const std::string& file) {
  return WritePng(file, ScreenRgb(), ScreenWidth, ScreenHeight);
}

std::string TextScreenUtf8() {
  std::string text;
  for (const auto& row : Screen.Text) {
    for (const TextCell& cell : row) {
      // A never-written cell holds 0; on screen it is blank.
      AppendUtf8(text, cell.Character == 0 ? U' ' : Cp437ToUnicode(cell.Character));
    }
    text += '\n';
  }
  return text;
}
