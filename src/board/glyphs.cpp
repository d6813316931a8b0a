// Digits, arrows and the skull drawn into a cell from the glyph tables.
#include "board/glyphs.h"

#include "board/board_layout.h"
#include "maze/maze_model.h"
#include "platform/draw.h"
#include "shared/game_state.h"

// Offsets are added to the cell's corner, and both ends are inclusive: with the corner at (100,
// 50), a line from 9 to 12 on row 8 runs from (109, 58) to (112, 58).
void DrawGlyphPrimitives(std::span<const GlyphPrimitive> glyph, std::int16_t row, std::int16_t column,
                         std::int16_t color) {
  const int x = CellX(column);
  const int y = CellY(row);
  for (const GlyphPrimitive& p : glyph) {
    switch (p.Shape) {
      case GlyphFill:
        FillBox(x + p.X1, y + p.Y1, x + p.X2, y + p.Y2, color);
        break;
      case GlyphLine:
        DrawLine(x + p.X1, y + p.Y1, x + p.X2, y + p.Y2, color);
        break;
      case GlyphPixel:
        SetPixel(x + p.X1, y + p.Y1, color);
        break;
    }
  }
}

// The shift test comes first, so a shift cell keeps its light red even after it has been visited.
std::int16_t GlyphColor(std::int16_t layer, std::int16_t row, std::int16_t column) {
  if (Maze.CellItem[layer][row][column] == ShiftCell) return 12;
  if (Maze.CellState[layer][row][column] == Visited) return 0;
  return 15;
}

// Codes 9 to 17 get the up arrow, 18 to 26 both and 27 to 35 the down arrow; 0 to 8 get none.
void DrawArrows(std::int16_t layer, std::int16_t row, std::int16_t column, std::int16_t color) {
  const std::int16_t code = Maze.CellCode[layer][row][column];
  if (code >= 9 && code <= 26) DrawGlyphPrimitives(UpArrowGlyph, row, column, color);
  if (code >= 18 && code <= 35) DrawGlyphPrimitives(DownArrowGlyph, row, column, color);
}

void SkullGlyph(std::int16_t row, std::int16_t column, std::int16_t color) {
  const CellBoxCorners box = CellBox(row, column);
  DrawBox(box.X1, box.Y1, box.X2, box.Y2, BackgroundColor);
  DrawGlyphPrimitives(SkullPrimitives, row, column, color);
}

// A code that fits no branch, such as a negative one, draws nothing.
void DrawGlyph(std::int16_t layer, std::int16_t row, std::int16_t column) {
  const std::int16_t color = GlyphColor(layer, row, column);
  const std::int16_t code = Maze.CellCode[layer][row][column];
  const CellBoxCorners box = CellBox(row, column);
  if (code >= 0 && code < DeathCode) {
    // The remainder picks the digit and the band of nine picks the arrows: code 22 draws a 4 with
    // both arrows.
    DrawGlyphPrimitives(DigitGlyphs[code % 9], row, column, color);
    DrawArrows(layer, row, column, color);
  } else if (code == DeathCode) {
    // The fill must precede the skull, whose gaps let this colour through.
    FillBox(box.X1, box.Y1, box.X2, box.Y2, StateColors[MarkedDeath]);
    SkullGlyph(row, column, BackgroundColor);
  } else if (code == FatalCode) {
    FillBox(box.X1, box.Y1, box.X2, box.Y2, BackgroundColor);
    SkullGlyph(row, column, 12);
  }
}
