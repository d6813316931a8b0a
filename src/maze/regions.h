// The connectivity pass: regions of safe cells joined by carved paths.
#pragma once
#include <cstdint>

// Marks the region holding a cell with the current region number.
void MarkRegion(std::int16_t layer, std::int16_t row, std::int16_t column);
// Joins two cells by a path of safe cells.
void CarvePath(std::int16_t layer1, std::int16_t row1, std::int16_t column1, std::int16_t layer2,
               std::int16_t row2, std::int16_t column2);

// Marks every region and carves a path from each region to the one found before it (generation step 4).
void JoinRegions();
// The connectivity pass's row bits back to zero, for the reset of the whole program.
void ResetRegionRows();
