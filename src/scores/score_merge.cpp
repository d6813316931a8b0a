// A merged file's games take their ranks among the table's; the weakest fall off past index 21.
#include "scores/score_merge.h"

#include <cstdint>

#include "scores/score_fields.h"
#include "scores/score_rank.h"
#include "scores/score_table.h"
#include "shared/game_state.h"

namespace {

// A damaged file gives what was read before the damage.
void ReadFrom(ScoreFieldReader& reader, ScoresToMerge& scores) {
  // Both header numbers go into one throwaway: the games are counted as they are read, and the
  // table keeps its own difficulty.
  std::int16_t ignored = 0;
  if (!ReadNumberField(reader, ignored) || !ReadNumberField(reader, ignored)) return;
  for (int record = 0; record < ScoreEntries; ++record) {
    ScoreEntry entry;
    if (!ReadEntryFields(reader, entry)) return;
    // Empty slots are skipped, so RecordCount can fall short of 22 but never pass the end of
    // Records.
    if (!IsEmptyEntry(entry)) scores.Records[scores.RecordCount++] = entry;
  }
  for (int d = 0; d < CounterRows; ++d) {
    if (!ReadNumberField(reader, scores.Wins[d]) || !ReadNumberField(reader, scores.Losses[d]) ||
        !ReadNumberField(reader, scores.High[d]))
      return;
    // Counted only after all three numbers: a row cut off after its wins stays outside RowsRead
    // and is never merged.
    ++scores.RowsRead;
  }
}

}  // namespace

bool ReadScoresToMerge(std::string_view name, ScoresToMerge& scores) {
  scores.RecordCount = 0;
  scores.RowsRead = 0;
  ScoreFieldReader reader;
  if (!OpenScoreFields(reader, name)) return false;
  ReadFrom(reader, scores);
  CloseScoreFields(reader);
  return true;
}

void MergeReadScores(const ScoresToMerge& scores) {
  for (int record = 0; record < scores.RecordCount; ++record) {
    const ScoreEntry& entry = scores.Records[record];
    // The sign is ignored for ranking only: with points 50, 40, 10 in the table, a merged -40 gets
    // index 2, the 10 moves to 3, and -40 is stored.
    const int place = RankPlace(ScoreMagnitude(entry.Score), ScoreEntries - 1);
    if (place < 0) continue;
    MakeRoomAt(place);
    ScoreTable.Entries[place] = entry;
  }
  for (int d = 0; d < scores.RowsRead; ++d) {
    ScoreTable.Wins[d] = AddHeld(ScoreTable.Wins[d], scores.Wins[d]);
    ScoreTable.Losses[d] = AddHeld(ScoreTable.Losses[d], scores.Losses[d]);
    if (ScoreTable.High[d] < scores.High[d]) ScoreTable.High[d] = scores.High[d];
  }
  // Recounted because a merge into a full table adds a game without adding an entry.
  std::int16_t count = 0;
  while (count < ScoreEntries && !IsEmptyEntry(ScoreTable.Entries[count])) ++count;
  ScoreTable.EntryCount = count;
}

void MergeScores() {
  ScoresToMerge scores;
  if (ReadScoresToMerge(GameState.MergeFileName, scores)) MergeReadScores(scores);
}
