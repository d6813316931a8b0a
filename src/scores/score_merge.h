// F9 of the score screen: merging another score file into the table.
#pragma once

// Merges the file named by MergeFileName into the table: its games at their ranks, its counters added.
void MergeScores();
