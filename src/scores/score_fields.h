// The field syntax of score files: reading fields in order, writing entry and counter lines.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text_file.h"
#include "scores/score_table.h"

// A score file opened for reading field by field.
struct ScoreFieldReader {
  TextFile File;
  int Next;      // the byte after the last one taken, -1 once the data has ended
  bool HasNext;  // Next holds a byte not yet taken
  long Taken;    // bytes read so far
};

// No score file the game writes comes near this size; the data of a larger file ends here, so that a
// hand-made or mistaken file is read in a moment and with little memory.
inline constexpr long LargestScoreFile = 1L << 20;
// The most characters of a text field kept: longer than any name or date the game writes.
inline constexpr std::size_t LongestTextField = 64;

// Opens a score file for reading; false when it cannot be opened.
bool OpenScoreFields(ScoreFieldReader& reader, std::string_view name);
// Reads a text field; false when the data has ended before it.
bool ReadTextField(ScoreFieldReader& reader, std::string& text);
// Reads a number field, held to 16 bits; false when the data has ended before it.
bool ReadNumberField(ScoreFieldReader& reader, std::int16_t& number);
// Reads the four fields of one entry; false when the data ends on the way.
bool ReadEntryFields(ScoreFieldReader& reader, ScoreEntry& entry);
// Closes the file.
void CloseScoreFields(ScoreFieldReader& reader);

// The line of one entry as written: "name",difficulty,score,"date".
std::string EntryLine(const ScoreEntry& entry);
// The line of one difficulty's counters: wins,losses,high.
std::string CounterLine(int difficulty);
// The header line: the count written in it, then the difficulty.
std::string HeaderLine(std::int16_t count, std::int16_t difficulty);
