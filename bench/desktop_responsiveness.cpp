// How quickly the desktop game answers a player, on a real display (run it under Xvfb with
// bench/desktop_responsiveness.sh): the time from start to the first frame shown and from the close
// button to the process gone, and the CPU used while the game waits at each kind of prompt, each
// beside the same figure of a bare SDL2 window (korvel-bare-window, the least an SDL program costs)
// from the same run; the time from a key press sent through the X server to the frame that shows its
// effect, for a cursor move, a layer change and a whole-layer reveal; the memory in use while playing.
//
//   desktop_responsiveness [--runs N] [--idle-seconds S]
#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "desktop_support/x_keys.h"
#include "desktop_support/x_windows.h"
#include "frontends/sdl/sdl_backend.h"
#include "game/main_loop.h"
#include "game/program_reset.h"
#include "maze/maze_model.h"
#include "platform/end.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "scores/score_file.h"
#include "scores/score_table.h"
#include "shared/game_state.h"

namespace {

// A line of /proc/PID/status (this process's without one), such as "VmRSS", as its value text.
std::string StatusField(const std::string& name, const std::string& pid = "self") {
  std::ifstream status("/proc/" + pid + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(name + ":", 0) == 0) {
      const std::size_t start = line.find_first_not_of(" \t", name.size() + 1);
      return start == std::string::npos ? "" : line.substr(start);
    }
  }
  return "?";
}

// The limits the figures are held against.
constexpr double IdleLimitPercent = 0.15;  // of one core at any prompt
constexpr double IdleLimitRatio = 1.5;     // of the bare window's idle, silent or playing sound
constexpr double FirstFrameLimitRatio = 1.1;
constexpr double CloseLimitMs = 100;

// What a process's threads have used of the cores: seconds on a core and the times they were put on
// one (each wake-up is one), from the scheduler's own counts, which are exact where the tick counts of
// /proc/PID/stat would round a quiet process's 10 s to nothing.
struct CpuUse {
  double Seconds = 0;
  long Runs = 0;
};

// `pid` "self" for this process; the thread `leftOut` (the bench's own player) is not counted.
CpuUse ThreadsCpu(const std::string& pid, long leftOut = 0) {
  CpuUse use;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + pid + "/task", error)) {
    if (task.path().filename() == std::to_string(leftOut)) continue;
    std::ifstream schedstat(task.path() / "schedstat");
    double onCore = 0, waiting = 0;
    long runs = 0;
    if (schedstat >> onCore >> waiting >> runs) {
      use.Seconds += onCore * 1e-9;
      use.Runs += runs;
    }
  }
  return use;
}

// The bare window's idle, which the game's is held against: silent, and playing sound.
struct BareIdle {
  double SilentPercent = -1, PlayingPercent = -1;
  long SilentRuns = 0, PlayingRuns = 0;
};

// Stands between the core and the desktop backend and notes when the game waits, when a key arrives
// and when a frame has been shown.
class TimingBackend final : public Backend {
 public:
  explicit TimingBackend(SdlBackend& inner) : inner_(inner) {}

  bool OpenGraphics() override {
    OpenStarted.store(MonotonicNow());
    const bool opened = inner_.OpenGraphics();
    OpenEnded.store(MonotonicNow());
    if (opened && inner_.Window() != nullptr) XWindow.store(X11WindowOf(inner_.Window()));
    return opened;
  }
  void CloseGraphics() override { inner_.CloseGraphics(); }
  void Present() override {
    inner_.Present();
    if (Screen.Mode != GraphicsMode) return;
    const double now = MonotonicNow();
    if (FirstFrame.load() == 0) {
      FirstFrame.store(now);
      if (OnFirstFrame) OnFirstFrame();
    }
    if (KeyArrived.load() > 0 && FrameShown.load() == 0) FrameShown.store(now);
  }
  void CollectInput(bool waiting, double maxSeconds) override {
    if (waiting) NoteWaiting();
    inner_.CollectInput(waiting, maxSeconds);
    NoteInput();
  }
  // The key wait as the desktop backend does it, blocking until input.
  void WaitForInput() override {
    NoteWaiting();
    inner_.WaitForInput();
    NoteInput();
  }
  void NoteWaiting() {
    if (WaitingKeys() == 0) {
      // Read here, on the game's thread, for the player's thread to choose its next key by.
      Layer.store(GameState.CurrentLayer);
      DeepestLayer.store(GameState.DeepestLayer);
      RevealMode.store(GameState.RevealMode);
      Lives.store(GameState.Lives);
      CursorRow.store(GameState.CursorRow);
      CursorColumn.store(GameState.CursorColumn);
      for (int i = 0; i < 9; ++i) {
        const int row = GameState.CursorRow + i / 3 - 1, column = GameState.CursorColumn + i % 3 - 1;
        const bool onBoard = row >= 0 && row < BoardSize && column >= 0 && column < BoardSize;
        AroundCode[i].store(onBoard ? Maze.CellCode[GameState.CurrentLayer][row][column] : -1);
        AroundState[i].store(onBoard ? Maze.CellState[GameState.CurrentLayer][row][column] : -1);
      }
      TuneEndsAt.store(MonotonicNow() + std::max(0.0, Speaker.QueueEndSeconds - inner_.MonotonicSeconds()));
      Idle.store(true);
    }
  }
  void NoteInput() {
    if (WaitingKeys() > 0) {
      Idle.store(false);
      if (KeySent.load() > 0 && KeyArrived.load() == 0) KeyArrived.store(MonotonicNow());
    }
  }
  void SleepUntil(double seconds) override {
    // A foreground tune, or the wait for the background tune of a lost game.
    TuneWaitEndsAt.store(MonotonicNow() + std::max(0.0, seconds - inner_.MonotonicSeconds()));
    inner_.SleepUntil(seconds);
    TuneWaitEndsAt.store(0);
  }
  double MonotonicSeconds() override { return inner_.MonotonicSeconds(); }
  double SecondsSinceMidnight() override { return inner_.SecondsSinceMidnight(); }
  std::string TodayDate() override { return inner_.TodayDate(); }
  void TuneQueued(bool foreground, std::string_view text, const std::vector<ScheduledNote>& notes) override {
    inner_.TuneQueued(foreground, text, notes);
  }
  void SetWindowTitle(std::string_view title) override { inner_.SetWindowTitle(title); }

  std::atomic<double> FirstFrame{0}, OpenStarted{0}, OpenEnded{0};
  std::function<void()> OnFirstFrame;  // on the game's thread, right after the first frame
  std::atomic<bool> Idle{false};       // blocked for a key with none queued
  std::atomic<double> KeySent{0}, KeyArrived{0}, FrameShown{0};
  std::atomic<unsigned long> XWindow{0};
  std::atomic<int> Layer{0}, DeepestLayer{0}, RevealMode{0}, Lives{0}, CursorRow{0}, CursorColumn{0};
  // The codes and states of the 3 x 3 block around the cursor, by rows; -1 off the board.
  std::atomic<int> AroundCode[9], AroundState[9];
  std::atomic<double> TuneEndsAt{0};      // when the queued tunes will have ended, on MonotonicNow
  std::atomic<double> TuneWaitEndsAt{0};  // while the game sleeps through a tune: when it wakes

 private:
  SdlBackend& inner_;
};

// One key press: a key symbol name of X (or a character) with the modifiers held.
struct Press {
  std::string Key;
  bool Shift = false;
  bool Control = false;
};

// Sends key presses to the game's window as a player's keyboard would.
class Keyboard {
 public:
  explicit Keyboard(TimingBackend& timing) : timing_(timing), display_(OpenXKeys()) {}
  ~Keyboard() { CloseXKeys(display_); }
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;

  const char* Path() const { return display_ != nullptr ? "X server (XTest)" : "SDL event queue"; }

  void Send(const Press& press) {
    if (display_ != nullptr) {
      SendXKey(display_, timing_.XWindow.load(), focused_, press.Key.c_str(), press.Shift, press.Control,
               timing_.KeySent);
    } else {
      SendThroughSdl(press);
    }
  }

 private:
  void SendThroughSdl(const Press& press) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.state = SDL_PRESSED;
    // X's names for the page keys are not SDL's.
    const std::string name = press.Key == "Prior" ? "PageUp" : press.Key == "Next" ? "PageDown" : press.Key;
    SDL_Keycode keycode = SDL_GetKeyFromName(name.c_str());
    if (press.Key == "space") keycode = SDLK_SPACE;
    if (press.Key == "period") keycode = SDLK_PERIOD;
    if (press.Key.size() == 1) keycode = static_cast<unsigned char>(press.Key[0]);
    down.key.keysym.sym = keycode;
    down.key.keysym.scancode = SDL_GetScancodeFromKey(keycode);
    down.key.keysym.mod =
        static_cast<Uint16>((press.Shift ? KMOD_LSHIFT : 0) | (press.Control ? KMOD_LCTRL : 0));
    timing_.KeySent.store(MonotonicNow());
    SDL_PushEvent(&down);
    const char typed = keycode == SDLK_SPACE    ? ' '
                       : keycode == SDLK_PERIOD ? '.'
                       : press.Key.size() == 1  ? press.Key[0]
                                                : 0;
    if (typed != 0 && !press.Control) {
      SDL_Event text{};
      text.type = SDL_TEXTINPUT;
      text.text.text[0] = press.Shift ? static_cast<char>(std::toupper(typed)) : typed;
      SDL_PushEvent(&text);
    }
  }

  TimingBackend& timing_;
  void* display_;
  bool focused_ = false;
};

void PrintSpread(const char* what, std::vector<double> values, const char* unit) {
  if (values.empty()) {
    std::printf("  %-44s no samples\n", what);
    return;
  }
  std::sort(values.begin(), values.end());
  const auto at = [&](double q) { return values[static_cast<std::size_t>(q * (values.size() - 1) + 0.5)]; };
  std::printf("  %-44s median %6.2f  p90 %6.2f  max %6.2f %s  (%zu)\n", what, at(0.5), at(0.9), values.back(),
              unit, values.size());
}

// The session: the game runs on this thread's caller; this drives it like a player.
class Player {
 public:
  Player(TimingBackend& timing, double idleSeconds, const BareIdle& bare)
      : timing_(timing), keys_(timing), idleSeconds_(idleSeconds), bare_(bare) {}

  void Run() {
    ownThread_ = static_cast<long>(gettid());
    WaitIdle();
    MeasureIdle("title screen (any-key prompt)");
    for (int page = 0; page < 3; ++page) Type({"space"});
    MeasureIdle("turn: the board waits for a key");
    for (int i = 0; i < 60; ++i) Measure(moves_, {i % 2 == 0 ? "Right" : "Left"});
    residentWhilePlaying_ = StatusField("VmRSS");

    // The reveal mode's access code; a wrong one hides the layer again.
    Type({"F12", false, true});
    MeasureIdle("access-code prompt (key polling)");
    for (const char* key : {"m", "o", "b"}) Type({key, std::string(key) == "m"});
    Measure(reveals_, {"k", true});
    CountReveal(1);
    for (int i = 0; i < 15; ++i) {
      Type({"F12", false, true});
      for (int k = 0; k < 3; ++k) Type({"x"});
      Measure(reveals_, {"x"});
      CountReveal(0);
      Type({"F12", false, true});
      for (const char* key : {"m", "o", "b"}) Type({key, std::string(key) == "m"});
      Measure(reveals_, {"k", true});
      CountReveal(1);
    }

    Type({"F1"});
    MeasureIdle("help (any-key prompt)");
    Type({"space"});
    Type({"F4"});
    MeasureIdle("score screen (any-key prompt)");
    Type({"F8"});
    MeasureIdle("score screen: file name entry");
    for (char c : std::string("KORVEL.SCO")) {
      const bool upper = c >= 'A' && c <= 'Z';
      const std::string key =
          c == '.' ? "period" : std::string(1, upper ? static_cast<char>(c - 'A' + 'a') : c);
      Type({key, upper});
    }
    Type({"Return"});
    Type({"Escape"});

    // A layered maze; its other layers are looked at after the game.
    Type({"7"});
    Type({"F3"});
    MeasureIdle("quit question (Are you sure?)");
    Type({"y"});
    MeasureIdle("after the game (Play again?)");
    bool down = true;
    for (int i = 0; i < 30; ++i) {
      WaitIdle();
      if (timing_.Layer.load() == timing_.DeepestLayer.load()) down = false;
      if (timing_.Layer.load() == 0) down = true;
      Measure(layerChanges_, {down ? "F8" : "F7"});
    }
    layers_ = timing_.DeepestLayer.load() + 1;
    residentAtEnd_ = StatusField("VmRSS");
    peakResident_ = StatusField("VmHWM");
    threads_ = StatusField("Threads");

    // A deep maze, its turn prompt with refused keys' tunes queued, then lost games: the wait for
    // the lost game's tune and the name entry.
    Type({"9"});
    QueueRefusals();
    MeasureIdle("turn, a background tune playing", std::min(idleSeconds_, TuneLeft() - 0.5), true);
    SleepThroughTunes();
    LoseGame();
    if (AtNameEntry()) TypeName();
    MeasureTuneWait();
    for (int game = 0; game < 5 && !nameEntryMeasured_; ++game) {
      Type({"y"});
      LoseGame();
      if (!AtNameEntry()) continue;
      // The lost game's tune ends first, so that the name entry is measured on its own.
      SleepThroughTunes();
      MeasureIdle("name entry (Enter your name below)");
      nameEntryMeasured_ = true;
      TypeName();
    }

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }

  void Report() const {
    std::printf("key press to the frame that shows it (ms, keys sent through the %s):\n", keys_.Path());
    PrintSpread("cursor move (arrow key)", moves_, "ms");
    PrintSpread("layer change (F7/F8, whole layer redrawn)", layerChanges_, "ms");
    PrintSpread("whole-layer reveal and hide (access code)", reveals_, "ms");
    std::printf("  (the reveal mode switched as asked %d times of %d; the layered maze had %d layers)\n",
                revealsAsAsked_, revealsAsked_, layers_);
    std::printf(
        "memory while playing: resident %s on the board, %s after the layered maze; peak %s; "
        "%s threads\n",
        residentWhilePlaying_.c_str(), residentAtEnd_.c_str(), peakResident_.c_str(), threads_.c_str());
    std::printf(
        "CPU while waiting (the game's threads, %.1f s each unless told), beside the bare SDL2 window\n"
        "in this run: silent %.4f %% of one core, on a core %ld times; playing sound %.4f %%, %ld times\n"
        "(limits %.2f %% and %.1f x the bare window; a prompt with a tune playing beside the bare window\n"
        "playing sound):\n",
        idleSeconds_, bare_.SilentPercent, bare_.SilentRuns, bare_.PlayingPercent, bare_.PlayingRuns,
        IdleLimitPercent, IdleLimitRatio);
    for (const IdleFigure& figure : idle_) {
      const double bare = figure.TunePlaying ? bare_.PlayingPercent : bare_.SilentPercent;
      // Beside a bare window that never woke, only a game that never woke either is within.
      const bool withinRatio = figure.Percent <= IdleLimitRatio * bare;
      char ratio[32];
      if (bare > 0) {
        std::snprintf(ratio, sizeof ratio, "%5.2f x", figure.Percent / bare);
      } else {
        std::snprintf(ratio, sizeof ratio, "%7s", figure.Percent > 0 ? "inf x" : "0 x");
      }
      std::printf("  %-48s %6.3f %% of one core, %4ld times  %s the bare window %s  %s\n",
                  figure.What.c_str(), figure.Percent, figure.Runs, ratio,
                  figure.TunePlaying ? "playing" : "silent ",
                  figure.Percent <= IdleLimitPercent && withinRatio ? "within" : "OVER");
    }
  }

 private:
  void WaitIdle() {
    const double limit = MonotonicNow() + 20;
    while (!timing_.Idle.load() && MonotonicNow() < limit)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // A moment more, so a tune or a redraw after the key has settled.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    while (!timing_.Idle.load() && MonotonicNow() < limit)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void CountReveal(int expected) {
    WaitIdle();
    ++revealsAsked_;
    if (timing_.RevealMode.load() == expected) ++revealsAsAsked_;
  }
  void Type(const Press& press) {
    WaitIdle();
    timing_.KeySent.store(0);
    keys_.Send(press);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  void Measure(std::vector<double>& into, const Press& press) {
    WaitIdle();
    timing_.KeyArrived.store(0);
    timing_.FrameShown.store(0);
    keys_.Send(press);
    const double limit = MonotonicNow() + 5;
    while (timing_.FrameShown.load() == 0 && MonotonicNow() < limit) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (timing_.FrameShown.load() > 0)
      into.push_back((timing_.FrameShown.load() - timing_.KeySent.load()) * 1000);
    timing_.KeySent.store(0);
  }
  void MeasureIdle(const std::string& what, double seconds = 0, bool tunePlaying = false) {
    WaitIdle();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    MeasureCpu(what, seconds > 0 ? seconds : idleSeconds_, tunePlaying);
  }
  // The CPU of the game's threads over the next seconds, whatever the game is doing; this thread only
  // sleeps meanwhile, and is left out.
  void MeasureCpu(const std::string& what, double seconds, bool tunePlaying = false) {
    const CpuUse before = ThreadsCpu("self", ownThread_);
    const double wallBefore = MonotonicNow();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const CpuUse after = ThreadsCpu("self", ownThread_);
    const double wall = MonotonicNow() - wallBefore;
    char label[128];
    if (std::abs(seconds - idleSeconds_) > 0.05) {
      std::snprintf(label, sizeof label, "%s (%.1f s)", what.c_str(), seconds);
    } else {
      std::snprintf(label, sizeof label, "%s", what.c_str());
    }
    idle_.push_back(
        {label, 100 * (after.Seconds - before.Seconds) / wall, after.Runs - before.Runs, tunePlaying});
  }

  // Seconds until the queued tunes have ended, as the game last saw them when it waited.
  double TuneLeft() const { return timing_.TuneEndsAt.load() - MonotonicNow(); }
  void SleepThroughTunes() {
    WaitIdle();
    const double left = TuneLeft();
    if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left + 0.1));
  }
  // A turn at the start of a game, the cursor in the top-left corner: Up is refused, and every refusal
  // queues its short tune behind the others.
  void QueueRefusals() {
    for (int i = 0; i < 100 && TuneLeft() < idleSeconds_ + 1; ++i) Type({"Up"});
  }

  // Plays the game on the current layer until the last life is lost: steps onto a death cell that lies
  // open next to the cursor, or else onto an open safe one, or else wanders over visited cells. The
  // last key is sent without waiting for the game to be ready again.
  void LoseGame() {
    // The cursor keys by their step in the 3 x 3 block around the cursor, row by row.
    static const char* const Steps[9] = {"Home",  "Up",  "Prior", "Left", nullptr,
                                         "Right", "End", "Down",  "Next"};
    for (int key = 0; key < 600; ++key) {
      WaitIdle();
      int death = -1, open = -1, visited[9], visitedCount = 0;
      for (int i = 0; i < 9; ++i) {
        if (i == 4) continue;
        const int code = timing_.AroundCode[i].load(), state = timing_.AroundState[i].load();
        if (state == Open && code == DeathCode && death < 0) death = i;
        if (state == Open && code >= 0 && code < DeathCode && open < 0) open = i;
        if (state == Visited && code >= 0 && code < DeathCode) visited[visitedCount++] = i;
      }
      const int lives = timing_.Lives.load();
      if (death >= 0 || open >= 0) {
        Type({Steps[death >= 0 ? death : open]});
        WaitIdle();
        if (death >= 0 && lives <= 1) {
          SendAndWaitArrival({"Return"});
          return;
        }
        Type({"Return"});
      } else if (visitedCount > 0) {
        Type({Steps[visited[wander_() % static_cast<unsigned>(visitedCount)]]});
      } else {
        return;  // walled in: nothing to step onto
      }
    }
  }
  // Sends a key and returns once the game has it: until then the game may still look idle.
  void SendAndWaitArrival(const Press& press) {
    WaitIdle();
    timing_.KeyArrived.store(0);
    keys_.Send(press);
    const double limit = MonotonicNow() + 5;
    while (timing_.KeyArrived.load() == 0 && MonotonicNow() < limit)
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    timing_.KeySent.store(0);
  }
  // After a key: true when the game next waits for a key, false when it sleeps through a tune first.
  bool WaitsForKeyBeforeTune() {
    const double limit = MonotonicNow() + 20;
    while (MonotonicNow() < limit) {
      if (timing_.TuneWaitEndsAt.load() > 0) return false;
      if (timing_.Idle.load()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  // After the last life is lost: the name entry comes first when the game scored.
  bool AtNameEntry() { return WaitsForKeyBeforeTune(); }
  void TypeName() {
    for (const char* key : {"b", "e", "n", "c", "h"}) Type({key, true});
    SendAndWaitArrival({"Return"});
  }
  // The "Play again?" prompt of a lost game takes no key until the game's tune has ended.
  void MeasureTuneWait() {
    if (!WaitsForKeyBeforeTune()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      const double left = timing_.TuneWaitEndsAt.load() - MonotonicNow() - 0.3;
      if (left > 1) MeasureCpu("lost game: waiting for its tune to end", std::min(idleSeconds_, left), true);
    }
    MeasureIdle("after a lost game (Play again?)");
  }

  TimingBackend& timing_;
  Keyboard keys_;
  double idleSeconds_;
  BareIdle bare_;
  long ownThread_ = 0;
  std::minstd_rand wander_{12345};
  bool nameEntryMeasured_ = false;
  std::vector<double> moves_, layerChanges_, reveals_;
  struct IdleFigure {
    std::string What;
    double Percent;
    long Runs;
    bool TunePlaying;
  };
  std::vector<IdleFigure> idle_;
  int revealsAsked_ = 0, revealsAsAsked_ = 0, layers_ = 0;
  std::string residentWhilePlaying_, residentAtEnd_, peakResident_, threads_;
};

// A score file with one game in it, so the score screen opens.
void WriteScoreFixture() {
  ResetProgramState();
  ScoreTable.Entries[0] = ScoreEntry{"BENCH", 3, 120, "01-01-2000"};
  ScoreTable.EntryCount = 1;
  GameState.ScoreFileName = "KORVEL.SCO";
  SaveScores();
  ResetProgramState();
}

int RunSession(double idleSeconds, const BareIdle& bare) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("korvel-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  WriteScoreFixture();
  SdlBackend backend{SdlOptions{}};
  TimingBackend timing(backend);
  SetBackend(&timing);
  Player player(timing, idleSeconds, bare);
  std::thread driver([&] { player.Run(); });
  try {
    RunProgram();
  } catch (const ProgramEnded&) {
  }
  driver.join();
  SetBackend(nullptr);
  player.Report();
  std::error_code error;
  std::filesystem::remove_all(folder, error);
  return 0;
}

// Child runs: started by exec, they print how long after the parent's clock reading (before the
// fork) their first frame was shown, their resident memory then and the window's size. `scale` is the
// game's --scale (0: the window it opens by default).
[[noreturn]] void FirstFrameChild(double startedAt, int scale) {
  const double enteredAt = MonotonicNow();
  // The game holds its folder's lock file: a folder of its own, not the one the bench was started in.
  std::error_code failure;
  std::filesystem::current_path(std::filesystem::temp_directory_path(), failure);
  // A new process is in the state the game starts from, as korvel's own is.
  SdlOptions options;
  options.Scale = scale;
  SdlBackend backend{options};
  const double backendAt = MonotonicNow();
  TimingBackend timing(backend);
  SetBackend(&timing);
  // Told on the game's own thread: a second thread in the process, even an idle one, slows SDL's start
  // on X11 by milliseconds, and the bare window has none.
  timing.OnFirstFrame = [&] {
    // First frame, resident memory, then when main ran, the backend stood and the window was asked for
    // and open, all in ms from the start; then the window's width and height.
    int width = 0, height = 0;
    SDL_GetWindowSize(backend.Window(), &width, &height);
    std::printf("%.3f %ld %.3f %.3f %.3f %.3f %d %d\n", (timing.FirstFrame.load() - startedAt) * 1000,
                std::atol(StatusField("VmRSS").c_str()), (enteredAt - startedAt) * 1000,
                (backendAt - startedAt) * 1000, (timing.OpenStarted.load() - startedAt) * 1000,
                (timing.OpenEnded.load() - startedAt) * 1000, width, height);
    std::fflush(stdout);
    _exit(0);
  };
  try {
    RunProgram();
  } catch (const ProgramEnded&) {
  }
  _exit(1);
}

// Runs this program again as a child in the given mode and reads its line.
std::string RunChild(const char* self, const char* mode, int scale) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "";
  char started[64];
  char scaleText[16];
  std::snprintf(scaleText, sizeof scaleText, "%d", scale);
  std::snprintf(started, sizeof started, "%.9f", MonotonicNow());
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    execl(self, self, mode, started, scaleText, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeEnds[1]);
  std::string line;
  char buffer[256];
  ssize_t got = 0;
  while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
    line.append(buffer, static_cast<std::size_t>(got));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return line;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// A program started with fork and exec in a folder of its own, its output on a pipe or nowhere.
struct Child {
  pid_t Pid = -1;
  int Output = -1;
};

Child StartChild(const std::string& program, bool readOutput, std::vector<std::string> arguments = {}) {
  int pipeEnds[2] = {-1, -1};
  if (readOutput && pipe(pipeEnds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    const int output = readOutput ? pipeEnds[1] : open("/dev/null", O_WRONLY);
    dup2(output, STDOUT_FILENO);
    dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
    if (readOutput) close(pipeEnds[0]);
    const std::string folder = "/tmp/korvel-bench-child-" + std::to_string(getpid());
    mkdir(folder.c_str(), 0700);
    if (chdir(folder.c_str()) != 0) _exit(126);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  if (readOutput) close(pipeEnds[1]);
  return {pid, readOutput ? pipeEnds[0] : -1};
}

std::string ReadLine(int from) {
  std::string line;
  char character = 0;
  while (read(from, &character, 1) == 1 && character != '\n') line += character;
  return line;
}

// Milliseconds from asking the window to close to the process reaped; -1 when it was still there after
// 5 s (it is killed then).
double CloseAndWait(const Child& child, unsigned long window) {
  const double askedAt = MonotonicNow();
  AskXWindowToClose(window);
  int status = 0;
  while (waitpid(child.Pid, &status, WNOHANG) == 0) {
    if (MonotonicNow() - askedAt > 5) {
      kill(child.Pid, SIGKILL);
      waitpid(child.Pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  const double gone = (MonotonicNow() - askedAt) * 1000;
  if (child.Output >= 0) close(child.Output);
  std::error_code error;
  std::filesystem::remove_all("/tmp/korvel-bench-child-" + std::to_string(child.Pid), error);
  return gone;
}

// The bare window: started, its first frame awaited, left alone for `idleSeconds` (0: half a second,
// as a player looks before closing), then closed.
struct BareRun {
  double FirstFrameMs = -1, CloseMs = -1, IdlePercent = -1;
  long IdleRuns = 0;
  double MainMs = -1, InitMs = -1, OpenMs = -1;  // when main ran, SDL stood, the window was open
  long ResidentKb = 0;
};

BareRun RunBareWindow(const std::string& program, double idleSeconds, int width = 640, int height = 480,
                      bool playing = false) {
  BareRun run;
  const double startedAt = MonotonicNow();
  std::vector<std::string> arguments{"--size", std::to_string(width), std::to_string(height)};
  if (playing) arguments.emplace_back("--audio");
  const Child child = StartChild(program, true, arguments);
  if (child.Pid < 0) return run;
  double frameAt = 0, mainAt = 0, initAt = 0, openAt = 0;
  unsigned long window = 0;
  if (std::sscanf(ReadLine(child.Output).c_str(), "frame %lf %lu main %lf init %lf open %lf", &frameAt,
                  &window, &mainAt, &initAt, &openAt) == 5) {
    run.FirstFrameMs = (frameAt - startedAt) * 1000;
    run.MainMs = (mainAt - startedAt) * 1000;
    run.InitMs = (initAt - startedAt) * 1000;
    run.OpenMs = (openAt - startedAt) * 1000;
  }
  run.ResidentKb = std::atol(StatusField("VmRSS", std::to_string(child.Pid)).c_str());
  if (idleSeconds > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const CpuUse before = ThreadsCpu(std::to_string(child.Pid));
    const double wallBefore = MonotonicNow();
    std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
    const CpuUse after = ThreadsCpu(std::to_string(child.Pid));
    run.IdlePercent = 100 * (after.Seconds - before.Seconds) / (MonotonicNow() - wallBefore);
    run.IdleRuns = after.Runs - before.Runs;
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  run.CloseMs = CloseAndWait(child, window);
  return run;
}

// The desktop game itself, closed at its title screen a second after its window appeared.
double CloseGameAtTitle(const std::string& program) {
  const Child child = StartChild(program, false);
  if (child.Pid < 0) return -1;
  unsigned long window = 0;
  for (int i = 0; i < 2000 && window == 0; ++i) {
    window = XWindowOfProcess(child.Pid);
    if (window == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::this_thread::sleep_for(std::chrono::seconds(1));
  return CloseAndWait(child, window);
}

std::vector<double> Samples(const std::vector<double>& values) {
  std::vector<double> kept;
  for (const double value : values)
    if (value >= 0) kept.push_back(value);
  return kept;
}

// The first frames of one window size: the game's and the bare window's runs.
struct StartSeries {
  int Width = 0, Height = 0;
  std::vector<double> Frames, Resident, Phases[4];  // the game's: main, backend, window asked, open
  std::vector<double> BareFrames, BareResident, BarePhases[3];  // main, SDL video up, window open
  std::vector<double> BareCloses;
};

// The game started at `scale` (0: its default window), then the bare window at the size the game's
// window had.
void RunStartPair(const char* self, const std::string& bare, int scale, StartSeries& series) {
  // The display server is given time to forget the run before, as between two starts by a player.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const std::string line = RunChild(self, "--first-frame", scale);
  double value[6] = {};
  int width = 0, height = 0;
  if (std::sscanf(line.c_str(), "%lf %lf %lf %lf %lf %lf %d %d", &value[0], &value[1], &value[2], &value[3],
                  &value[4], &value[5], &width, &height) == 8) {
    series.Frames.push_back(value[0]);
    series.Resident.push_back(value[1]);
    for (int f = 0; f < 4; ++f) series.Phases[f].push_back(value[f + 2]);
    if (series.Width == 0) {
      series.Width = width;
      series.Height = height;
    }
  }
  if (series.Width == 0) return;
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const BareRun run = RunBareWindow(bare, 0, series.Width, series.Height);
  series.BareFrames.push_back(run.FirstFrameMs);
  series.BarePhases[0].push_back(run.MainMs);
  series.BarePhases[1].push_back(run.InitMs);
  series.BarePhases[2].push_back(run.OpenMs);
  series.BareCloses.push_back(run.CloseMs);
  series.BareResident.push_back(static_cast<double>(run.ResidentKb));
}

void PrintStartSeries(const char* what, const StartSeries& series) {
  std::printf(" %s, %d x %d:\n", what, series.Width, series.Height);
  PrintSpread("KORVEL: title screen shown", series.Frames, "ms");
  std::printf("  %-44s resident then %.0f kB\n", "", Median(series.Resident));
  std::printf(
      "  %-44s median: main at %.1f, backend with audio at %.1f, window asked at %.1f, open at %.1f\n", "",
      Median(series.Phases[0]), Median(series.Phases[1]), Median(series.Phases[2]), Median(series.Phases[3]));
  PrintSpread("bare SDL2 window of that size", Samples(series.BareFrames), "ms");
  std::printf("  %-44s resident then %.0f kB\n", "", Median(series.BareResident));
  std::printf("  %-44s median: main at %.1f, SDL video up at %.1f, window and renderer open at %.1f\n", "",
              Median(Samples(series.BarePhases[0])), Median(Samples(series.BarePhases[1])),
              Median(Samples(series.BarePhases[2])));
  const double ratio = Median(series.Frames) / Median(Samples(series.BareFrames));
  std::printf("  %-44s %.2f x the bare window (limit %.1f x): %s\n", "KORVEL against the bare window", ratio,
              FirstFrameLimitRatio, ratio <= FirstFrameLimitRatio ? "within" : "OVER");
}

// Start and close, the game's runs and the bare window's taking turns; returns the bare window's idle
// CPU, silent and playing sound, each measured once over `idleSeconds`. The bare window opens at the
// size of the game's window: the pixels of the first frame cost by the window's area in any SDL
// program. The game at --scale 1 beside the 640 x 480 bare window shows the same for the smallest
// usual window.
BareIdle MeasureStartAndClose(const char* self, int runs, double idleSeconds) {
  const std::filesystem::path folder = std::filesystem::path(self).parent_path();
  const std::string bare = folder / "korvel-bare-window", game = folder / "korvel";
  StartSeries own, small;
  std::vector<double> gameCloses;
  for (int i = 0; i < runs; ++i) {
    RunStartPair(self, bare, 0, own);
    RunStartPair(self, bare, 1, small);
    gameCloses.push_back(CloseGameAtTitle(game));
  }
  const int width = own.Width > 0 ? own.Width : 640, height = own.Height > 0 ? own.Height : 480;
  const BareRun silent = RunBareWindow(bare, idleSeconds, width, height);
  const BareRun playing = RunBareWindow(bare, idleSeconds, width, height, true);

  std::printf("start to first frame shown (ms from before fork and exec), %d runs each:\n", runs);
  PrintStartSeries("the window the game opens by default", own);
  PrintStartSeries("the game at --scale 1", small);

  std::printf(
      "window close to the process gone (ms from the close request to the process reaped), %d runs each:\n",
      runs);
  PrintSpread("KORVEL at the title screen", Samples(gameCloses), "ms");
  PrintSpread("bare SDL2 window (the game's size)", Samples(own.BareCloses), "ms");
  const double gameClose = Median(Samples(gameCloses));
  std::printf("  %-44s %.2f x the bare window (limit %.0f ms): %s\n", "KORVEL against the bare window",
              gameClose / Median(Samples(own.BareCloses)), CloseLimitMs,
              gameClose <= CloseLimitMs ? "within" : "OVER");
  return {silent.IdlePercent, playing.IdlePercent, silent.IdleRuns, playing.IdleRuns};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--first-frame") == 0)
    FirstFrameChild(std::atof(argv[2]), std::atoi(argv[3]));
  int runs = 10;
  double idleSeconds = 10;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--idle-seconds") == 0) idleSeconds = std::max(0.5, std::atof(argv[i + 1]));
  }
  if (std::getenv("DISPLAY") == nullptr) {
    std::fprintf(stderr, "needs a display: run bench/desktop_responsiveness.sh\n");
    return 2;
  }
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return 2;
  self[length] = '\0';
  const BareIdle bare = MeasureStartAndClose(self, runs, idleSeconds);
  return RunSession(idleSeconds, bare);
}
