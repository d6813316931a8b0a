// Reading a screenshot PNG back into EGA colour numbers, for whole-program tests.
#pragma once
#include <png.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/screen.h"

// The colour numbers of a 640 x 350 shot, [y][x]; empty when the file is not such a PNG. The blue of
// colour 1 comes back as colourZeroShownAs == 1 ? 0 : 1, since a blue colour 0 looks the same.
inline std::vector<std::array<std::uint8_t, ScreenWidth>> ReadShot(const std::string& path,
                                                                   int colorZeroShownAs = 0) {
  static constexpr std::uint32_t Palette[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                                0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                                0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (image.width != ScreenWidth || image.height != ScreenHeight ||
      !png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return {};
  }
  std::vector<std::array<std::uint8_t, ScreenWidth>> pixels(ScreenHeight);
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      const std::uint8_t* p = &rgb[3 * (y * ScreenWidth + x)];
      const std::uint32_t color = (std::uint32_t{p[0]} << 16) | (p[1] << 8) | p[2];
      std::uint8_t number = 255;  // not an EGA colour
      for (int n = 0; n < 16; ++n) {
        if (Palette[n] == color) number = static_cast<std::uint8_t>(n);
      }
      if (number == 1 && colorZeroShownAs == 1) number = 0;
      pixels[y][x] = number;
    }
  }
  return pixels;
}

// Puts a shot on page 0, where the screen-reading helpers look.
inline bool ShowShotOnPage(const std::string& path, int colorZeroShownAs) {
  const auto pixels = ReadShot(path, colorZeroShownAs);
  if (pixels.empty()) return false;
  for (int y = 0; y < ScreenHeight; ++y) std::memcpy(Screen.Pages[0][y], pixels[y].data(), ScreenWidth);
  return true;
}
