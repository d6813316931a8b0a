// The record of one game: where the generator stood before its maze, how it was set up, and every
// key it took with the time it came. Playing the keys from that position gives the game again.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/key_string.h"
#include "platform/random.h"

enum class GameOutcome : std::uint8_t { Unfinished = 0, Won = 1, Lost = 2, Quit = 3 };

struct RecordedKey {
  KeyString Key;       // as the key queue has it: one character, or character 0 and a scan code
  std::uint32_t AtMs;  // milliseconds since the game began (its maze was drawn)
};

// The keys from one turn's wait to the next: the turn's key and what help, the score screen, the
// F3 question or the password prompt took after it. Digest: the game's state at the next turn's
// wait (for the game's last turn, when it had ended).
struct RecordedTurn {
  std::vector<RecordedKey> Keys;
  std::uint16_t Digest = 0;
};

struct GameRecord {
  std::string Version;   // the program that played it
  RandomPosition Start;  // the generator just before the maze was drawn
  std::int16_t Difficulty = 0;
  std::int16_t RevealMode = 0;
  std::int16_t SoundOn = 1;
  std::string Date;  // MM-DD-YYYY, the day the game began
  // What a game takes over from the one before it in the same run, and a run started afresh would not
  // have: the cursor's last place and the last death cell.
  std::int16_t PrevCursorRow = 0, PrevCursorColumn = 0, DeathRow = 0, DeathColumn = 0;
  std::vector<RecordedTurn> Turns;
  GameOutcome Outcome = GameOutcome::Unfinished;
  std::int16_t Score = 0;  // at the end; 0 while unfinished
};

// Number of keys in all turns.
std::size_t RecordedKeyCount(const GameRecord& record);
// Every key of the record in order, as a feed takes them.
std::vector<KeyString> RecordedKeys(const GameRecord& record);
