// The frame in bands: the first painted on the caller's thread, the others each on a thread of its own.
#include "frontends/sdl/frame_bands.h"

#include <system_error>
#include <thread>
#include <vector>

namespace {

// Four bands: more threads than that wait on each other for the kernel's page tables.
constexpr int Bands = 4;
// Below this many output pixels starting the threads costs more than they save.
constexpr long BandedFramePixels = 640L * 480L;

}  // namespace

void ScalePictureInBands(const std::uint8_t (&page)[ScreenHeight][ScreenWidth], std::uint8_t colorZeroShownAs,
                         const AxisSamples& columns, const AxisSamples& rows, std::uint32_t* out,
                         int pitchPixels) {
  const auto height = static_cast<int>(rows.First.size());
  const long pixels = static_cast<long>(columns.First.size()) * height;
  const int bands = pixels >= BandedFramePixels ? Bands : 1;
  const auto scaleBand = [&](int band) {
    ScalePicture(page, colorZeroShownAs, columns, rows, out, pitchPixels, PixelLayout::Argb,
                 height * band / bands, height * (band + 1) / bands);
  };
  std::vector<std::thread> helpers;
  for (int band = 1; band < bands; ++band) {
    try {
      helpers.emplace_back(scaleBand, band);
    } catch (const std::system_error&) {
      // No thread to be had: this one paints the band itself.
      scaleBand(band);
    }
  }
  scaleBand(0);
  for (std::thread& helper : helpers) helper.join();
}
