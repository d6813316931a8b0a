// Placeholders for maze operations not built yet; each moves to its own file when built.
#include "maze/generation.h"
#include "maze/layer_links.h"
#include "maze/maze_model.h"

// Holds the one set of grids that the maze code shares; static storage starts its planes and
// census at zero.
MazeGrids Maze;

// The result is the index of the last layer, not a count: difficulty 9 gives 2 * (9 - 6) = 6, so
// layers 0..6 are used, within StorageLayers.
std::int16_t DeepestLayerFor(std::int16_t difficulty) { return difficulty > 6 ? 2 * (difficulty - 6) : 0; }
std::int16_t BlockDeathCount(std::int16_t, std::int16_t, std::int16_t) { return -1; }
std::int16_t BlockEnclosureCount(std::int16_t, std::int16_t, std::int16_t) { return -1; }
void ClearPlane(std::int16_t) {}
std::int16_t HasUpLink(std::int16_t, std::int16_t, std::int16_t) { return 0; }
std::int16_t HasDownLink(std::int16_t, std::int16_t, std::int16_t) { return 0; }
std::int16_t GenerateMaze() { return 0; }
void MarkRegion(std::int16_t, std::int16_t, std::int16_t) {}
void CarvePath(std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t) {}
void AddLink(std::int16_t, std::int16_t, std::int16_t, LinkDirection) {}
void PlaceLinks() {}
void LinkEnclosedDown() {}
void LinkEnclosedUp() {}
