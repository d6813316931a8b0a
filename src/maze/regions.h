// The connectivity pass: regions of safe cells joined by carved paths.
#pragma once
#include "maze/generation.h"

// Marks every region and carves a path from each region to the one found before it (generation step 4).
void JoinRegions();
