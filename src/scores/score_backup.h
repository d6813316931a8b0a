// The way back from F10 and F9: the table as it stood before them, kept beside the score file.
#pragma once
#include <string>

// NAME.bak for the score file ScoreFileName.
std::string BackupFileName();
// Writes the table as it stands to BackupFileName(), replacing the last backup whole; false when it
// could not be written.
bool BackUpScores();
