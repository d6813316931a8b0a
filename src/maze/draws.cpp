// Uniform draws and the draw tally.
#include "maze/draws.h"

#include <cmath>

#include "platform/random.h"

DrawTallyData DrawTally;

void ResetDrawTally() { DrawTally = DrawTallyData{}; }

void TallyDraws(DrawLoop loop, std::int32_t draws) {
  if (draws > DrawTally.MostDraws[loop]) DrawTally.MostDraws[loop] = draws;
}

std::int16_t DrawUniform(std::int16_t low, std::int16_t high) {
  return static_cast<std::int16_t>(std::floor(Random() * (high - low + 1)) + low);
}
