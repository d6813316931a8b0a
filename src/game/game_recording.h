// Keeping the record of the game being played, turn by turn, where the front end keeps it: the
// record file beside the score file (the default), or the page's storage.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "game/game_record.h"
#include "game/record_format.h"

// Where records go. Every member may be null (then that step is not kept).
struct RecordSink {
  // A game began: its record is this header alone, in place of any record before.
  void (*Begin)(const RecordBytes& header);
  // One turn more at the end of the record.
  void (*Append)(const RecordBytes& entry);
  // The whole unfinished record at once (after a game was brought back).
  void (*Rewrite)(const RecordBytes& whole);
  // The game ended (won, lost, F3): whole is its complete record; no unfinished record remains.
  void (*Finish)(const GameRecord& record, const RecordBytes& whole);
  // The unfinished record an earlier run left, if any.
  std::optional<RecordBytes> (*Load)();
  // Keeps bytes that cannot be brought back aside, under a name that says so, and removes the record.
  void (*SetAside)(const RecordBytes& bytes);
};
// The record file beside the score file.
extern const RecordSink RecordFileSink;
// The sink in use (the record file unless a front end chose another; null: records are only held).
void SetRecordSink(const RecordSink* sink);
const RecordSink* CurrentRecordSink();

struct RecordingData {
  bool Active = false;         // a game is being recorded
  GameRecord Record;           // its turns so far
  RecordedTurn Pending;        // keys taken since the last turn's wait
  double StartSeconds = 0.0;   // monotonic time at which the game began
  std::uint32_t LastAtMs = 0;  // time of the last key written
  // A game being brought back: its recorded turns, checked one by one as they are played again. The
  // sink hears nothing of them; it gets the whole record once the game stands again.
  bool BringingBack = false;
  std::vector<RecordedTurn> Expected;
  std::size_t TurnsPlayed = 0;
};
extern RecordingData Recording;

// Thrown while a game is brought back when its playback leaves the record's path.
struct PlaybackDisagrees {};

// StartGame, just before the maze is drawn: a new record begins, in place of the one before.
void BeginRecording();
// The key hook: every key a read hands out while a game is recorded.
void RecordTakenKey(const KeyString& key);
// At each turn's wait: the keys since the last wait become a turn of the record. False when a game
// being brought back has reached its last recorded turn (the caller then ends the bringing back).
bool RecordTurn();
// The game ended (won, lost or quit with F3): the record is completed and handed to the sink.
void EndRecording(GameOutcome outcome);
// No record kept any more (end of an in-process run).
void ResetRecording();
