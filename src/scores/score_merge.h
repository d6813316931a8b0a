// F9 of the score screen: merging another score file into the table.
#pragma once
#include <cstdint>
#include <string_view>

#include "scores/score_table.h"

// What a merge file held, as far as it could be read: its recorded games in file order, its counters.
struct ScoresToMerge {
  ScoreEntry Records[ScoreEntries];
  int RecordCount;
  std::int16_t Wins[CounterRows], Losses[CounterRows], High[CounterRows];
  int RowsRead;  // counter rows read whole
};

// Reads a merge file whole before anything is written (it may be the very backup F9 replaces);
// false when it cannot be opened.
bool ReadScoresToMerge(std::string_view name, ScoresToMerge& scores);
// Merges what was read into the table: its games at their ranks, its counters added.
void MergeReadScores(const ScoresToMerge& scores);
// Both: merges the file named by MergeFileName into the table.
void MergeScores();
