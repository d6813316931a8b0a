// The record's binary form: a header, then one entry per turn, appended as the game goes; each part
// ends in a check byte, so that an entry cut short by a kill or a power cut is seen and dropped.
// Little-endian throughout. The layout is described beside the project's notes on records.
#pragma once
#include <cstdint>
#include <vector>

#include "game/game_record.h"

using RecordBytes = std::vector<std::uint8_t>;

inline constexpr std::uint8_t RecordFormatVersion = 1;

// The header: everything of the record but its turns and ending.
RecordBytes EncodeRecordHeader(const GameRecord& record);
// One turn entry; previousAtMs is the time of the key before the turn's first (0 for the first turn).
RecordBytes EncodeRecordTurn(const RecordedTurn& turn, std::uint32_t previousAtMs);
// The ending entry: the game's last turn with its outcome and score.
RecordBytes EncodeRecordEnd(const RecordedTurn& turn, std::uint32_t previousAtMs, GameOutcome outcome,
                            std::int16_t score);
// The whole record: header, turns and, for a finished game, the ending.
RecordBytes EncodeRecord(const GameRecord& record);

enum class RecordReading {
  Whole,    // every byte belonged to a sound part
  TornEnd,  // the last entry was cut short and is dropped
  Empty,    // no bytes at all
  Damaged,  // the header is not sound, or a sound-looking entry inside fails its check
};
struct DecodedRecord {
  RecordReading Reading = RecordReading::Empty;
  GameRecord Record;
};
DecodedRecord DecodeRecord(const RecordBytes& bytes);
// The check byte: CRC-8 (polynomial 0x07) of bytes.
std::uint8_t RecordCheck(const std::uint8_t* bytes, std::size_t count);
