// What each difficulty asks of a new maze.
#pragma once
#include <cstdint>

// A thinning limit that no count reaches: the difficulty is not thinned.
constexpr std::int16_t NoThinning = 99;

struct MazeParameters {
  std::int16_t NeighbourBound;  // B: a drawn cell with more death neighbours than this is refused
  std::int16_t RowQuota;        // accepted death-cell draws per row
  std::int16_t NearLives;       // ExtraLife items per layer in rows and columns 0..6
  std::int16_t FarLives;        // further ExtraLife items per layer anywhere
  std::int16_t ShiftCells;      // ShiftCell items per layer
  std::int16_t ThinningLimit;   // the most death neighbours a safe cell may keep
};

// The parameters for a difficulty 0..9.
const MazeParameters& MazeParametersFor(std::int16_t difficulty);
