// Loading a record to watch. Only the record's own form is accepted: a file of any other kind is
// refused whole before a single key of it is played.
#include "game/replay_file.h"

#include "game/record_format.h"
#include "platform/folder_lock.h"
#include "platform/replay_folder.h"

bool LoadReplay(const std::string& fileOrLast, GameRecord& record, std::string& path, std::string& error) {
  path = fileOrLast;
  if (fileOrLast == LastReplayWord) {
    path = LastReplay();
    if (path.empty()) {
      error = NoKeptGamesLine();
      return false;
    }
  }
  std::string text, reason;
  if (!ReadReplayFile(path, text, reason)) {
    error = "cannot read the record '" + path + "': " + reason;
    return false;
  }
  const DecodedRecord decoded = DecodeRecord(RecordBytes(text.begin(), text.end()));
  switch (decoded.Reading) {
    case RecordReading::Whole:
    case RecordReading::TornEnd:
      record = decoded.Record;
      return true;
    case RecordReading::Empty:
      error = "'" + path + "' is empty: it holds no game's record";
      return false;
    case RecordReading::Damaged:
      break;
  }
  error = "'" + path + "' is not a game's record, or a damaged one";
  return false;
}

std::string NoKeptGamesLine() {
  return "no finished game is kept in " + CurrentFolder() + "/" + ReplayFolderName;
}

std::vector<std::uint32_t> RecordedKeyTimes(const GameRecord& record) {
  std::vector<std::uint32_t> times;
  for (const RecordedTurn& turn : record.Turns) {
    for (const RecordedKey& key : turn.Keys) times.push_back(key.AtMs);
  }
  return times;
}
