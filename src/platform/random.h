// The program's random numbers: mt19937_64 seeded with floor(seed * 1000).
#pragma once

// Restarts the sequence from a real seed.
void SeedRandom(double seed);
// A real uniformly spread over [0, 1).
double Random();
// Back to the generator as it was before any seed, for the reset of the whole program.
void ResetRandom();
