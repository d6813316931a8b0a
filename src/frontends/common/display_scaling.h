// Fitting the 640 x 350 picture into an output of any size: the 4:3 drawing rectangle and the sharp scaling
// into it, shared by the backends that show the picture.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/screen.h"

// The sixteen EGA colours as 0xRRGGBB.
extern const std::uint32_t EgaColors[16];

// A rectangle of output pixels.
struct DrawingRect {
  int X, Y, Width, Height;
};

// The largest centred 4:3 rectangle inside an output of the given size (empty for an empty output).
DrawingRect FitDrawingRect(int outputWidth, int outputHeight);

// The screen pixel (0..639, 0..349) shown at an output pixel of the drawing rectangle; false for an
// output pixel beside the picture.
bool ScreenPixelAt(const DrawingRect& rect, double outputX, double outputY, int& x, int& y);

// The window's first size: scale times 640 x 480; with scale 0, or a scale too large for the desktop, the
// largest 4:3 size whose window and frame fit into the usable desktop area (at least 160 x 120). True
// when an asked scale was held to that size.
bool InitialWindowSize(int scale, int usableWidth, int usableHeight, int frameWidth, int frameHeight,
                       int& width, int& height);

// How one axis of the picture lands on the output: the picture is first enlarged by the smallest whole
// factor that reaches the output size (pixel copies), then shrunk linearly to it. For each output
// pixel: the two picture pixels it blends and the weight of the second, 0 to 256.
struct AxisSamples {
  std::vector<int> First, Second, Weight;
};
AxisSamples SampleAxis(int pictureLength, int outputLength);

// How a painted pixel lies in memory: a 0xFFRRGGBB word (a window's texture), or the bytes R, G, B, 255
// (a canvas's image data).
enum class PixelLayout { Argb, RgbaBytes };

// Paints page 0, colour 0 shown as colorZeroShownAs, as pixels of the sampled size: the output rows
// from fromRow up to toRow (-1: all of them).
void ScalePicture(const std::uint8_t (&page)[ScreenHeight][ScreenWidth], std::uint8_t colorZeroShownAs,
                  const AxisSamples& columns, const AxisSamples& rows, std::uint32_t* out, int pitchPixels,
                  PixelLayout layout = PixelLayout::Argb, int fromRow = 0, int toRow = -1);

// Output rows From up to To.
struct OutputRows {
  int From, To;
};
// The output rows that show any of the picture's rows firstPictureRow to lastPictureRow (none: From == To).
OutputRows RowsShowing(const AxisSamples& rows, int firstPictureRow, int lastPictureRow);
