// The record's binary form. Entries are appended one per turn, so each carries its own length and check
// byte: a reader can tell a sound entry, one cut short at the end, and one spoilt inside the bytes.
#include "game/record_format.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Turns a GameRecord into bytes and back. Key times are stored as gaps from the latest time so
// far, so the encoders take that time from their caller and DecodeRecord carries the same running
// clock from entry to entry; entries therefore make sense only in order from the first. The header
// and each entry close with RecordCheck over their own preceding bytes. Decoding verifies the
// header, then walks the entries by their stored sizes until the bytes run out or one is refused,
// and reports which of these happened.
constexpr std::uint8_t Magic[4] = {'K', 'R', 'E', 'C'};
constexpr std::uint8_t TurnKind = 'T';
constexpr std::uint8_t EndKind = 'E';
constexpr std::uint8_t RevealFlag = 1;
constexpr std::uint8_t SoundFlag = 2;
// Longer than any version the build writes: a longer field is not a header of ours.
constexpr std::size_t LongestVersion = 64;

void PutUnsigned(RecordBytes& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Seven bits to a byte, lowest group first, with the high bit set while more follow: 300 becomes
// AC 02, and anything below 128 takes one byte.
void PutVarint(RecordBytes& out, std::uint64_t value) {
  while (value >= 0x80) {
    out.push_back(static_cast<std::uint8_t>(value | 0x80));
    value >>= 7;
  }
  out.push_back(static_cast<std::uint8_t>(value));
}

// Reads through bytes; a read past the end sets Short and gives 0.
struct ByteReader {
  // Borrowed, so the bytes must outlive the reader. At must not pass End, or the subtraction in
  // Unsigned would wrap.
  const RecordBytes& Bytes;
  std::size_t At;
  std::size_t End;
  // Nothing clears it, so a caller may make several reads and test it once before using the
  // values.
  bool Short = false;

  std::uint64_t Unsigned(int bytes) {
    if (End - At < static_cast<std::size_t>(bytes)) {
      Short = true;
      At = End;
      return 0;
    }
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(Bytes[At++]) << (8 * i);
    return value;
  }
  // Takes at most ten bytes (shifts 0 to 63); a tenth that still has its high bit set counts as
  // Short.
  std::uint64_t Varint() {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (At >= End) {
        Short = true;
        return 0;
      }
      const std::uint8_t byte = Bytes[At++];
      value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
      if ((byte & 0x80) == 0) return value;
    }
    Short = true;  // longer than any number we write
    return 0;
  }
};

// The running time never goes back. With a previous time of 100, keys at 150, 140 and 170 are
// written as gaps 50, 0 and 20, which read back as 150, 150 and 170.
void PutKeys(RecordBytes& body, const RecordedTurn& turn, std::uint32_t previousAtMs) {
  for (const RecordedKey& key : turn.Keys) {
    PutVarint(body, key.AtMs >= previousAtMs ? key.AtMs - previousAtMs : 0);
    previousAtMs = std::max(previousAtMs, key.AtMs);
    // 0 leads an extended key's scan code; 0 0 is the one-character key NUL.
    const bool extended = key.Key.size() == 2 && key.Key[0] == '\0' && key.Key[1] != '\0';
    if (extended) {
      body.push_back(0);
      body.push_back(static_cast<std::uint8_t>(key.Key[1]));
    } else {
      // An empty key is written as 0 0 too, so it comes back as the one-character key NUL.
      const auto typed = key.Key.empty() ? std::uint8_t{0} : static_cast<std::uint8_t>(key.Key[0]);
      body.push_back(typed);
      if (typed == 0) body.push_back(0);
    }
  }
}

// The check byte covers the kind and the size as well as the body. A first turn with the single
// key 'a' at 300 ms has the body AC 02 61 and two digest bytes, so its entry is 54 05, those five
// bytes and the check: eight in all.
RecordBytes Entry(std::uint8_t kind, const RecordBytes& body) {
  RecordBytes entry{kind};
  PutVarint(entry, body.size());
  entry.insert(entry.end(), body.begin(), body.end());
  entry.push_back(RecordCheck(entry.data(), entry.size()));
  return entry;
}

bool AllZero(const RecordBytes& bytes, std::size_t from) {
  return std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(),
                     [](std::uint8_t byte) { return byte == 0; });
}

// The keys of a body up to trailerSize bytes before its end; false when they do not fit it exactly.
bool ReadKeys(ByteReader& reader, std::size_t keysEnd, std::uint32_t& atMs, RecordedTurn& turn) {
  // A second reader that ends at keysEnd, so a malformed key comes up Short instead of eating into
  // the trailer.
  ByteReader keys{reader.Bytes, reader.At, keysEnd};
  while (keys.At < keysEnd) {
    const std::uint64_t delta = keys.Varint();
    const auto first = static_cast<std::uint8_t>(keys.Unsigned(1));
    KeyString key(1, static_cast<char>(first));
    if (first == 0) {
      const auto scan = static_cast<char>(keys.Unsigned(1));
      if (scan != '\0') key += scan;
    }
    if (keys.Short) return false;
    // Both clamps are needed: the inner one keeps a huge 64-bit gap from wrapping the sum, the
    // outer one holds the time at UINT32_MAX.
    atMs = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(atMs + std::min<std::uint64_t>(delta, UINT32_MAX), UINT32_MAX));
    turn.Keys.push_back({key, atMs});
  }
  reader.At = keysEnd;
  return true;
}

}  // namespace

// Works bit by bit from the top bit, starting at 0: the single byte 01 gives 07, and no bytes give
// 0.
std::uint8_t RecordCheck(const std::uint8_t* bytes, std::size_t count) {
  std::uint8_t crc = 0;
  for (std::size_t i = 0; i < count; ++i) {
    crc ^= bytes[i];
    for (int bit = 0; bit < 8; ++bit)
      crc = static_cast<std::uint8_t>(crc & 0x80 ? (crc << 1) ^ 0x07 : crc << 1);
  }
  return crc;
}

// Comes to 37 bytes plus the version text. DecodeRecord reads the fields by position, so order and
// widths must change in both together, along with RecordFormatVersion.
RecordBytes EncodeRecordHeader(const GameRecord& record) {
  RecordBytes out(Magic, Magic + 4);
  out.push_back(RecordFormatVersion);
  // Cut to the length the decoder accepts, which also lets the size fit its single byte.
  const std::string version = record.Version.substr(0, LongestVersion);
  out.push_back(static_cast<std::uint8_t>(version.size()));
  out.insert(out.end(), version.begin(), version.end());
  PutUnsigned(out, record.Start.Seed, 8);
  PutUnsigned(out, record.Start.Draws, 8);
  out.push_back(static_cast<std::uint8_t>(record.Difficulty));
  out.push_back(static_cast<std::uint8_t>((record.RevealMode == 1 ? RevealFlag : 0) |
                                          (record.SoundOn != 0 ? SoundFlag : 0)));
  unsigned month = 0, day = 0, year = 0;
  // A date that parses only in part is dropped whole, and reads back as 00-00-0000.
  if (std::sscanf(record.Date.c_str(), "%2u-%2u-%4u", &month, &day, &year) != 3) month = day = year = 0;
  out.push_back(static_cast<std::uint8_t>(month));
  out.push_back(static_cast<std::uint8_t>(day));
  PutUnsigned(out, year, 2);
  // Through the unsigned type a negative value keeps its bit pattern: -1 is stored as FF FF and
  // decodes to -1.
  for (const std::int16_t value :
       {record.PrevCursorRow, record.PrevCursorColumn, record.DeathRow, record.DeathColumn})
    PutUnsigned(out, static_cast<std::uint16_t>(value), 2);
  out.push_back(RecordCheck(out.data(), out.size()));
  return out;
}

RecordBytes EncodeRecordTurn(const RecordedTurn& turn, std::uint32_t previousAtMs) {
  RecordBytes body;
  PutKeys(body, turn, previousAtMs);
  PutUnsigned(body, turn.Digest, 2);
  return Entry(TurnKind, body);
}

// The trailer is outcome, score and digest, five bytes; the digest comes last here as in a turn
// entry, so the decoder reads it the same way for both kinds.
RecordBytes EncodeRecordEnd(const RecordedTurn& turn, std::uint32_t previousAtMs, GameOutcome outcome,
                            std::int16_t score) {
  RecordBytes body;
  PutKeys(body, turn, previousAtMs);
  body.push_back(static_cast<std::uint8_t>(outcome));
  PutUnsigned(body, static_cast<std::uint16_t>(score), 2);
  PutUnsigned(body, turn.Digest, 2);
  return Entry(EndKind, body);
}

RecordBytes EncodeRecord(const GameRecord& record) {
  RecordBytes out = EncodeRecordHeader(record);
  std::uint32_t previous = 0;
  for (std::size_t i = 0; i < record.Turns.size(); ++i) {
    const RecordedTurn& turn = record.Turns[i];
    const bool last = i + 1 == record.Turns.size();
    const RecordBytes entry = last && record.Outcome != GameOutcome::Unfinished
                                  ? EncodeRecordEnd(turn, previous, record.Outcome, record.Score)
                                  : EncodeRecordTurn(turn, previous);
    out.insert(out.end(), entry.begin(), entry.end());
    // PutKeys advances only its own copy of the time, so the same maximum is taken here for the
    // next entry.
    for (const RecordedKey& key : turn.Keys) previous = std::max(previous, key.AtMs);
  }
  return out;
}

DecodedRecord DecodeRecord(const RecordBytes& bytes) {
  DecodedRecord decoded;
  if (bytes.empty()) return decoded;
  // Stays the answer for every early return until the header has passed its checks.
  decoded.Reading = RecordReading::Damaged;
  GameRecord& record = decoded.Record;

  ByteReader header{bytes, 0, bytes.size()};
  if (bytes.size() < 6 || std::memcmp(bytes.data(), Magic, 4) != 0) return decoded;
  header.At = 4;
  if (header.Unsigned(1) != RecordFormatVersion) return decoded;
  const auto versionSize = static_cast<std::size_t>(header.Unsigned(1));
  if (versionSize > LongestVersion || bytes.size() - header.At < versionSize) return decoded;
  record.Version.assign(bytes.begin() + static_cast<std::ptrdiff_t>(header.At),
                        bytes.begin() + static_cast<std::ptrdiff_t>(header.At + versionSize));
  header.At += versionSize;
  record.Start.Seed = header.Unsigned(8);
  record.Start.Draws = header.Unsigned(8);
  record.Difficulty = static_cast<std::int16_t>(header.Unsigned(1));
  const auto flags = static_cast<std::uint8_t>(header.Unsigned(1));
  record.RevealMode = (flags & RevealFlag) != 0 ? 1 : 0;
  record.SoundOn = (flags & SoundFlag) != 0 ? 1 : 0;
  const auto month = static_cast<unsigned>(header.Unsigned(1));
  const auto day = static_cast<unsigned>(header.Unsigned(1));
  const auto year = static_cast<unsigned>(header.Unsigned(2));
  for (std::int16_t* value :
       {&record.PrevCursorRow, &record.PrevCursorColumn, &record.DeathRow, &record.DeathColumn})
    *value = static_cast<std::int16_t>(static_cast<std::uint16_t>(header.Unsigned(2)));
  // One test covers the run of reads above; At must now stand on the check byte, which has to
  // exist before it is compared.
  if (header.Short || header.At >= bytes.size()) return decoded;
  if (RecordCheck(bytes.data(), header.At) != bytes[header.At]) return decoded;
  if (record.Difficulty > 9) return decoded;
  char date[16];
  // The remainders hold the text to ten characters whatever the stored numbers are.
  std::snprintf(date, sizeof date, "%02u-%02u-%04u", month % 100, day % 100, year % 10000);
  record.Date = date;

  std::size_t at = header.At + 1;
  std::uint32_t atMs = 0;
  decoded.Reading = RecordReading::Whole;
  while (at < bytes.size()) {
    // A power cut may leave the last append as zero bytes: nothing of it was written.
    if (bytes[at] == 0 && AllZero(bytes, at)) {
      decoded.Reading = RecordReading::TornEnd;
      break;
    }
    ByteReader entry{bytes, at, bytes.size()};
    const auto kind = static_cast<std::uint8_t>(entry.Unsigned(1));
    const std::uint64_t size = entry.Varint();
    // Nothing follows a game's end.
    if ((kind != TurnKind && kind != EndKind) || record.Outcome != GameOutcome::Unfinished) {
      decoded.Reading = RecordReading::Damaged;
      break;
    }
    // The body and the check byte must fit in what is left (written so that no size can overflow).
    if (entry.Short || size >= bytes.size() - entry.At) {
      decoded.Reading = RecordReading::TornEnd;
      break;
    }
    const std::size_t bodyEnd = entry.At + static_cast<std::size_t>(size);
    // Digest alone for a turn; outcome, score and digest for an ending.
    const std::size_t trailer = kind == TurnKind ? 2 : 5;
    RecordedTurn turn;
    std::uint32_t turnMs = atMs;
    // The order matters: size is compared with trailer before ReadKeys, as a smaller body would
    // put the end of the keys before their start. A turn without keys is refused as well.
    if (RecordCheck(bytes.data() + at, bodyEnd - at) != bytes[bodyEnd] || size < trailer ||
        !ReadKeys(entry, bodyEnd - trailer, turnMs, turn) || turn.Keys.empty()) {
      // Cut short at the very end, or spoilt inside: only the end can be a torn append.
      decoded.Reading = bodyEnd + 1 == bytes.size() ? RecordReading::TornEnd : RecordReading::Damaged;
      break;
    }
    if (kind == EndKind) {
      const auto outcome = static_cast<std::uint8_t>(entry.Unsigned(1));
      // Damaged even in the last entry: its check byte matched, so it was not cut short. Once set,
      // the outcome makes the loop refuse whatever follows.
      if (outcome < 1 || outcome > 3) {
        decoded.Reading = RecordReading::Damaged;
        break;
      }
      record.Outcome = static_cast<GameOutcome>(outcome);
      record.Score = static_cast<std::int16_t>(static_cast<std::uint16_t>(entry.Unsigned(2)));
    }
    turn.Digest = static_cast<std::uint16_t>(entry.Unsigned(2));
    atMs = turnMs;
    record.Turns.push_back(std::move(turn));
    at = bodyEnd + 1;
  }
  // Turns decoded before the damage are dropped, while a torn end keeps them; header fields
  // already read stay filled in, so callers must look at Reading first.
  if (decoded.Reading == RecordReading::Damaged) decoded.Record.Turns.clear();
  return decoded;
}
