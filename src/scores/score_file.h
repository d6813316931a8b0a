// The score file: clearing, loading and saving the score table.
#pragma once

// Empties every entry and counter.
void ClearScores();
// Replaces the table with the file named by ScoreFileName; an unreadable file gives an empty table.
void LoadScores();
// Writes the table to ScoreFileName, replacing the file whole; false when it could not be written.
bool SaveScores();
