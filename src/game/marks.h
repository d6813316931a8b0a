// The life and death marks a player puts on cells.
#pragma once
#include <cstdint>

// 1 when the cell may be marked (Open or marked).
std::int16_t CanMark(std::int16_t layer, std::int16_t row, std::int16_t column);
// Puts or clears a mark on the cursor cell.
void ToggleMark(std::int16_t mark);
