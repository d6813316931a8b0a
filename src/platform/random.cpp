// The program's random numbers: one mt19937_64, so that a seed names the same maze everywhere.
#include "platform/random.h"

#include <cmath>
#include <cstdint>
#include <random>

static std::mt19937_64 Generator;

void SeedRandom(double seed) {
  // Negative seeds wrap to their two's complement, as the seed contract says.
  const auto whole = static_cast<std::int64_t>(std::floor(seed * 1000.0));
  Generator.seed(static_cast<std::uint64_t>(whole));
}

double Random() { return static_cast<double>(Generator() >> 11) * 0x1.0p-53; }

void ResetRandom() { Generator = std::mt19937_64{}; }
