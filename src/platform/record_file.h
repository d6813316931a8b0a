// The record file beside the score file: the game in progress, durable after every turn.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* RecordFileName = "KORVEL.REC";
// A record that could not be brought back is kept under this name.
inline constexpr const char* DamagedRecordFileName = "KORVEL.REC.DAMAGED";
// The record being rewritten whole, renamed over the record file once it is on the disk.
inline constexpr const char* FreshRecordFileName = "KORVEL.REC.NEW";

using RecordFileBytes = std::vector<std::uint8_t>;

// Replaces the record file with bytes, atomically (a temporary file renamed over it) and durably.
bool WriteRecordFile(const RecordFileBytes& bytes);
// Adds bytes at the end of the record file and waits until they are on the disk.
bool AppendRecordFile(const RecordFileBytes& bytes);
// The record file's bytes; nothing when there is no record file.
std::optional<RecordFileBytes> ReadRecordFile();
// Removes the record file.
void RemoveRecordFile();
// Moves the record file aside as the damaged record (replacing an older one).
void SetRecordFileAside();
