// The record of the game in progress, kept turn by turn: the sink hears of each turn at the wait that
// follows it, so a kill loses at most the turn under way, and a close inside help, the score screen or
// the F3 question comes back at the turn.
#include "game/game_recording.h"

#include <utility>

#include "game/record_digest.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/quiet_run.h"
#include "platform/random.h"
#include "platform/record_file.h"
#include "shared/game_state.h"
#include "shared/version.h"

namespace {

void BeginFile(const RecordBytes& header) { WriteRecordFile(header); }
void AppendFile(const RecordBytes& entry) { AppendRecordFile(entry); }
void FinishFile(const GameRecord&, const RecordBytes&) { RemoveRecordFile(); }
std::optional<RecordBytes> LoadFile() { return ReadRecordFile(); }
void SetFileAside(const RecordBytes&) { SetRecordFileAside(); }

const RecordSink* Sink = &RecordFileSink;

std::uint32_t MsSinceStart() {
  const double ms = (CurrentBackend().MonotonicSeconds() - Recording.StartSeconds) * 1000.0;
  if (ms <= 0) return 0;
  return ms >= 4.0e9 ? 4000000000u : static_cast<std::uint32_t>(ms);
}

// Whether the keys taken so far in this turn are the recorded turn's, key for key.
bool SameKeys(const RecordedTurn& played, const RecordedTurn& recorded) {
  if (played.Keys.size() != recorded.Keys.size()) return false;
  for (std::size_t i = 0; i < played.Keys.size(); ++i) {
    if (played.Keys[i].Key != recorded.Keys[i].Key) return false;
  }
  return true;
}

}  // namespace

const RecordSink RecordFileSink = {BeginFile, AppendFile, BeginFile, FinishFile, LoadFile, SetFileAside};

RecordingData Recording;

void SetRecordSink(const RecordSink* sink) { Sink = sink; }

const RecordSink* CurrentRecordSink() { return Sink; }

void BeginRecording() {
  if (PlaybackRun() && !Recording.BringingBack) return;
  // A record being brought back holds one game: a new one inside it is not that record's.
  if (Recording.BringingBack && Recording.Active) throw PlaybackDisagrees{};
  GameRecord record;
  record.Version = GameVersion;
  record.Start = CurrentRandomPosition();
  record.Difficulty = GameState.Difficulty;
  record.RevealMode = GameState.RevealMode;
  record.SoundOn = GameState.SoundOn;
  record.PrevCursorRow = GameState.PrevCursorRow;
  record.PrevCursorColumn = GameState.PrevCursorColumn;
  record.DeathRow = GameState.DeathRow;
  record.DeathColumn = GameState.DeathColumn;
  record.Date = Recording.BringingBack ? Recording.Record.Date : TodayDate();
  Recording.Record = std::move(record);
  Recording.Pending = {};
  Recording.Active = true;
  Recording.StartSeconds = CurrentBackend().MonotonicSeconds();
  Recording.LastAtMs = 0;
  if (!Recording.BringingBack && Sink != nullptr && Sink->Begin != nullptr) {
    Sink->Begin(EncodeRecordHeader(Recording.Record));
  }
}

void RecordTakenKey(const KeyString& key) {
  if (!Recording.Active) return;
  std::uint32_t atMs = MsSinceStart();
  if (Recording.BringingBack) {
    // Played again, a key keeps the time it first came at.
    const std::size_t turn = Recording.TurnsPlayed;
    const std::size_t index = Recording.Pending.Keys.size();
    if (turn < Recording.Expected.size() && index < Recording.Expected[turn].Keys.size()) {
      atMs = Recording.Expected[turn].Keys[index].AtMs;
    }
  }
  Recording.Pending.Keys.push_back({key, atMs});
}

bool RecordTurn() {
  if (!Recording.Active) return true;
  if (!Recording.Pending.Keys.empty()) {
    RecordedTurn turn = std::exchange(Recording.Pending, {});
    turn.Digest = GameDigest();
    if (Recording.BringingBack) {
      const std::size_t index = Recording.TurnsPlayed;
      if (index >= Recording.Expected.size() || !SameKeys(turn, Recording.Expected[index]) ||
          turn.Digest != Recording.Expected[index].Digest) {
        throw PlaybackDisagrees{};
      }
      ++Recording.TurnsPlayed;
    } else if (Sink != nullptr && Sink->Append != nullptr) {
      Sink->Append(EncodeRecordTurn(turn, Recording.LastAtMs));
    }
    for (const RecordedKey& key : turn.Keys) Recording.LastAtMs = std::max(Recording.LastAtMs, key.AtMs);
    Recording.Record.Turns.push_back(std::move(turn));
  }
  return !(Recording.BringingBack && Recording.TurnsPlayed == Recording.Expected.size());
}

void EndRecording(GameOutcome outcome) {
  if (!Recording.Active) return;
  // The record brought back was unfinished: its playback cannot end the game.
  if (Recording.BringingBack) throw PlaybackDisagrees{};
  RecordedTurn turn = std::exchange(Recording.Pending, {});
  turn.Digest = GameDigest();
  Recording.Record.Turns.push_back(std::move(turn));
  Recording.Record.Outcome = outcome;
  Recording.Record.Score = outcome == GameOutcome::Quit ? 0 : GameState.Score;
  Recording.Active = false;
  if (Sink != nullptr && Sink->Finish != nullptr)
    Sink->Finish(Recording.Record, EncodeRecord(Recording.Record));
}

void ResetRecording() {
  Recording = {};
  Sink = &RecordFileSink;
}
