// The draw tally.
#include "maze/draws.h"

DrawTallyData DrawTally;

void ResetDrawTally() { DrawTally = DrawTallyData{}; }
