// The window's frame painted in bands on several threads: pixel for pixel what one pass paints, the
// seams between bands included, and nothing beside the picture's rows and columns.
#include "frontends/sdl/frame_bands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

TEST(FrameBands, PaintExactlyWhatOnePassPaints) {
  static std::uint8_t page[ScreenHeight][ScreenWidth];
  // Runs of equal rows, so that rows repeated from the one above meet the bands' edges.
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) page[y][x] = static_cast<std::uint8_t>((x / 5 + y / 4) % 16);
  }
  const struct {
    int Width, Height;
  } sizes[] = {{320, 240}, {640, 480}, {1240, 930}, {1283, 961}, {2133, 1600}};
  constexpr std::uint32_t Untouched = 0x12345678u;
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.Width) + "x" + std::to_string(size.Height));
    const AxisSamples columns = SampleAxis(ScreenWidth, size.Width),
                      rows = SampleAxis(ScreenHeight, size.Height);
    // A pitch wider than the picture, as in a window with bars beside it.
    const int pitch = size.Width + 3;
    std::vector<std::uint32_t> once(static_cast<std::size_t>(pitch) * size.Height, Untouched);
    std::vector<std::uint32_t> banded(once.size(), Untouched);
    ScalePicture(page, 9, columns, rows, once.data(), pitch);
    ScalePictureInBands(page, 9, columns, rows, banded.data(), pitch);
    for (int y = 0; y < size.Height; ++y) {
      for (int x = 0; x < pitch; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * pitch + x;
        ASSERT_EQ(banded[at], once[at]) << x << "," << y;
        if (x >= size.Width) {
          ASSERT_EQ(banded[at], Untouched) << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
