// Moving the cursor over the uncovered cells of the current layer.
#pragma once
#include <cstdint>

// Moves the cursor one step (jumping visited death cells), or refuses.
void MoveCursor(std::int16_t rowStep, std::int16_t columnStep);
