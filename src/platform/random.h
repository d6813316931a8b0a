// The program's random numbers: mt19937_64 seeded with floor(seed * 1000).
#pragma once

#include <cstdint>

// Restarts the sequence from a real seed.
void SeedRandom(double seed);
// A real uniformly spread over [0, 1).
double Random();
// Back to the generator as it was before any seed, for the reset of the whole program.
void ResetRandom();

// Where the generator stands: the whole seed it was last given and the draws taken since.
// A game's maze and its throws follow from the position at its first draw, so a position
// names a maze (and, with the keys, a whole game).
struct RandomPosition {
  std::uint64_t Seed = 0;
  std::uint64_t Draws = 0;
};
RandomPosition CurrentRandomPosition();
// Puts the generator at a position: seeded with Seed, then Draws draws taken and dropped.
void SetRandomPosition(const RandomPosition& position);
