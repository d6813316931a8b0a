// The score file: clearing, loading and saving the score table.
#pragma once
#include <cstdint>
#include <string_view>

#include "scores/score_table.h"

// The table as before the program has loaded any file: every entry empty, the end marker set.
void ResetScoreTable();
// Empties every entry and counter.
void ClearScores();
// Replaces the table with the file named by ScoreFileName; an unreadable file gives an empty table.
void LoadScores();
// Writes the table to ScoreFileName, replacing the file whole; false when it could not be written.
bool SaveScores();
// Writes a whole score file: the header, the first 22 of the given entries and the table's counters,
// replacing the file only once it is complete; false when it could not be written whole.
bool WriteScoreFile(std::string_view name, std::int16_t headerCount, const ScoreEntry* entries);
// An entry that holds no recorded game.
ScoreEntry EmptyEntry();
