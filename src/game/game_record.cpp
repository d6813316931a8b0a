// What a record holds, counted and listed.
#include "game/game_record.h"

// Flattens a record's turns into one key list for playback, dropping times, digests and turn
// borders; turns of 2 and 3 keys count 5.
std::size_t RecordedKeyCount(const GameRecord& record) {
  std::size_t count = 0;
  for (const RecordedTurn& turn : record.Turns) count += turn.Keys.size();
  return count;
}

std::vector<KeyString> RecordedKeys(const GameRecord& record) {
  std::vector<KeyString> keys;
  // Reserved in full, so no push_back below reallocates.
  keys.reserve(RecordedKeyCount(record));
  for (const RecordedTurn& turn : record.Turns) {
    for (const RecordedKey& key : turn.Keys) keys.push_back(key.Key);
  }
  return keys;
}
