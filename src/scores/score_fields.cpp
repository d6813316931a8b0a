// Score files are read as a stream of fields asked for by type; lines only separate fields.
#include "scores/score_fields.h"

#include <string>

namespace {

// Reads a score file through one byte of lookahead and builds the lines that are written back.
// PeekByte fetches a byte and TakeByte releases it; the field readers use this pair to stop at a
// separator without losing it, then TakeSeparator consumes it. Fields must be asked for in file
// order, since the reader never goes back. The line builders only return strings.
constexpr int DataEnd = 0x1A;  // a byte 1A ends the data even before the physical end

int PeekByte(ScoreFieldReader& reader) {
  if (!reader.HasNext && reader.Next != -1) {
    const int byte = reader.Taken++ < LargestScoreFile ? ReadByte(reader.File) : -1;
    reader.Next = (byte == DataEnd) ? -1 : byte;
    reader.HasNext = reader.Next != -1;
  }
  return reader.HasNext ? reader.Next : -1;
}

void TakeByte(ScoreFieldReader& reader) { reader.HasNext = false; }

bool IsLineEnd(int byte) { return byte == '\r' || byte == '\n'; }

void SkipBlanks(ScoreFieldReader& reader) {
  while (PeekByte(reader) == ' ') TakeByte(reader);
}

// A comma or a line end (CR with its LF, or an LF alone) closes a field.
void TakeSeparator(ScoreFieldReader& reader) {
  const int byte = PeekByte(reader);
  if (byte == ',' || byte == '\n') {
    TakeByte(reader);
  } else if (byte == '\r') {
    TakeByte(reader);
    if (PeekByte(reader) == '\n') TakeByte(reader);
  }
}

// Digits are read up to the first other character: "-12x" gives -12, and an empty or wordy field
// gives 0.
std::int16_t NumberOf(const std::string& text) {
  std::size_t at = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) at = 1;
  long value = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    value = value * 10 + (text[at] - '0');
    // The cap is 32768 rather than 32767 so that -32768 can still be read: "-40000" gives -32768,
    // "40000" ends at 32767.
    if (value > 32768) value = 32768;  // held there so that long digit runs cannot overflow
  }
  if (negative) value = -value;
  if (value > 32767) value = 32767;
  return static_cast<std::int16_t>(value);
}

}  // namespace

bool OpenScoreFields(ScoreFieldReader& reader, std::string_view name) {
  reader.Next = 0;
  reader.HasNext = false;
  reader.Taken = 0;
  return OpenForReading(reader.File, name);
}

bool ReadTextField(ScoreFieldReader& reader, std::string& text) {
  text.clear();
  SkipBlanks(reader);
  int byte = PeekByte(reader);
  if (byte == -1) return false;
  if (byte == '"') {
    TakeByte(reader);
    while ((byte = PeekByte(reader)) != -1 && byte != '"') {
      if (text.size() < LongestTextField) text.push_back(static_cast<char>(byte));
      TakeByte(reader);
    }
    if (byte == '"') TakeByte(reader);
    while ((byte = PeekByte(reader)) != -1 && byte != ',' && !IsLineEnd(byte)) TakeByte(reader);
  } else {
    while ((byte = PeekByte(reader)) != -1 && byte != ',' && !IsLineEnd(byte)) {
      if (text.size() < LongestTextField) text.push_back(static_cast<char>(byte));
      TakeByte(reader);
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
  }
  TakeSeparator(reader);
  return true;
}

bool ReadNumberField(ScoreFieldReader& reader, std::int16_t& number) {
  SkipBlanks(reader);
  int byte = PeekByte(reader);
  if (byte == -1) return false;
  std::string text;
  while ((byte = PeekByte(reader)) != -1 && byte != ' ' && byte != ',' && !IsLineEnd(byte)) {
    // Leading zeros change nothing, and past a sign and seven digits the value is held at its 16-bit
    // end anyway: nothing more is kept.
    const bool leadingZero = byte == '0' && (text.empty() || text == "-");
    if (!leadingZero && text.size() < 8) text.push_back(static_cast<char>(byte));
    TakeByte(reader);
  }
  SkipBlanks(reader);
  TakeSeparator(reader);
  number = NumberOf(text);
  return true;
}

bool ReadEntryFields(ScoreFieldReader& reader, ScoreEntry& entry) {
  // The order is that of EntryLine. On failure the fields read so far stay in the entry.
  return ReadTextField(reader, entry.Name) && ReadNumberField(reader, entry.Difficulty) &&
         ReadNumberField(reader, entry.Score) && ReadTextField(reader, entry.Date);
}

void CloseScoreFields(ScoreFieldReader& reader) { CloseFile(reader.File); }

std::string EntryLine(const ScoreEntry& entry) {
  return '"' + entry.Name + "\"," + std::to_string(entry.Difficulty) + ',' + std::to_string(entry.Score) +
         ",\"" + entry.Date + '"';
}

std::string CounterLine(int difficulty) {
  return std::to_string(ScoreTable.Wins[difficulty]) + ',' + std::to_string(ScoreTable.Losses[difficulty]) +
         ',' + std::to_string(ScoreTable.High[difficulty]);
}

std::string HeaderLine(std::int16_t count, std::int16_t difficulty) {
  return std::to_string(count) + ',' + std::to_string(difficulty);
}
