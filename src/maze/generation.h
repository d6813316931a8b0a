// Building a new maze for the current difficulty.
#pragma once
#include <cstdint>

// Builds the maze for Difficulty, sets DeepestLayer and returns the start layer.
std::int16_t GenerateMaze();
// Generation's working state (death rows, region rows, region number, draw tally) back to zero, for
// the reset of the whole program.
void ResetGenerationState();
