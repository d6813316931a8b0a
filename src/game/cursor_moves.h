// Moving the cursor over the uncovered cells of the current layer.
#pragma once
#include <cstdint>

// Moves the cursor one step (jumping visited death cells), or refuses.
void MoveCursor(std::int16_t rowStep, std::int16_t columnStep);
// Where one step from (row, column) on the layer brings the cursor, by MoveCursor's rules; false when
// MoveCursor would refuse it.
bool CursorLanding(std::int16_t layer, int row, int column, int rowStep, int columnStep, int& landRow,
                   int& landColumn);
