// Uniform draws for generation, and the tally of its draw-until-accepted loops.
#pragma once
#include <cstdint>

#include "platform/random.h"

// The draw-until-accepted loops of generation.
enum DrawLoop : int {
  DeathCellLoop,   // a death cell's column in its row
  DiagonalLoop,    // a diagonal death cell
  NearLifeLoop,    // an ExtraLife in rows and columns 0..6 (row and column draws together)
  FarLifeLoop,     // a further ExtraLife anywhere
  LifeColumnLoop,  // an ExtraLife's column, drawn again while it equals the row
  ShiftCellLoop,   // a ShiftCell (row and column draws together)
  DrawLoopCount
};

// Names of the loops for reports, by DrawLoop.
inline constexpr const char* DrawLoopNames[DrawLoopCount] = {"death cell column", "diagonal death cell",
                                                             "ExtraLife in 0..6", "ExtraLife anywhere",
                                                             "ExtraLife column",  "ShiftCell"};

// Kept across calls until ResetDrawTally: lets a long run learn how hard the loops work.
struct DrawTallyData {
  std::int32_t MostDraws[DrawLoopCount];  // the most draws one accepted placement needed
  std::int64_t Skipped[DrawLoopCount];    // placements left out because no cell could be accepted
};
extern DrawTallyData DrawTally;

// Zeroes the tally.
void ResetDrawTally();
// Notes that one placement of a loop needed this many draws.
inline void TallyDraws(DrawLoop loop, std::int32_t draws) {
  if (draws > DrawTally.MostDraws[loop]) DrawTally.MostDraws[loop] = draws;
}
// floor(Random x (high - low + 1)) + low. The product is never negative, so cutting off the fraction
// is the floor.
inline std::int16_t DrawUniform(std::int16_t low, std::int16_t high) {
  return static_cast<std::int16_t>(static_cast<int>(Random() * (high - low + 1)) + low);
}
