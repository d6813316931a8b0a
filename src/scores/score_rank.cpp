// New scores go after every entry of equal or more points, won and lost games alike.
#include "scores/score_rank.h"

#include <algorithm>
#include <cstdlib>

std::int16_t ScoreMagnitude(std::int16_t score) {
  return static_cast<std::int16_t>(std::min(std::abs(static_cast<int>(score)), 32767));
}

bool IsEmptyEntry(const ScoreEntry& entry) { return entry.Difficulty < 0; }

int RankPlace(std::int16_t magnitude, int last) {
  if (magnitude < 1) return -1;
  for (int i = 0; i <= last && i < ScoreEntries; ++i) {
    const ScoreEntry& entry = ScoreTable.Entries[i];
    if (IsEmptyEntry(entry) || ScoreMagnitude(entry.Score) < magnitude) return i;
  }
  return -1;
}

void MakeRoomAt(int index) {
  for (int i = ScoreEntries - 2; i >= index; --i) ScoreTable.Entries[i + 1] = ScoreTable.Entries[i];
}
