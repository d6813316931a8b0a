// The difficulty table of maze generation.
#include "maze/maze_parameters.h"

// Row d holds the settings for difficulty d; the lookup indexes it unchecked, so callers must pass
// 0 to 9. Rows 4 onward skip thinning.
static constexpr MazeParameters ParameterTable[10] = {
    {1, 2, 2, 0, 0, 4},           {1, 2, 2, 1, 1, 5},
    {2, 3, 2, 2, 2, 6},           {3, 4, 2, 3, 3, 7},
    {4, 5, 2, 3, 4, NoThinning},  {5, 6, 2, 3, 5, NoThinning},
    {6, 7, 2, 3, 6, NoThinning},  {8, 9, 2, 3, 7, NoThinning},
    {9, 10, 2, 3, 8, NoThinning}, {10, 11, 2, 3, 9, NoThinning},
};

const MazeParameters& MazeParametersFor(std::int16_t difficulty) { return ParameterTable[difficulty]; }
