// Placeholders for board operations not built yet; each moves to its own file when built.
#include "board/cell_drawing.h"
#include "board/glyphs.h"

void DrawBoardFrame(std::int16_t) {}
void DrawCell(std::int16_t, std::int16_t, std::int16_t) {}
void DrawCellRevealed(std::int16_t, std::int16_t, std::int16_t) {}
void DrawCursorFrame(std::int16_t, std::int16_t, std::int16_t) {}
void DrawLayer(std::int16_t) {}
void DrawLayerAtEnd(std::int16_t) {}
void SpreadEnclosed(std::int16_t, std::int16_t, std::int16_t) {}
void DrawEnclosedDeath(std::int16_t, std::int16_t) {}
std::int16_t GlyphColor(std::int16_t, std::int16_t, std::int16_t) { return 15; }
void DrawGlyph(std::int16_t, std::int16_t, std::int16_t) {}
void DrawArrows(std::int16_t, std::int16_t, std::int16_t, std::int16_t) {}
void SkullGlyph(std::int16_t, std::int16_t, std::int16_t) {}
