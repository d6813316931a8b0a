// Checking a generated maze against everything generation promises.
#pragma once
#include <cstdint>
#include <string>

// Describes the first broken promise of the maze just generated for GameState.Difficulty with this
// start layer, or returns an empty text when the maze is sound.
std::string CheckMaze(std::int16_t startLayer);
