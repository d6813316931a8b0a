// Links between neighbouring layers of a layered maze.
#pragma once
#include <cstdint>

enum LinkDirection : std::int16_t { LinkDown = 0, LinkUp = 1 };

// Gives a cell a link end in the given direction and marks it with the region number.
void AddLink(std::int16_t layer, std::int16_t row, std::int16_t column, LinkDirection direction);
// One scan of the link placement: from a drawn row and column, at most one link per row towards
// the layer below (LinkDown) or above (LinkUp).
void ScanForLinks(std::int16_t layer, LinkDirection direction);
// Scatters link pairs between every two neighbouring layers (generation step 3).
void PlaceLinks();
// Turns walled-in death cells above a reachable safe cell into down-link cells.
void LinkEnclosedDown();
// Turns walled-in death cells below a reachable safe cell into up-link cells.
void LinkEnclosedUp();
