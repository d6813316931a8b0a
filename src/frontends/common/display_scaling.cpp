// The drawing rectangle and the picture scaler: whole-factor pixel copies keep every edge sharp, and
// the linear step only ever blends the two pixels meeting at an edge.
#include "frontends/common/display_scaling.h"

#include <algorithm>
#include <cmath>
#include <cstring>

const std::uint32_t EgaColors[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

DrawingRect FitDrawingRect(int outputWidth, int outputHeight) {
  if (outputWidth <= 0 || outputHeight <= 0) return {0, 0, 0, 0};
  // The monitor showed the 640 x 350 picture at 4:3, so a picture pixel is 48/35 times as tall as wide.
  int width = outputWidth;
  int height = static_cast<int>((static_cast<long long>(outputWidth) * 3 + 2) / 4);
  if (height > outputHeight) {
    height = outputHeight;
    width = static_cast<int>((static_cast<long long>(outputHeight) * 4 + 1) / 3);
    width = std::min(width, outputWidth);
  }
  width = std::max(width, 1);
  height = std::max(height, 1);
  return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

bool ScreenPixelAt(const DrawingRect& rect, double outputX, double outputY, int& x, int& y) {
  if (rect.Width <= 0 || rect.Height <= 0) return false;
  const double across = (outputX - rect.X) / rect.Width;
  const double down = (outputY - rect.Y) / rect.Height;
  if (across < 0 || across >= 1 || down < 0 || down >= 1) return false;
  x = std::min(static_cast<int>(across * ScreenWidth), ScreenWidth - 1);
  y = std::min(static_cast<int>(down * ScreenHeight), ScreenHeight - 1);
  return true;
}

bool InitialWindowSize(int scale, int usableWidth, int usableHeight, int frameWidth, int frameHeight,
                       int& width, int& height) {
  const int roomWidth = usableWidth - frameWidth;
  const int roomHeight = usableHeight - frameHeight;
  if (scale > 0 && 640 * scale <= roomWidth && 480 * scale <= roomHeight) {
    width = 640 * scale;
    height = 480 * scale;
    return false;
  }
  // A width in fours keeps the height a whole 3/4 of it.
  width = std::max(160, std::min(roomWidth, roomHeight * 4 / 3) / 4 * 4);
  height = width * 3 / 4;
  return scale > 0;
}

AxisSamples SampleAxis(int pictureLength, int outputLength) {
  AxisSamples samples;
  if (pictureLength <= 0 || outputLength <= 0) return samples;
  const int factor = (outputLength + pictureLength - 1) / pictureLength;
  const long long enlarged = static_cast<long long>(pictureLength) * factor;
  samples.First.resize(outputLength);
  samples.Second.resize(outputLength);
  samples.Weight.resize(outputLength);
  for (int at = 0; at < outputLength; ++at) {
    // Linear filtering samples the enlarged picture at the output pixel's centre.
    const double centre = (at + 0.5) * static_cast<double>(enlarged) / outputLength - 0.5;
    const double clamped = std::clamp(centre, 0.0, static_cast<double>(enlarged - 1));
    const auto below = static_cast<long long>(std::floor(clamped));
    const long long above = std::min(below + 1, enlarged - 1);
    samples.First[at] = static_cast<int>(below / factor);
    samples.Second[at] = static_cast<int>(above / factor);
    const int weight = static_cast<int>(std::lround((clamped - static_cast<double>(below)) * 256));
    samples.Weight[at] = samples.First[at] == samples.Second[at] ? 0 : weight;
  }
  return samples;
}

// Each of red, green and blue as (a * (256 - weight) + b * weight + 128) >> 8. Red and blue are worked
// together in 16-bit lanes, which no sum overflows (at most 255 * 256 + 128).
static std::uint32_t Blend(std::uint32_t first, std::uint32_t second, int weight) {
  if (weight == 0) return first;
  const auto keep = static_cast<std::uint32_t>(256 - weight);
  const auto take = static_cast<std::uint32_t>(weight);
  const std::uint32_t redBlue =
      (((first & 0xFF00FFu) * keep + (second & 0xFF00FFu) * take + 0x800080u) >> 8) & 0xFF00FFu;
  const std::uint32_t green =
      (((first & 0x00FF00u) * keep + (second & 0x00FF00u) * take + 0x008000u) >> 8) & 0x00FF00u;
  return redBlue | green;
}

void ScalePicture(const std::uint8_t (&page)[ScreenHeight][ScreenWidth], std::uint8_t colorZeroShownAs,
                  const AxisSamples& columns, const AxisSamples& rows, std::uint32_t* out, int pitchPixels,
                  PixelLayout layout, int fromRow, int toRow) {
  // The blend works channel by channel, so either layout is blended alike once the palette is in it.
  std::uint32_t palette[16];
  for (int color = 0; color < 16; ++color) {
    const std::uint32_t rgb = EgaColors[color == 0 ? colorZeroShownAs & 15 : color];
    palette[color] =
        layout == PixelLayout::Argb ? rgb : ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
  }
  std::uint32_t blendedRow[ScreenWidth];
  const auto width = static_cast<int>(columns.First.size());
  const auto height = static_cast<int>(rows.First.size());
  if (toRow < 0 || toRow > height) toRow = height;
  for (int y = std::max(fromRow, 0); y < toRow; ++y) {
    std::uint32_t* line = out + static_cast<std::ptrdiff_t>(y) * pitchPixels;
    // Rows of the whole-factor enlargement that the shrinking leaves unblended repeat the row above.
    if (y > fromRow && rows.First[y] == rows.First[y - 1] && rows.Second[y] == rows.Second[y - 1] &&
        rows.Weight[y] == rows.Weight[y - 1]) {
      std::memcpy(line, line - pitchPixels, static_cast<std::size_t>(width) * sizeof *line);
      continue;
    }
    const std::uint8_t* upper = page[rows.First[y]];
    const std::uint8_t* lower = page[rows.Second[y]];
    const int weight = rows.Weight[y];
    if (weight == 0) {
      for (int x = 0; x < ScreenWidth; ++x) blendedRow[x] = palette[upper[x] & 15];
    } else {
      for (int x = 0; x < ScreenWidth; ++x)
        blendedRow[x] = Blend(palette[upper[x] & 15], palette[lower[x] & 15], weight);
    }
    for (int x = 0; x < width; ++x) {
      line[x] =
          0xFF000000u | Blend(blendedRow[columns.First[x]], blendedRow[columns.Second[x]], columns.Weight[x]);
    }
  }
}

OutputRows RowsShowing(const AxisSamples& rows, int firstPictureRow, int lastPictureRow) {
  OutputRows range{0, 0};
  bool found = false;
  for (int y = 0; y < static_cast<int>(rows.First.size()); ++y) {
    const bool shows = (rows.First[y] >= firstPictureRow && rows.First[y] <= lastPictureRow) ||
                       (rows.Second[y] >= firstPictureRow && rows.Second[y] <= lastPictureRow);
    if (!shows) continue;
    if (!found) range.From = y;
    range.To = y + 1;
    found = true;
  }
  return range;
}
