// The drawing rectangle, the first window size and the picture scaler, checked on output pixels.
#include "platform/display_scaling.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Checks the platform's scaling functions against rectangles, window sizes and colours worked out
// beforehand. The geometry tests walk tables of cases and share no state. The scaler tests draw
// colour numbers into the fixture's page, turn it into 32-bit pixels through one set of samples
// for each axis, and compare single output pixels. Partial repainting is checked against a whole
// painting of the same page, and the last test goes the other way, from an output position back to
// a picture pixel.
struct RectCase {
  int OutputWidth, OutputHeight;
  DrawingRect Expected;
};

TEST(DrawingRect, KeepsFourToThreeCentredAndLetterboxed) {
  // The spare space is halved and rounded down: at 2560 x 1600 the width is 1600 * 4 / 3 =
  // 2133.33, so 2133, and the 427 columns left over put X at 213.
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
    // Rounding up must not push the rectangle past the output. The max is for negative sizes: at
    // height -1 the empty rectangle ends at 0, which is compared with 0 and not with -1.
    EXPECT_LE(rect.X + rect.Width, std::max(c.OutputWidth, 0));
    EXPECT_LE(rect.Y + rect.Height, std::max(c.OutputHeight, 0));
  }
}

TEST(InitialWindow, IsTheLargestWholeMultipleThatFitsOrTheAskedScale) {
  struct Case {
    int Scale, UsableWidth, UsableHeight, Width, Height;
  };
  // Scale 0 asks for the largest whole multiple of 640 x 480: 1920 x 1040 has room for 3 across
  // but only 2 down, giving 1280 x 960. The multiple never drops below 1, even on 320 x 200, and a
  // scale other than 0 is taken as asked, even where it does not fit.
  const Case cases[] = {
      {0, 1280, 1024, 640, 480}, {0, 1920, 1040, 1280, 960}, {0, 3840, 2100, 2560, 1920},
      {0, 800, 600, 640, 480},   {0, 320, 200, 640, 480},    {3, 1280, 1024, 1920, 1440},
      {1, 3840, 2160, 640, 480},
  };
  for (const Case& c : cases) {
    int width = 0;
    int height = 0;
    InitialWindowSize(c.Scale, c.UsableWidth, c.UsableHeight, width, height);
    EXPECT_EQ(width, c.Width) << c.Scale << " " << c.UsableWidth << "x" << c.UsableHeight;
    EXPECT_EQ(height, c.Height) << c.Scale << " " << c.UsableWidth << "x" << c.UsableHeight;
  }
}

class ScalerTest : public ::testing::Test {
 protected:
  // The array has no initialiser, so without this the pixels a test does not draw would be
  // indeterminate. Colour 0 everywhere lets each test draw only what it needs.
  void SetUp() override { std::memset(page_, 0, sizeof page_); }

  // Rows are packed without padding, the stride being the width, so the tests find pixel (x, y) at
  // out[y * width + x].
  std::vector<std::uint32_t> Scale(int width, int height, std::uint8_t colorZero = 0) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * height);
    ScalePicture(page_, colorZero, SampleAxis(ScreenWidth, width), SampleAxis(ScreenHeight, height),
                 out.data(), width);
    return out;
  }

  // One colour number per byte, indexed row first.
  std::uint8_t page_[ScreenHeight][ScreenWidth];
};

constexpr std::uint32_t Black = 0xFF000000u;
constexpr std::uint32_t White = 0xFFFFFFFFu;
constexpr std::uint32_t Blue = 0xFF0000AAu;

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
  // Column 100 crosses only the horizontal line and output row 300, near picture row 109, only the
  // vertical one, so each slice sees a single line.
  for (int y = 0; y < 960; ++y) column.push_back(out[y * 1280 + 100]);
  for (int x = 0; x < 1280; ++x) row.push_back(out[300 * 1280 + x]);
  for (const auto* line : {&column, &row}) {
    // Picture row 170 covers output rows 466.29 to 469.03: 467 and 468 lie wholly inside, and the
    // rows at either end may be blends.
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

TEST_F(ScalerTest, AreasKeepTheirExactColourUpToTheEdges) {
  // Blending a colour with itself must give that colour back, so weights that lose a unit in
  // rounding would show here, at sizes that shrink as well as enlarge.
  for (int y = 0; y < ScreenHeight; ++y) std::memset(page_[y], 14, ScreenWidth);
  for (const auto& [width, height] : {std::pair{640, 480}, {1440, 1080}, {333, 250}, {2133, 1600}}) {
    for (const std::uint32_t pixel : Scale(width, height)) ASSERT_EQ(pixel, 0xFFFFFF55u) << width;
  }
}

TEST_F(ScalerTest, ColourZeroShowsAsTheChosenBackground) {
  page_[0][0] = 4;
  const std::vector<std::uint32_t> out = Scale(640, 480, 1);
  // Only colour 0 is replaced by the background, here colour 1; the red pixel keeps its own
  // colour.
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
    // A mix of black and white is grey, so the three channels must agree whatever the weights.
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
    // Copying the bytes out tests their order in memory, whatever the machine's byte order, while
    // the shifts on argb work on the word's value.
    std::memcpy(rgba, &bytes[i], 4);
    ASSERT_EQ(rgba[0], (argb >> 16) & 0xFF) << i;
    ASSERT_EQ(rgba[1], (argb >> 8) & 0xFF) << i;
    ASSERT_EQ(rgba[2], argb & 0xFF) << i;
    ASSERT_EQ(rgba[3], 0xFF) << i;
  }
}

TEST_F(ScalerTest, PaintingSomeRowsPaintsExactlyThoseAsAWholePaintingWould) {
  for (int y = 0; y < ScreenHeight; ++y) {
    // Blocks 7 wide and 3 high in changing colours make a row painted in the wrong place show up.
    for (int x = 0; x < ScreenWidth; ++x) page_[y][x] = static_cast<std::uint8_t>((x / 7 + y / 3) % 16);
  }
  const AxisSamples columns = SampleAxis(ScreenWidth, 1500), rows = SampleAxis(ScreenHeight, 1125);
  // The filler's top byte is 0x12 where painted pixels have 0xFF, so an untouched pixel cannot
  // pass for a painted one.
  std::vector<std::uint32_t> whole(1500 * 1125), part(1500 * 1125, 0x12345678u);
  ScalePicture(page_, 0, columns, rows, whole.data(), 1500);
  const OutputRows shown = RowsShowing(rows, 100, 102);
  // The buffer passed is the start of the whole picture, not of the first row painted; From is
  // included and To is not.
  ScalePicture(page_, 0, columns, rows, part.data(), 1500, PixelLayout::Argb, shown.From, shown.To);
  for (int y = 0; y < 1125; ++y) {
    const bool inside = y >= shown.From && y < shown.To;
    for (int x = 0; x < 1500; x += 37) {
      ASSERT_EQ(part[y * 1500 + x], inside ? whole[y * 1500 + x] : 0x12345678u) << x << "," << y;
    }
  }
  // The rows shown are every output row that samples picture rows 100 to 102, and only those.
  for (int y = 0; y < 1125; ++y) {
    // An output row draws on two picture rows, and a change to either one means it must be painted
    // again.
    const bool samples =
        (rows.First[y] >= 100 && rows.First[y] <= 102) || (rows.Second[y] >= 100 && rows.Second[y] <= 102);
    EXPECT_EQ(samples, y >= shown.From && y < shown.To) << y;
  }
  // Picture rows past the last one, 349, give an empty range, so nothing would be painted.
  const OutputRows none = RowsShowing(rows, 400, 410);
  EXPECT_EQ(none.From, none.To);
}

TEST(PicturePixel, FindsTheScreenPixelUnderAnOutputPixel) {
  struct Case {
    DrawingRect Rect;
    double X, Y;
    bool Inside;
    int ScreenX, ScreenY;
  };
  // Positions ending in .5 are pixel centres. In the centre case, (960 - 240) * 640 / 1440 = 320
  // and 540.5 * 350 / 1080 = 175.16, cut to 175.
  const Case cases[] = {
      {{0, 0, 640, 350}, 0.5, 0.5, true, 0, 0},
      {{0, 0, 640, 350}, 639.5, 349.5, true, 639, 349},
      {{240, 0, 1440, 1080}, 240.5, 0.5, true, 0, 0},  // the bars left and right are outside
      {{240, 0, 1440, 1080}, 239.5, 500.0, false, 0, 0},
      {{240, 0, 1440, 1080}, 1680.5, 500.0, false, 0, 0},
      {{240, 0, 1440, 1080}, 240 + 1440 / 2.0, 540.5, true, 320, 175},
      {{0, 110, 640, 480}, 100.5, 109.5, false, 0, 0},  // above the picture
      {{0, 110, 640, 480}, 100.5, 110 + 479.5, true, 100, 349},
      {{0, 0, 0, 0}, 0.5, 0.5, false, 0, 0},
  };
  for (const Case& c : cases) {
    int x = -1, y = -1;
    EXPECT_EQ(PicturePixel(c.Rect, c.X, c.Y, x, y), c.Inside) << c.X << "," << c.Y;
    // For a point outside, only the false result is checked; the zeros in those cases are not
    // compared.
    if (c.Inside) {
      EXPECT_EQ(x, c.ScreenX) << c.X;
      EXPECT_EQ(y, c.ScreenY) << c.Y;
    }
  }
}

}  // namespace
