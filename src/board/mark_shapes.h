// The shapes that tell the two marks apart without their colours: a ring for life, a cross for death.
#pragma once
#include <cstdint>

// The player's choice; off, the marks differ by their fill alone, as they always have.
struct MarkShapeSetting {
  bool On = false;
};
extern MarkShapeSetting MarkShapes;

// A marked cell's shape in the outline colour, while the setting is on; other states draw nothing.
void DrawMarkShape(std::int16_t state, std::int16_t row, std::int16_t column);
