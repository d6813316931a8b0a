// The record's bytes: a record reads back as it was written, entry by entry as the game appends them, and
// whatever a kill or a power cut leaves of the last entry is dropped while a spoilt inside is refused.
#include "game/record_format.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/keyboard.h"

namespace {

// Three turns: a step, help with its keys, and a mark; every kind of key: extended, Enter, NUL, 255.
GameRecord SampleRecord() {
  GameRecord record;
  record.Version = "1.5.6";
  record.Start = {0xFEDCBA9876543210ull, 123456};
  record.Difficulty = 8;
  record.RevealMode = 1;
  record.SoundOn = 0;
  record.Date = "12-30-2026";
  record.Turns = {
      {{{ExtendedKey(ScanRight), 150}}, 0x1234},
      {{{ExtendedKey(ScanF1), 300}, {"\r", 20000}, {std::string(1, '\0'), 20001}, {"\xFF", 200000}}, 0xBEEF},
      {{{ExtendedKey(ScanCtrlF12), 200400}}, 0x0001},
  };
  return record;
}

void ExpectSameRecord(const GameRecord& read, const GameRecord& written, std::size_t turns) {
  EXPECT_EQ(read.Version, written.Version);
  EXPECT_EQ(read.Start.Seed, written.Start.Seed);
  EXPECT_EQ(read.Start.Draws, written.Start.Draws);
  EXPECT_EQ(read.Difficulty, written.Difficulty);
  EXPECT_EQ(read.RevealMode, written.RevealMode);
  EXPECT_EQ(read.SoundOn, written.SoundOn);
  EXPECT_EQ(read.Date, written.Date);
  ASSERT_EQ(read.Turns.size(), turns);
  for (std::size_t t = 0; t < turns; ++t) {
    EXPECT_EQ(read.Turns[t].Digest, written.Turns[t].Digest) << "turn " << t;
    ASSERT_EQ(read.Turns[t].Keys.size(), written.Turns[t].Keys.size()) << "turn " << t;
    for (std::size_t k = 0; k < read.Turns[t].Keys.size(); ++k) {
      EXPECT_EQ(read.Turns[t].Keys[k].Key, written.Turns[t].Keys[k].Key) << "turn " << t << " key " << k;
      EXPECT_EQ(read.Turns[t].Keys[k].AtMs, written.Turns[t].Keys[k].AtMs) << "turn " << t << " key " << k;
    }
  }
}

TEST(RecordFormat, AFinishedRecordReadsBackAsWritten) {
  GameRecord record = SampleRecord();
  record.Outcome = GameOutcome::Lost;
  record.Score = -7;
  const DecodedRecord read = DecodeRecord(EncodeRecord(record));
  EXPECT_EQ(read.Reading, RecordReading::Whole);
  ExpectSameRecord(read.Record, record, 3);
  EXPECT_EQ(read.Record.Outcome, GameOutcome::Lost);
  EXPECT_EQ(read.Record.Score, -7);
}

TEST(RecordFormat, TheAppendsOfAGameAreItsWholeRecord) {
  const GameRecord record = SampleRecord();
  RecordBytes appended = EncodeRecordHeader(record);
  std::uint32_t previous = 0;
  for (const RecordedTurn& turn : record.Turns) {
    const RecordBytes entry = EncodeRecordTurn(turn, previous);
    appended.insert(appended.end(), entry.begin(), entry.end());
    previous = turn.Keys.back().AtMs;
  }
  EXPECT_EQ(appended, EncodeRecord(record));
  // Small: a turn's key takes a handful of bytes.
  EXPECT_LT(appended.size(), 90u);
}

// Every length a cut could leave: whole entries are kept, a part of one is dropped, a cut header is no
// record.
TEST(RecordFormat, ACutRecordKeepsEveryWholeTurn) {
  const GameRecord record = SampleRecord();
  const RecordBytes header = EncodeRecordHeader(record);
  std::vector<std::size_t> ends{header.size()};
  std::uint32_t previous = 0;
  for (const RecordedTurn& turn : record.Turns) {
    ends.push_back(ends.back() + EncodeRecordTurn(turn, previous).size());
    previous = turn.Keys.back().AtMs;
  }
  const RecordBytes bytes = EncodeRecord(record);
  ASSERT_EQ(bytes.size(), ends.back());
  for (std::size_t length = 0; length <= bytes.size(); ++length) {
    SCOPED_TRACE("cut at " + std::to_string(length));
    const DecodedRecord read = DecodeRecord(RecordBytes(bytes.begin(), bytes.begin() + length));
    if (length == 0) {
      EXPECT_EQ(read.Reading, RecordReading::Empty);
      continue;
    }
    if (length < header.size()) {
      EXPECT_EQ(read.Reading, RecordReading::Damaged);
      continue;
    }
    std::size_t whole = 0;
    while (whole + 1 < ends.size() && ends[whole + 1] <= length) ++whole;
    const bool atBoundary = ends[whole] == length;
    EXPECT_EQ(read.Reading, atBoundary ? RecordReading::Whole : RecordReading::TornEnd);
    ExpectSameRecord(read.Record, record, whole);
  }
}

TEST(RecordFormat, ZerosLeftByAPowerCutAreAnUnwrittenEntry) {
  RecordBytes bytes = EncodeRecord(SampleRecord());
  bytes.resize(bytes.size() + 9, 0);
  const DecodedRecord read = DecodeRecord(bytes);
  EXPECT_EQ(read.Reading, RecordReading::TornEnd);
  EXPECT_EQ(read.Record.Turns.size(), 3u);
}

TEST(RecordFormat, ASpoiltByteIsDamage) {
  const GameRecord record = SampleRecord();
  const RecordBytes bytes = EncodeRecord(record);
  const std::size_t header = EncodeRecordHeader(record).size();
  const struct {
    const char* what;
    std::size_t at;
  } cases[] = {
      {"the magic", 0},
      {"the format version", 4},
      {"the seed", 10},
      {"the header's check", header - 1},
      {"the first key's time", header + 3},
      {"the first key's scan code", header + 5},
      {"the first turn's digest", header + 6},
  };
  for (const auto& spoilt : cases) {
    SCOPED_TRACE(spoilt.what);
    RecordBytes bad = bytes;
    bad[spoilt.at] ^= 0x41;
    const DecodedRecord read = DecodeRecord(bad);
    EXPECT_EQ(read.Reading, RecordReading::Damaged);
    EXPECT_TRUE(read.Record.Turns.empty());
  }
  // Anything after a game's end is not part of a record either.
  GameRecord finished = record;
  finished.Outcome = GameOutcome::Won;
  RecordBytes more = EncodeRecord(finished);
  const RecordBytes extra = EncodeRecordTurn(record.Turns[0], 0);
  more.insert(more.end(), extra.begin(), extra.end());
  EXPECT_EQ(DecodeRecord(more).Reading, RecordReading::Damaged);
}

// Whatever the bytes (a file of another program, a record spoilt anywhere, a huge length), reading them
// ends with one of the four readings and a record that holds only what the bytes held.
TEST(RecordFormat, AnyBytesReadWithoutFault) {
  std::mt19937_64 random(2026);
  const RecordBytes sound = EncodeRecord(SampleRecord());
  for (int trial = 0; trial < 20000; ++trial) {
    RecordBytes bytes = sound;
    if (trial % 4 == 0) {
      bytes.resize(random() % 64);
      for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
    } else {
      for (int spoilt = 1 + static_cast<int>(random() % 4); spoilt > 0; --spoilt)
        bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
      if (trial % 4 == 1) bytes.resize(random() % (bytes.size() + 1));
    }
    const DecodedRecord read = DecodeRecord(bytes);
    std::size_t keys = 0;
    for (const RecordedTurn& turn : read.Record.Turns) keys += turn.Keys.size();
    EXPECT_LE(keys, bytes.size()) << "trial " << trial;
  }
  // A length of 2^64 - 1, which an unchecked sum would wrap to a small one.
  RecordBytes huge = EncodeRecordHeader(SampleRecord());
  huge.push_back('T');
  for (int i = 0; i < 9; ++i) huge.push_back(0xFF);
  huge.push_back(0x01);
  huge.push_back(0x00);
  EXPECT_EQ(DecodeRecord(huge).Reading, RecordReading::TornEnd);
}

}  // namespace
