// The figures inside cells: digits, arrows and the skull.
#pragma once
#include <cstdint>
#include <span>

#include "board/glyph_tables.h"

// Light red for a shift cell, black for a visited cell, else white.
std::int16_t GlyphColor(std::int16_t layer, std::int16_t row, std::int16_t column);
// Draws the content of a cell from the grids of the given layer.
void DrawGlyph(std::int16_t layer, std::int16_t row, std::int16_t column);
// Draws the arrow marks of the cell's link band.
void DrawArrows(std::int16_t layer, std::int16_t row, std::int16_t column, std::int16_t color);
// Outlines the cell in black and draws the skull in the given colour.
void SkullGlyph(std::int16_t row, std::int16_t column, std::int16_t color);
// Draws a list of glyph primitives into the cell at (row, column) in one colour.
void DrawGlyphPrimitives(std::span<const GlyphPrimitive> glyph, std::int16_t row, std::int16_t column,
                         std::int16_t color);
