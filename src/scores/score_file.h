// The score file: clearing, loading and saving the score table.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "scores/score_table.h"

// The score file of the folder the game starts in.
inline constexpr const char* DefaultScoreFileName = "KORVEL.SCO";

// The table as before the program has loaded any file: every entry empty, the end marker set.
void ResetScoreTable();
// Empties every entry and counter.
void ClearScores();
// Replaces the table with the file named by ScoreFileName; an unreadable file gives an empty table.
void LoadScores();
// Writes the table to ScoreFileName, replacing the file whole; false when it could not be written.
// A file there that is not a score file the game could read (nor one this run kept already) is first
// kept as NAME.bak; the save fails when it cannot be.
bool SaveScores();
// SaveScores; with keepAnyFile whatever file is there (another table) is kept as NAME.bak first.
bool SaveScoresKeeping(bool keepAnyFile);
// For standard error after a failed SaveScores: "the scores were not saved to PATH: REASON".
std::string ScoresNotSavedReason();
// The files this run has kept as NAME.bak already (a later save replaces them without keeping them again),
// and the same set put back, for a replay that starts where a game did.
std::set<std::string> KeptScoreFiles();
void SetKeptScoreFiles(std::set<std::string> names);
// NAME.bak when a save since the last call kept a file's old bytes there, else empty.
std::string TakeKeptFile();
// Writes a whole score file: the header, the first 22 of the given entries and the table's counters,
// replacing the file only once it is complete; false when it could not be written whole.
bool WriteScoreFile(std::string_view name, std::int16_t headerCount, const ScoreEntry* entries);
// An entry that holds no recorded game.
ScoreEntry EmptyEntry();
