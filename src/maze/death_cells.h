// Scattering the death cells of a new maze.
#pragma once
#include <cstdint>

// Fills every row of every layer with its quota of accepted death-cell draws (generation step 1).
void PlaceDeathCells(std::int16_t startLayer);
// Gives every layer at least two death cells on its main diagonal where it can (generation step 2).
void PlaceDiagonalDeathCells();
