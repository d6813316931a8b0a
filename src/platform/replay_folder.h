// The records of the last finished games, one small file each in a folder beside the score file.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// The folder, in the score file's folder; the game that holds the folder lock writes it.
inline constexpr const char* ReplayFolderName = "KORVEL.REPLAYS";
// How many finished games the folder keeps; the oldest beyond them is removed.
inline constexpr int KeptReplayCount = 50;
// A kept record is small; a file larger than this is not one of the game's and is not read.
inline constexpr long LargestReplayBytes = 1 << 20;

// Stores a finished game's record as the newest file of the folder (made when missing): written to a
// temporary file, synced and renamed into place, so a kill leaves the file whole or not there. Then
// removes the oldest files beyond KeptReplayCount. False when the file could not be written.
bool KeepReplay(std::string_view bytes);
// The kept files, oldest first, as paths from the current folder ("KORVEL.REPLAYS/000012.REC").
std::vector<std::string> KeptReplays();
// The newest kept file; empty when the folder has none.
std::string LastReplay();
// Reads a record file whole into bytes; false with the reason in error (missing, unreadable, not a
// plain file, larger than LargestReplayBytes).
bool ReadReplayFile(const std::string& path, std::string& bytes, std::string& error);
