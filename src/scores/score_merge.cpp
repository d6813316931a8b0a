// A merged file's games take their ranks among the table's; the weakest fall off past index 21.
#include "scores/score_merge.h"

#include <algorithm>
#include <cstdint>

#include "scores/score_fields.h"
#include "scores/score_rank.h"
#include "scores/score_table.h"
#include "shared/game_state.h"

namespace {

// Counters stop at the ends of their 16 bits instead of wrapping.
std::int16_t AddHeld(std::int16_t a, std::int16_t b) {
  // The sum is made in int before it is held: 32767 and 5 give 32767.
  return static_cast<std::int16_t>(std::clamp(static_cast<int>(a) + b, -32768, 32767));
}

void MergeFrom(ScoreFieldReader& reader) {
  std::int16_t ignored = 0;
  // The header is skipped, so the current difficulty stays as it is.
  if (!ReadNumberField(reader, ignored) || !ReadNumberField(reader, ignored)) return;
  for (int record = 0; record < ScoreEntries; ++record) {
    ScoreEntry entry;
    // A file that ends early keeps what was merged up to that point.
    if (!ReadEntryFields(reader, entry)) return;
    if (IsEmptyEntry(entry)) continue;
    const int place = RankPlace(ScoreMagnitude(entry.Score), ScoreEntries - 1);
    // A negative place means the game ranks below the table and is left out.
    if (place < 0) continue;
    MakeRoomAt(place);
    ScoreTable.Entries[place] = entry;
  }
  for (int d = 0; d < CounterRows; ++d) {
    std::int16_t wins = 0, losses = 0, high = 0;
    if (!ReadNumberField(reader, wins) || !ReadNumberField(reader, losses) || !ReadNumberField(reader, high))
      return;
    ScoreTable.Wins[d] = AddHeld(ScoreTable.Wins[d], wins);
    ScoreTable.Losses[d] = AddHeld(ScoreTable.Losses[d], losses);
    // The high score is the greater of the two, not a sum.
    if (ScoreTable.High[d] < high) ScoreTable.High[d] = high;
  }
}

}  // namespace

void MergeScores() {
  ScoreFieldReader reader;
  if (!OpenScoreFields(reader, GameState.MergeFileName)) return;
  MergeFrom(reader);
  CloseScoreFields(reader);
  // Merging does not update EntryCount, so it is recounted up to the first empty entry, which
  // relies on the entries having no gaps.
  std::int16_t count = 0;
  while (count < ScoreEntries && !IsEmptyEntry(ScoreTable.Entries[count])) ++count;
  ScoreTable.EntryCount = count;
}
