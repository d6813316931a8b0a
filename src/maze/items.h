// The start cell and the items of a new maze.
#pragma once
#include <cstdint>

// Uncovers the start cell and its neighbours, clears the region marks and places the ExtraLife and
// ShiftCell items of every layer (generation step 7).
void PlaceItems(std::int16_t startLayer);
