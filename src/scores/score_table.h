// The score table: ranked entries and the counters of every difficulty.
#pragma once
#include <cstdint>
#include <string>

constexpr int ScoreEntries = 22;
constexpr int CounterRows = 26;

struct ScoreEntry {
  std::string Name;
  std::int16_t Difficulty;  // -1: an empty entry
  std::int16_t Score;       // negative for a won game
  std::string Date;
};

struct ScoreTableData {
  // Index 22 is the end marker: its difficulty is always -1.
  ScoreEntry Entries[ScoreEntries + 1];
  std::int16_t EntryCount;
  std::int16_t Wins[CounterRows], Losses[CounterRows], High[CounterRows];
};
extern ScoreTableData ScoreTable;

// A counter plus a number, stopped at the ends of its 16 bits instead of wrapping round.
inline std::int16_t AddHeld(std::int16_t counter, int added) {
  const int sum = counter + added;
  return static_cast<std::int16_t>(sum > 32767 ? 32767 : sum < -32768 ? -32768 : sum);
}
