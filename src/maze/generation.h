// Building a new maze for the current difficulty.
#pragma once
#include <cstdint>

// Builds the maze for Difficulty, sets DeepestLayer and returns the start layer.
std::int16_t GenerateMaze();
