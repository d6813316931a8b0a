// The counts, walled-in marks and census of a new maze.
#pragma once

// Makes the goal safe, clears the region marks and adds every safe cell's death-neighbour count
// to its code, thinning out death cells where the difficulty asks (generation step 5).
void CountDeathNeighbours();
// Gives every death cell walled in on all sides the EnclosedDeath item (generation step 8).
void MarkEnclosedDeathCells();
// Fills the LayerCensus of every layer from the codes (generation step 9).
void FillLayerCensus();
