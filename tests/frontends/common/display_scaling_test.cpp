// The drawing rectangle, the first window size and the picture scaler, checked on output pixels.
#include "frontends/common/display_scaling.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

struct RectCase {
  int OutputWidth, OutputHeight;
  DrawingRect Expected;
};

TEST(DrawingRect, KeepsFourToThreeCentredAndLetterboxed) {
  // The tighter side sets the size and the rest is split into two bars. For 1000 x 480 the width
  // is 480 * 4 / 3 = 640 and each bar (1000 - 640) / 2 = 180. For 2560 x 1600 the width 2133.3
  // becomes 2133, and half of the remaining 427 is cut to 213.
  const RectCase cases[] = {
      {640, 480, {0, 0, 640, 480}},        // the shape itself
      {1000, 480, {180, 0, 640, 480}},     // too wide: bars left and right
      {640, 700, {0, 110, 640, 480}},      // too tall: bars above and below
      {1920, 1080, {240, 0, 1440, 1080}},  // a wide monitor in full screen
      {2560, 1600, {213, 0, 2133, 1600}},  // a high-DPI panel: rounded to whole pixels
      {1366, 768, {171, 0, 1024, 768}},
      {641, 481, {0, 0, 641, 481}},  // 480.75 rounds up
      {1, 1, {0, 0, 1, 1}},
      {0, 480, {0, 0, 0, 0}},  // a minimised window draws nothing
      {640, -1, {0, 0, 0, 0}},
  };
  for (const RectCase& c : cases) {
    const DrawingRect rect = FitDrawingRect(c.OutputWidth, c.OutputHeight);
    SCOPED_TRACE(std::to_string(c.OutputWidth) + "x" + std::to_string(c.OutputHeight));
    EXPECT_EQ(rect.X, c.Expected.X);
    EXPECT_EQ(rect.Y, c.Expected.Y);
    EXPECT_EQ(rect.Width, c.Expected.Width);
    EXPECT_EQ(rect.Height, c.Expected.Height);
    // The limit is held at 0 because an output size can be negative here: the empty rectangle ends
    // at 0, which would fail against -1.
    EXPECT_LE(rect.X + rect.Width, std::max(c.OutputWidth, 0));
    EXPECT_LE(rect.Y + rect.Height, std::max(c.OutputHeight, 0));
  }
}

// The rectangle shows a screen of 640 x 350, so the two axes scale differently: in the native
// rectangle y 240.5 gives 240.5 * 350 / 480 = 175.4, cut to 175. The right and bottom edges lie
// outside, and -0.5 must be refused, not cut to pixel 0.
TEST(ScreenPixel, APointOfTheDrawingRectangleIsTheScreenPixelShownThere) {
  const DrawingRect native{0, 0, 640, 480}, wide{180, 0, 640, 480}, large{0, 0, 1240, 930};
  const struct {
    DrawingRect Rect;
    double X, Y;
    bool Inside;
    int ScreenX, ScreenY;
  } cases[] = {
      {native, 0, 0, true, 0, 0},
      {native, 639.5, 479.5, true, 639, 349},
      {native, 320.5, 240.5, true, 320, 175},
      {native, 640, 100, false, 0, 0},
      {native, -0.5, 100, false, 0, 0},
      {wide, 179.5, 10, false, 0, 0},
      {wide, 180.5, 0.5, true, 0, 0},
      {wide, 819.5, 479.5, true, 639, 349},
      {wide, 820.5, 10, false, 0, 0},
      {large, 1239.5, 929.5, true, 639, 349},
      {large, 620, 465, true, 320, 175},
      {DrawingRect{0, 0, 0, 0}, 0, 0, false, 0, 0},
  };
  for (const auto& c : cases) {
    int x = 0, y = 0;
    EXPECT_EQ(ScreenPixelAt(c.Rect, c.X, c.Y, x, y), c.Inside) << c.X << "," << c.Y;
    // For a point outside, only the return value is checked; the coordinates carry no promise
    // here.
    if (!c.Inside) continue;
    EXPECT_EQ(x, c.ScreenX) << c.X << "," << c.Y;
    EXPECT_EQ(y, c.ScreenY) << c.X << "," << c.Y;
  }
}

TEST(InitialWindow, IsTheLargestFourToThreeSizeThatFitsWithItsFrameOrTheAskedScale) {
  // Scale 0 asks for the largest fit, and the result is true only when an asked scale had to be
  // reduced. Sizes are whole multiples of 4 x 3: a 1920 x 1040 desktop less a 40 x 60 frame leaves
  // 1880 x 980, 980 / 3 is cut to 326, and the window becomes 1304 x 978.
  struct Case {
    int Scale, UsableWidth, UsableHeight, FrameWidth, FrameHeight, Width, Height;
    bool Held;
  };
  const Case cases[] = {
      // With the frame a window manager commonly draws (40 x 60): a 1280 x 1024 desktop gives 1240 x 930.
      {0, 1280, 1024, 40, 60, 1240, 930, false},
      {0, 1920, 1040, 40, 60, 1304, 978, false},
      {0, 1280, 1024, 0, 0, 1280, 960, false},
      {0, 800, 600, 2, 26, 764, 573, false},
      {0, 320, 200, 40, 60, 184, 138, false},
      {0, 100, 100, 40, 60, 160, 120, false},  // never smaller than the window's least size
      {1, 1280, 1024, 40, 60, 640, 480, false},
      {2, 1920, 1080, 40, 60, 1280, 960, false},
      {3, 3840, 2160, 40, 60, 1920, 1440, false},
      // A scale larger than the desktop is held to what fits.
      {2, 1280, 1024, 40, 60, 1240, 930, true},
      {16, 1280, 1024, 40, 60, 1240, 930, true},
      {16, 3840, 2160, 0, 0, 2880, 2160, true},
  };
  for (const Case& c : cases) {
    int width = 0;
    int height = 0;
    EXPECT_EQ(
        InitialWindowSize(c.Scale, c.UsableWidth, c.UsableHeight, c.FrameWidth, c.FrameHeight, width, height),
        c.Held)
        << c.Scale << " " << c.UsableWidth << "x" << c.UsableHeight;
    EXPECT_EQ(width, c.Width) << c.Scale << " " << c.UsableWidth << "x" << c.UsableHeight;
    EXPECT_EQ(height, c.Height) << c.Scale << " " << c.UsableWidth << "x" << c.UsableHeight;
    // This needs an exact 4:3 shape, so rounding width and height separately would fail.
    EXPECT_EQ(width * 3, height * 4);
  }
}

class ScalerTest : public ::testing::Test {
 protected:
  // The array has no initialiser, so each test would otherwise start from undefined pixels instead
  // of colour 0.
  void SetUp() override { std::memset(page_, 0, sizeof page_); }

  // The result is packed without gaps, so pixel (x, y) is at y * width + x.
  std::vector<std::uint32_t> Scale(int width, int height, std::uint8_t colorZero = 0) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * height);
    ScalePicture(page_, colorZero, SampleAxis(ScreenWidth, width), SampleAxis(ScreenHeight, height),
                 out.data(), width);
    return out;
  }

  std::uint8_t page_[ScreenHeight][ScreenWidth];
};

// Colours are words of alpha, red, green and blue from the top byte down, with alpha always FF.
constexpr std::uint32_t Black = 0xFF000000u;
constexpr std::uint32_t White = 0xFFFFFFFFu;
constexpr std::uint32_t Blue = 0xFF0000AAu;

// The lit column is the same in all picture rows, so the stretch from 350 to 480 rows cannot
// change it and only the horizontal sampling is tested.
TEST_F(ScalerTest, AtTheNativeWidthEveryColumnIsOnePictureColumn) {
  for (int y = 0; y < ScreenHeight; ++y) page_[y][100] = 15;
  const std::vector<std::uint32_t> out = Scale(640, 480);
  for (int y = 0; y < 480; ++y) {
    ASSERT_EQ(out[y * 640 + 99], Black) << y;
    ASSERT_EQ(out[y * 640 + 100], White) << y;
    ASSERT_EQ(out[y * 640 + 101], Black) << y;
  }
}

TEST_F(ScalerTest, ALineStaysSharpWithAtMostOneBlendedPixelOnEachSide) {
  // A one-pixel cross; at 1280 x 960 a picture pixel is 2 wide and 960/350 tall.
  for (int x = 0; x < ScreenWidth; ++x) page_[170][x] = 15;
  for (int y = 0; y < ScreenHeight; ++y) page_[y][320] = 15;
  const std::vector<std::uint32_t> out = Scale(1280, 960);
  std::vector<std::uint32_t> column, row;
  // Each cut crosses just one arm of the cross: output column 100 shows picture column 50, and
  // output row 300 shows picture row 109. The horizontal arm covers output rows from about 466.3
  // to 469.0, which gives two full rows and a blended one at either end.
  for (int y = 0; y < 960; ++y) column.push_back(out[y * 1280 + 100]);
  for (int x = 0; x < 1280; ++x) row.push_back(out[300 * 1280 + x]);
  for (const auto* line : {&column, &row}) {
    int full = 0, partial = 0;
    for (const std::uint32_t pixel : *line) {
      if (pixel == White)
        ++full;
      else if (pixel != Black)
        ++partial;
    }
    EXPECT_GE(full, 2);
    EXPECT_LE(partial, 2);
    EXPECT_LE(full, 3);
  }
  // The whole-factor width leaves the vertical line exactly two output pixels wide.
  EXPECT_EQ(row[639], Black);
  EXPECT_EQ(row[640], White);
  EXPECT_EQ(row[641], White);
  EXPECT_EQ(row[642], Black);
}

// Blending a colour with itself must return it unchanged, so a scaler whose weights lose even one
// step to rounding fails here. The sizes include a shrink and factors that are not whole.
TEST_F(ScalerTest, AreasKeepTheirExactColourUpToTheEdges) {
  for (int y = 0; y < ScreenHeight; ++y) std::memset(page_[y], 14, ScreenWidth);
  for (const auto& [width, height] : {std::pair{640, 480}, {1440, 1080}, {333, 250}, {2133, 1600}}) {
    for (const std::uint32_t pixel : Scale(width, height)) ASSERT_EQ(pixel, 0xFFFFFF55u) << width;
  }
}

TEST_F(ScalerTest, ColourZeroShowsAsTheChosenBackground) {
  page_[0][0] = 4;
  // Output row 0 lies wholly within picture row 0, as a picture row is 480 / 350 = 1.37 output
  // rows tall, so the red pixel arrives unblended.
  const std::vector<std::uint32_t> out = Scale(640, 480, 1);
  EXPECT_EQ(out[0], 0xFFAA0000u);
  EXPECT_EQ(out[639], Blue);
  EXPECT_EQ(out[479 * 640 + 320], Blue);
}

TEST_F(ScalerTest, ShrinkingBlendsOnlyNeighbouringPixels) {
  // Alternating black and white columns shrunk to half: every pixel a mix, none outside the two.
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 1; x < ScreenWidth; x += 2) page_[y][x] = 15;
  }
  for (const std::uint32_t pixel : Scale(320, 240)) {
    // Any mix of black and white is a grey, so a difference between the channels would mean that
    // they were weighted differently or spilled into each other.
    const std::uint32_t red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
    ASSERT_EQ(red, green);
    ASSERT_EQ(green, blue);
  }
}

TEST_F(ScalerTest, ACanvasGetsTheSameColoursAsRgbaBytes) {
  page_[0][0] = 4;   // red AA0000
  page_[0][1] = 14;  // yellow FFFF55
  const std::vector<std::uint32_t> words = Scale(640, 480, 1);
  std::vector<std::uint32_t> bytes(640 * 480);
  ScalePicture(page_, 1, SampleAxis(ScreenWidth, 640), SampleAxis(ScreenHeight, 480), bytes.data(), 640,
               PixelLayout::RgbaBytes);
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::uint32_t argb = words[i];
    unsigned char rgba[4];
    // Copying the bytes out tests their order in memory, which shifting the word would not do on
    // every machine.
    std::memcpy(rgba, &bytes[i], 4);
    ASSERT_EQ(rgba[0], (argb >> 16) & 0xFF) << i;
    ASSERT_EQ(rgba[1], (argb >> 8) & 0xFF) << i;
    ASSERT_EQ(rgba[2], argb & 0xFF) << i;
    ASSERT_EQ(rgba[3], 0xFF) << i;
  }
}

TEST_F(ScalerTest, PaintingSomeRowsPaintsExactlyThoseAsAWholePaintingWould) {
  for (int y = 0; y < ScreenHeight; ++y) {
    // Neighbouring picture rows and columns differ at short intervals, so a row painted in the
    // wrong place shows up.
    for (int x = 0; x < ScreenWidth; ++x) page_[y][x] = static_cast<std::uint8_t>((x / 7 + y / 3) % 16);
  }
  const AxisSamples columns = SampleAxis(ScreenWidth, 1500), rows = SampleAxis(ScreenHeight, 1125);
  // The filler has alpha 12, which no painted pixel has, so an untouched pixel cannot be mistaken
  // for a painted one.
  std::vector<std::uint32_t> whole(1500 * 1125), part(1500 * 1125, 0x12345678u);
  ScalePicture(page_, 0, columns, rows, whole.data(), 1500);
  const OutputRows shown = RowsShowing(rows, 100, 102);
  // The buffer pointer still means output row 0: a partial painting writes each row at its usual
  // place. From is included and To is not.
  ScalePicture(page_, 0, columns, rows, part.data(), 1500, PixelLayout::Argb, shown.From, shown.To);
  for (int y = 0; y < 1125; ++y) {
    const bool inside = y >= shown.From && y < shown.To;
    for (int x = 0; x < 1500; x += 37) {
      ASSERT_EQ(part[y * 1500 + x], inside ? whole[y * 1500 + x] : 0x12345678u) << x << "," << y;
    }
  }
  // The rows shown are every output row that samples picture rows 100 to 102, and only those.
  for (int y = 0; y < 1125; ++y) {
    // Each output row blends at most two picture rows, First and Second, and it must be repainted
    // when either of them changes.
    const bool samples =
        (rows.First[y] >= 100 && rows.First[y] <= 102) || (rows.Second[y] >= 100 && rows.Second[y] <= 102);
    EXPECT_EQ(samples, y >= shown.From && y < shown.To) << y;
  }
  // The picture has 350 rows, so rows 400 to 410 are shown nowhere and the range must come out
  // empty.
  const OutputRows none = RowsShowing(rows, 400, 410);
  EXPECT_EQ(none.From, none.To);
}

}  // namespace
