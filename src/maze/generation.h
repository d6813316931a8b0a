// Building a new maze for the current difficulty.
#pragma once
#include <cstdint>

// The working state of one GenerateMaze call that its steps and the link operations share.
struct GenerationData {
  std::int16_t RegionNumber;  // the region mark that MarkRegion, CarvePath and AddLink write
};
extern GenerationData Generation;

// Builds the maze for Difficulty, sets DeepestLayer and returns the start layer.
std::int16_t GenerateMaze();
// Marks the region holding a cell with the current region number.
void MarkRegion(std::int16_t layer, std::int16_t row, std::int16_t column);
// Joins two cells by a path of safe cells.
void CarvePath(std::int16_t layer1, std::int16_t row1, std::int16_t column1, std::int16_t layer2,
               std::int16_t row2, std::int16_t column2);
