// Watching a game again: the record played through the game itself, its keys handed out at the
// times they came. The watcher's own keys never reach the game; they steer the playback.
#include "frontends/web/web_watch.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "frontends/web/web_backend.h"
#include "game/bring_back.h"
#include "game/game_recording.h"
#include "game/program_reset.h"
#include "game/record_format.h"
#include "platform/end.h"
#include "platform/keyboard.h"
#include "platform/program_run.h"
#include "platform/save_request.h"
#include "platform/screen.h"
#include "scores/score_file.h"
#include "shared/game_state.h"

// clang-format off
// The record the page's address names (its size; -1: none, -2: the link is not a record's).
EM_JS(int, korvel_linked_replay_size_js, (), {
  return Module.korvel.replays.linkedSize();
});
EM_JS(void, korvel_linked_replay_js, (std::uint8_t* bytes), {
  HEAPU8.set(Module.korvel.replays.linked(), bytes);
});
// What the watching has come to: 0 over, 1 watching, 2 at the game's end, 3 refused.
EM_JS(void, korvel_watched_js, (int state), {
  Module.korvel.replays.watched(['over', 'watching', 'ended', 'refused'][state]);
});
// clang-format on

namespace {

constexpr double FastestSpeed = 16.0;

struct WatchEnded {};  // Esc, or the page closing

struct Playback {
  WebBackend* Backend = nullptr;
  std::vector<std::uint32_t> AtMs;  // each fed key's time in the game
  double PositionMs = 0.0;          // how far into the game the playback stands
  double LastSeconds = 0.0;
  double Speed = 1.0;
  bool Paused = false;
};
Playback Watch;

void Advance() {
  const double now = Watch.Backend->MonotonicSeconds();
  if (!Watch.Paused) Watch.PositionMs += (now - Watch.LastSeconds) * 1000.0 * Watch.Speed;
  Watch.LastSeconds = now;
}

// The watcher's keys since the last look: Space, Enter or a tap pause and go on, Right doubles the
// speed (up to the fastest, then back to the game's own), Esc ends.
void Steer() {
  for (const KeyString& key : Watch.Backend->TakeWatchKeys()) {
    if (key == " " || key == "\r") {
      Watch.Paused = !Watch.Paused;
    } else if (key == ExtendedKey(ScanRight)) {
      Watch.Speed = Watch.Speed >= FastestSpeed ? 1.0 : Watch.Speed * 2.0;
    } else if (key == "\x1b") {
      throw WatchEnded{};
    }
  }
  if (Watch.Backend->Closing()) throw WatchEnded{};
}

void BeforeKey(std::size_t index) {
  const double due = index < Watch.AtMs.size() ? Watch.AtMs[index] : 0.0;
  Watch.Backend->Present();  // what the last key drew is on the canvas while the next one waits
  for (;;) {
    Advance();
    Steer();
    if (!Watch.Paused && Watch.PositionMs >= due) return;
    const double left = Watch.Paused ? 1.0 : (due - Watch.PositionMs) / 1000.0 / Watch.Speed;
    Watch.Backend->WaitForWatchKey(std::min(left, 1.0));
  }
}

}  // namespace

void WatchLinkedGame(WebBackend& backend) {
  const int size = korvel_linked_replay_size_js();
  if (size == -1) return;
  RecordBytes bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
  if (size > 0) korvel_linked_replay_js(bytes.data());
  const DecodedRecord decoded = DecodeRecord(bytes);
  if (size < 0 || decoded.Reading == RecordReading::Empty || decoded.Reading == RecordReading::Damaged ||
      decoded.Record.Turns.empty()) {
    korvel_watched_js(3);
    return;
  }
  Watch = Playback{};
  Watch.Backend = &backend;
  for (const RecordedTurn& turn : decoded.Record.Turns) {
    for (const RecordedKey& key : turn.Keys) Watch.AtMs.push_back(key.AtMs);
  }
  // The panel's high scores are the folder's as the storage holds them now: read, never written, and
  // no lock is needed for that.
  backend.RestoreFolder();
  Watch.LastSeconds = backend.MonotonicSeconds();
  backend.SetWatching(true);
  korvel_watched_js(1);
  ResetProgramState();
  // Nothing of a watched game is kept: no record, no score file.
  SetRecordSink(nullptr);
  RunOnBackend(backend, [&] {
    SetCloseHandler(EndProgram);
    try {
      if (!SetScreenMode(GraphicsMode)) return;
      SetSaveHandler(nullptr);
      GameState.ScoreFileName = DefaultScoreFileName;
      LoadScores();
      ClearScreen();
      SetTextColor(15, 0);
      ReplayGame(decoded.Record, BeforeKey);
      // The game's last picture stays until a key.
      korvel_watched_js(2);
      backend.Present();
      while (backend.TakeWatchKeys().empty() && !backend.Closing()) backend.WaitForWatchKey(1.0);
    } catch (const WatchEnded&) {
    }
  });
  backend.SetWatching(false);
  ClearKeyQueue();
  korvel_watched_js(0);
}
