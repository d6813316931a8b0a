// The mark shapes. Both keep inside the cursor frame's three rings and off its (3, 3) probe pixel, so
// the frame draws and erases over them as over a plain cell; a digit or skull drawn later sits on top,
// with the ring's sides or the cross's arms still showing around it.
#include "board/mark_shapes.h"

#include "board/glyphs.h"
#include "maze/maze_model.h"
#include "shared/game_state.h"

MarkShapeSetting MarkShapes;

namespace {
// clang-format off
// An oval ring two or three pixels wide, just inside the cursor frame, row by row.
constexpr GlyphPrimitive LifeRing[] = {
    {GlyphLine, 14, 4, 20, 4}, {GlyphLine, 10, 5, 24, 5}, {GlyphLine, 8, 6, 11, 6},
    {GlyphLine, 23, 6, 26, 6}, {GlyphLine, 7, 7, 9, 7}, {GlyphLine, 25, 7, 27, 7},
    {GlyphLine, 6, 8, 8, 8}, {GlyphLine, 26, 8, 28, 8}, {GlyphLine, 5, 9, 7, 9},
    {GlyphLine, 27, 9, 29, 9}, {GlyphLine, 5, 10, 6, 10}, {GlyphLine, 28, 10, 29, 10},
    {GlyphLine, 4, 11, 6, 11}, {GlyphLine, 28, 11, 30, 11}, {GlyphLine, 4, 12, 5, 12},
    {GlyphLine, 29, 12, 30, 12}, {GlyphLine, 4, 13, 5, 13}, {GlyphLine, 29, 13, 30, 13},
    {GlyphLine, 4, 14, 6, 14}, {GlyphLine, 28, 14, 30, 14}, {GlyphLine, 5, 15, 6, 15},
    {GlyphLine, 28, 15, 29, 15}, {GlyphLine, 5, 16, 7, 16}, {GlyphLine, 27, 16, 29, 16},
    {GlyphLine, 6, 17, 8, 17}, {GlyphLine, 26, 17, 28, 17}, {GlyphLine, 7, 18, 9, 18},
    {GlyphLine, 25, 18, 27, 18}, {GlyphLine, 8, 19, 11, 19}, {GlyphLine, 23, 19, 26, 19},
    {GlyphLine, 10, 20, 24, 20}, {GlyphLine, 14, 21, 20, 21}
};
// Two diagonals three or four pixels wide, corner to corner, row by row.
constexpr GlyphPrimitive DeathCross[] = {
    {GlyphLine, 4, 4, 6, 4}, {GlyphLine, 28, 4, 30, 4}, {GlyphLine, 5, 5, 7, 5},
    {GlyphLine, 27, 5, 29, 5}, {GlyphLine, 6, 6, 9, 6}, {GlyphLine, 25, 6, 28, 6},
    {GlyphLine, 7, 7, 10, 7}, {GlyphLine, 24, 7, 27, 7}, {GlyphLine, 9, 8, 12, 8},
    {GlyphLine, 22, 8, 25, 8}, {GlyphLine, 10, 9, 13, 9}, {GlyphLine, 21, 9, 24, 9},
    {GlyphLine, 12, 10, 15, 10}, {GlyphLine, 19, 10, 22, 10}, {GlyphLine, 13, 11, 16, 11},
    {GlyphLine, 18, 11, 21, 11}, {GlyphLine, 15, 12, 19, 12}, {GlyphLine, 15, 13, 19, 13},
    {GlyphLine, 13, 14, 16, 14}, {GlyphLine, 18, 14, 21, 14}, {GlyphLine, 12, 15, 15, 15},
    {GlyphLine, 19, 15, 22, 15}, {GlyphLine, 10, 16, 13, 16}, {GlyphLine, 21, 16, 24, 16},
    {GlyphLine, 9, 17, 12, 17}, {GlyphLine, 22, 17, 25, 17}, {GlyphLine, 7, 18, 10, 18},
    {GlyphLine, 24, 18, 27, 18}, {GlyphLine, 6, 19, 9, 19}, {GlyphLine, 25, 19, 28, 19},
    {GlyphLine, 5, 20, 7, 20}, {GlyphLine, 27, 20, 29, 20}, {GlyphLine, 4, 21, 6, 21},
    {GlyphLine, 28, 21, 30, 21}
};
// clang-format on
}  // namespace

void DrawMarkShape(std::int16_t state, std::int16_t row, std::int16_t column) {
  if (!MarkShapes.On) return;
  if (state == MarkedLife) DrawGlyphPrimitives(LifeRing, row, column, BackgroundColor);
  if (state == MarkedDeath) DrawGlyphPrimitives(DeathCross, row, column, BackgroundColor);
}
