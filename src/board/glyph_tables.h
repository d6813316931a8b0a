// The figures drawn inside cells, as lists of primitives at offsets from the cell's top-left pixel.
#pragma once
#include <cstdint>
#include <span>

enum GlyphShape : std::uint8_t { GlyphFill, GlyphLine, GlyphPixel };

// One primitive: a filled rectangle, a straight line or a pixel (a pixel repeats its point as the end).
struct GlyphPrimitive {
  GlyphShape Shape;
  std::int8_t X1, Y1, X2, Y2;
};

// The digits 0 to 8, each in drawing order.
extern const std::span<const GlyphPrimitive> DigitGlyphs[9];
// The up arrow in the top-left corner and the down arrow in the bottom-left corner.
extern const std::span<const GlyphPrimitive> UpArrowGlyph;
extern const std::span<const GlyphPrimitive> DownArrowGlyph;
// The skull, drawn after the cell's outline.
extern const std::span<const GlyphPrimitive> SkullPrimitives;
