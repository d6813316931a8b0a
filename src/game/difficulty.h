// Choosing the difficulty with the digit keys.
#pragma once
#include <cstdint>

// Changes the difficulty and shows the new digit.
void SetDifficulty(std::int16_t difficulty);
