// The replay in the window. The game itself plays the record's keys (ReplayGame); before each one
// the window waits for the key's time on the replay's own timeline, and the player's keys meanwhile
// steer that timeline instead of the game.
#include "frontends/sdl/desktop_replay.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/sdl/desktop_run.h"
#include "frontends/sdl/replay_pace.h"
#include "game/replay_file.h"
#include "game/watch_replay.h"
#include "platform/backend.h"
#include "platform/end.h"
#include "platform/keyboard.h"

namespace {

// The longest the window waits for input in one go, so that a paused replay still sees its window.
constexpr double LongestWaitSeconds = 0.25;

// The replay being watched; the feed's hook is a plain function and finds it here.
GameRecord Watched;
std::vector<std::uint32_t> KeyTimes;
ReplayPace Pace;

// The window's backend, with the window's title saying that this is a replay, and how it goes.
class ReplayBackend final : public Backend {
 public:
  explicit ReplayBackend(Backend& window) : Window_(window) {}
  bool OpenGraphics() override { return Window_.OpenGraphics(); }
  void CloseGraphics() override { Window_.CloseGraphics(); }
  void Present() override { Window_.Present(); }
  void CollectInput(bool waiting, double maxSeconds) override { Window_.CollectInput(waiting, maxSeconds); }
  void WaitForInput() override { Window_.WaitForInput(); }
  void SleepUntil(double monotonicSeconds) override { Window_.SleepUntil(monotonicSeconds); }
  double MonotonicSeconds() override { return Window_.MonotonicSeconds(); }
  double SecondsSinceMidnight() override { return Window_.SecondsSinceMidnight(); }
  std::string TodayDate() override { return Window_.TodayDate(); }
  void TuneQueued(bool foreground, std::string_view text, const std::vector<ScheduledNote>& notes) override {
    Window_.TuneQueued(foreground, text, notes);
  }
  bool FileWritten(const std::string& path) override { return Window_.FileWritten(path); }
  std::string FileSystemName(std::string_view name) override { return Window_.FileSystemName(name); }
  void SetWindowTitle(std::string_view title) override {
    GameTitle_ = title;
    Retitle();
  }
  void ShowGameInProgress(bool playing, int cursorRow, int cursorColumn) override {
    Window_.ShowGameInProgress(playing, cursorRow, cursorColumn);
  }
  // True once the record's game is played to its end.
  bool Ended = false;
  // The title again, after the pace changed.
  void Retitle() {
    std::string how = " \u2014 replay";
    if (Ended) {
      how += ", at its end";
    } else if (Pace.Paused) {
      how += ", paused";
    } else if (Pace.Speed > 1) {
      how += ", " + std::to_string(static_cast<int>(Pace.Speed)) + "\u00D7 speed";
    }
    Window_.SetWindowTitle((GameTitle_.empty() ? std::string("KORVEL") : GameTitle_) + how);
  }

 private:
  Backend& Window_;
  std::string GameTitle_;
};

ReplayBackend* Titled = nullptr;

void EndReplay() { EndProgram(); }

// The player's keys: Space, Right and Esc steer; any other key goes by.
void TakeControls(double nowSeconds) {
  for (const KeyString& key : TakeWaitingKeys()) {
    if (key == "\x1b") EndReplay();
    if (key == " ") TogglePause(Pace, nowSeconds);
    if (key == ExtendedKey(ScanRight)) PlayFaster(Pace, nowSeconds);
    if ((key == " " || key == ExtendedKey(ScanRight)) && Titled != nullptr) Titled->Retitle();
  }
}

// Before the record's key number index: the picture so far stays until the key's time comes.
void AwaitKeyTime(std::size_t index) {
  Backend& backend = CurrentBackend();
  const double due = index < KeyTimes.size() ? KeyTimes[index] : 0;
  backend.CollectInput(false, 0);
  TakeControls(backend.MonotonicSeconds());
  bool shown = false;
  for (;;) {
    const double wait = SecondsUntil(Pace, due, backend.MonotonicSeconds());
    if (wait == 0) return;
    if (!shown) backend.Present();
    shown = true;
    backend.CollectInput(true, wait < 0 ? LongestWaitSeconds : std::min(wait, LongestWaitSeconds));
    TakeControls(backend.MonotonicSeconds());
  }
}

void WatchReplay() {
  // Installed for the rest of the run; the desktop run puts its own backend back at the end.
  static ReplayBackend titled(CurrentBackend());
  Titled = &titled;
  SetBackend(&titled);
  titled.Retitle();
  StartPace(Pace, CurrentBackend().MonotonicSeconds());
  WatchRecordedGame(Watched, AwaitKeyTime);
  if (const std::size_t turn = ReplayDisagreedAtTurn(); turn > 0)
    std::fprintf(stderr, "korvel: %s\n", ReplayDisagreementLine(Watched, turn).c_str());
  // The game's last picture, until the player has seen enough.
  titled.Ended = true;
  titled.Retitle();
  ClearKeyQueue();
  WaitKey(PressAsAnyKey);
  EndReplay();
}

}  // namespace

int WatchReplayOnDesktop(const SdlOptions& options, const std::string& fileOrLast) {
  std::string path, error;
  if (!LoadReplay(fileOrLast, Watched, path, error)) {
    std::fprintf(stderr, "korvel: %s\n", error.c_str());
    return 1;
  }
  KeyTimes = RecordedKeyTimes(Watched);
  return RunOnDesktop(options, WatchReplay);
}
