// The game left unfinished, brought back by playing its record quietly through the game's own turns, and
// the replay of any record the same way.
#include "game/bring_back.h"

#include <string>

#include "game/game_recording.h"
#include "game/panel.h"
#include "game/play_turns.h"
#include "game/record_format.h"
#include "platform/backend.h"
#include "platform/key_feed.h"
#include "platform/quiet_run.h"
#include "platform/random.h"
#include "platform/speaker.h"
#include "scores/score_table.h"
#include "shared/game_state.h"

namespace {

bool RecordSetAside = false;

struct ReplayKeysUsedUp {};

[[noreturn]] void DisagreeWhenUsedUp() { throw PlaybackDisagrees{}; }
[[noreturn]] void EndReplayWhenUsedUp() { throw ReplayKeysUsedUp{}; }

void SetAside(const RecordBytes& bytes) {
  const RecordSink* sink = CurrentRecordSink();
  if (sink != nullptr && sink->SetAside != nullptr) sink->SetAside(bytes);
  RecordSetAside = true;
}

// The game as the record began it: its settings and the generator just before its maze.
void SetUpAsRecorded(const GameRecord& record) {
  GameState.Difficulty = record.Difficulty;
  GameState.RevealMode = record.RevealMode;
  GameState.SoundOn = record.SoundOn;
  GameState.PrevCursorRow = record.PrevCursorRow;
  GameState.PrevCursorColumn = record.PrevCursorColumn;
  GameState.DeathRow = record.DeathRow;
  GameState.DeathColumn = record.DeathColumn;
  SetRandomPosition(record.Start);
}

// The flags of a playback, cleared however it ends.
struct PlaybackScope {
  explicit PlaybackScope(bool quiet) : WasQuiet(QuietRun()) {
    SetPlaybackRun(true);
    SetQuietRun(quiet);
  }
  ~PlaybackScope() {
    StopKeyFeed();
    SetPlaybackRun(false);
    SetQuietRun(WasQuiet);
  }
  bool WasQuiet;
  PlaybackScope(const PlaybackScope&) = delete;
  PlaybackScope& operator=(const PlaybackScope&) = delete;
};

}  // namespace

std::optional<GameRecord> UnfinishedGame() {
  const RecordSink* sink = CurrentRecordSink();
  if (sink == nullptr || sink->Load == nullptr) return std::nullopt;
  const std::optional<RecordBytes> bytes = sink->Load();
  if (!bytes) return std::nullopt;
  DecodedRecord decoded = DecodeRecord(*bytes);
  if (decoded.Reading == RecordReading::Whole || decoded.Reading == RecordReading::TornEnd) {
    if (decoded.Record.Outcome == GameOutcome::Unfinished) return decoded.Record;
    // A run ended between the game's end and the record's removal: the game is over, kept as any other.
    if (sink->Finish != nullptr) sink->Finish(decoded.Record, EncodeRecord(decoded.Record));
    return std::nullopt;
  }
  SetAside(*bytes);
  return std::nullopt;
}

std::string UnfinishedGameNotice(const GameRecord& record) {
  return "Your unfinished game of " + record.Date + " at difficulty " + std::to_string(record.Difficulty) +
         " goes on after this page.";
}

bool CouldNotGoOn() { return RecordSetAside; }

bool BringBackGame(const GameRecord& record) {
  // What the playback may change beyond the game itself is put back: the table as the score file has it
  // (a merge or a deletion on the score screen was saved when it was made), and everything, on failure.
  const ScoreTableData table = ScoreTable;
  const GameStateData state = GameState;
  const SpeakerData speaker = Speaker;
  const RandomPosition position = CurrentRandomPosition();
  bool broughtBack = false;
  {
    PlaybackScope scope(true);
    Recording = {};
    Recording.BringingBack = true;
    Recording.Expected = record.Turns;
    Recording.Record.Date = record.Date;
    SetUpAsRecorded(record);
    StartKeyFeed(RecordedKeys(record), nullptr, DisagreeWhenUsedUp);
    try {
      StartGame();
      PlayTurns();
      broughtBack = Recording.TurnsPlayed == Recording.Expected.size();
    } catch (const PlaybackDisagrees&) {
      broughtBack = false;
    }
  }
  // The run goes on with its folder's own score file, whatever file the game's score screen moved to.
  ScoreTable = table;
  GameState.ScoreFileName = state.ScoreFileName;
  GameState.MergeFileName = state.MergeFileName;
  if (!broughtBack) {
    GameState = state;
    Speaker = speaker;
    SetRandomPosition(position);
    Recording = {};
    SetAside(EncodeRecord(record));
    return false;
  }
  // The clock of the game goes on from its last key.
  Recording.BringingBack = false;
  Recording.Expected.clear();
  Recording.StartSeconds = CurrentBackend().MonotonicSeconds() - Recording.LastAtMs / 1000.0;
  const RecordSink* sink = CurrentRecordSink();
  if (sink != nullptr && sink->Rewrite != nullptr) sink->Rewrite(EncodeRecord(Recording.Record));
  return true;
}

void ReplayGame(const GameRecord& record, KeyFeedHook beforeKey) {
  PlaybackScope scope(QuietRun());
  Recording.Active = false;
  SetUpAsRecorded(record);
  StartKeyFeed(RecordedKeys(record), beforeKey, EndReplayWhenUsedUp);
  try {
    StartGame();
    PlayTurns();
  } catch (const ReplayKeysUsedUp&) {
  }
}
