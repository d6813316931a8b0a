// The program's random numbers: one mt19937_64, so that a seed names the same maze everywhere.
#include "platform/random.h"

#include <cmath>
#include <random>

static std::mt19937_64 Generator;
// The position is kept beside the generator: the engine cannot tell how far it has run.
static RandomPosition Position{std::mt19937_64::default_seed, 0};

void SeedRandom(double seed) {
  // Negative seeds wrap to their two's complement, as the seed contract says.
  const auto whole = static_cast<std::int64_t>(std::floor(seed * 1000.0));
  SetRandomPosition({static_cast<std::uint64_t>(whole), 0});
}

double Random() {
  ++Position.Draws;
  return static_cast<double>(Generator() >> 11) * 0x1.0p-53;
}

void ResetRandom() {
  Generator = std::mt19937_64{};
  Position = {std::mt19937_64::default_seed, 0};
}

RandomPosition CurrentRandomPosition() { return Position; }

void SetRandomPosition(const RandomPosition& position) {
  Generator.seed(position.Seed);
  Generator.discard(position.Draws);
  Position = position;
}
