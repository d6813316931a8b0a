// How quickly the desktop game answers a player, on a real display (run it under Xvfb with
// bench/desktop_responsiveness.sh): the time from start to the first frame shown, next to a bare
// SDL window; the time from a key press sent through the X server to the frame that shows its
// effect, for a cursor move, a layer change and a whole-layer reveal; the memory in use while
// playing; the CPU used while the game waits at each kind of prompt.
//
//   desktop_responsiveness [--runs N] [--idle-seconds S]
#include <SDL.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "desktop_support/x_keys.h"
#include "game/main_loop.h"
#include "game/program_reset.h"
#include "platform/backends/sdl/sdl_backend.h"
#include "platform/end.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "scores/score_file.h"
#include "scores/score_table.h"
#include "shared/game_state.h"

namespace {

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A line of /proc/self/status, such as "VmRSS", as its value text.
std::string StatusField(const std::string& name) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(name + ":", 0) == 0) {
      const std::size_t start = line.find_first_not_of(" \t", name.size() + 1);
      return start == std::string::npos ? "" : line.substr(start);
    }
  }
  return "?";
}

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
    if (FirstFrame.load() == 0) FirstFrame.store(now);
    if (KeyArrived.load() > 0 && FrameShown.load() == 0) FrameShown.store(now);
  }
  void CollectInput(bool waiting, double maxSeconds) override {
    if (waiting && WaitingKeys() == 0) {
      // Read here, on the game's thread, for the player's thread to choose its next key by.
      Layer.store(GameState.CurrentLayer);
      DeepestLayer.store(GameState.DeepestLayer);
      RevealMode.store(GameState.RevealMode);
      Idle.store(true);
    }
    inner_.CollectInput(waiting, maxSeconds);
    if (WaitingKeys() > 0) {
      Idle.store(false);
      if (KeySent.load() > 0 && KeyArrived.load() == 0) KeyArrived.store(MonotonicNow());
    }
  }
  void SleepUntil(double seconds) override { inner_.SleepUntil(seconds); }
  double MonotonicSeconds() override { return inner_.MonotonicSeconds(); }
  double SecondsSinceMidnight() override { return inner_.SecondsSinceMidnight(); }
  std::string TodayDate() override { return inner_.TodayDate(); }
  void TuneQueued(bool foreground, std::string_view text, const std::vector<ScheduledNote>& notes) override {
    inner_.TuneQueued(foreground, text, notes);
  }
  void ShowTitle(std::string_view title) override { inner_.ShowTitle(title); }

  std::atomic<double> FirstFrame{0}, OpenStarted{0}, OpenEnded{0};
  std::atomic<bool> Idle{false};  // blocked for a key with none queued
  std::atomic<double> KeySent{0}, KeyArrived{0}, FrameShown{0};
  std::atomic<unsigned long> XWindow{0};
  std::atomic<int> Layer{0}, DeepestLayer{0}, RevealMode{0};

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
    SDL_Keycode keycode = SDL_GetKeyFromName(press.Key.c_str());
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
  Player(TimingBackend& timing, double idleSeconds)
      : timing_(timing), keys_(timing), idleSeconds_(idleSeconds) {}

  void Run() {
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
    std::printf("CPU while waiting (whole process, %.1f s each):\n", idleSeconds_);
    for (const auto& [what, percent] : idle_)
      std::printf("  %-44s %5.2f %% of one core\n", what.c_str(), percent);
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
  void MeasureIdle(const std::string& what) {
    WaitIdle();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const double cpuBefore = ProcessCpuSeconds();
    const double wallBefore = MonotonicNow();
    std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds_));
    const double cpu = ProcessCpuSeconds() - cpuBefore;
    const double wall = MonotonicNow() - wallBefore;
    idle_.emplace_back(what, 100 * cpu / wall);
  }

  TimingBackend& timing_;
  Keyboard keys_;
  double idleSeconds_;
  std::vector<double> moves_, layerChanges_, reveals_;
  std::vector<std::pair<std::string, double>> idle_;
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

int RunSession(double idleSeconds) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("korvel-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  WriteScoreFixture();
  SdlBackend backend{SdlOptions{}};
  TimingBackend timing(backend);
  SetBackend(&timing);
  Player player(timing, idleSeconds);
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
// fork) their first frame was shown, and their resident memory then.
[[noreturn]] void FirstFrameChild(double startedAt) {
  const double enteredAt = MonotonicNow();
  // The game holds its folder's lock file: a folder of its own, not the one the bench was started in.
  std::error_code failure;
  std::filesystem::current_path(std::filesystem::temp_directory_path(), failure);
  ResetProgramState();
  SdlBackend backend{SdlOptions{}};
  const double backendAt = MonotonicNow();
  TimingBackend timing(backend);
  SetBackend(&timing);
  std::thread watch([&] {
    while (timing.FirstFrame.load() == 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
    // First frame, resident memory, then when main ran, the backend stood and the window was asked for
    // and open, all in ms from the start.
    std::printf("%.3f %ld %.3f %.3f %.3f %.3f\n", (timing.FirstFrame.load() - startedAt) * 1000,
                std::atol(StatusField("VmRSS").c_str()), (enteredAt - startedAt) * 1000,
                (backendAt - startedAt) * 1000, (timing.OpenStarted.load() - startedAt) * 1000,
                (timing.OpenEnded.load() - startedAt) * 1000);
    std::fflush(stdout);
    _exit(0);
  });
  try {
    RunProgram();
  } catch (const ProgramEnded&) {
  }
  _exit(1);
}

[[noreturn]] void BareWindowChild(double startedAt) {
  // The software renderer on a plain window: no OpenGL is loaded for the window surface either.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 170, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::printf("%.3f %ld\n", (MonotonicNow() - startedAt) * 1000, std::atol(StatusField("VmRSS").c_str()));
  std::fflush(stdout);
  _exit(0);
}

// Runs this program again as a child in the given mode and reads its line.
std::string RunChild(const char* self, const char* mode) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "";
  char started[64];
  std::snprintf(started, sizeof started, "%.9f", MonotonicNow());
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    execl(self, self, mode, started, static_cast<char*>(nullptr));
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

void MeasureStart(const char* self, int runs) {
  std::printf("start to first frame shown (ms from before fork and exec), %d runs each:\n", runs);
  for (const auto& [mode, what] : {std::pair{"--first-frame", "KORVEL: title screen shown"},
                                   std::pair{"--bare-window", "bare SDL2 window, software renderer"}}) {
    std::vector<double> fields[6];
    for (int i = 0; i < runs; ++i) {
      // The display server is given time to forget the run before, as between two starts by a player.
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      const std::string line = RunChild(self, mode);
      double value[6] = {};
      const int got = std::sscanf(line.c_str(), "%lf %lf %lf %lf %lf %lf", &value[0], &value[1], &value[2],
                                  &value[3], &value[4], &value[5]);
      for (int f = 0; f < got; ++f) fields[f].push_back(value[f]);
    }
    PrintSpread(what, fields[0], "ms");
    std::printf("  %-44s resident then %.0f kB\n", "", Median(fields[1]));
    if (!fields[5].empty()) {
      std::printf(
          "  %-44s median: main at %.1f, backend with audio at %.1f, window asked at %.1f, open at %.1f\n",
          "", Median(fields[2]), Median(fields[3]), Median(fields[4]), Median(fields[5]));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--first-frame") == 0) FirstFrameChild(std::atof(argv[2]));
  if (argc == 3 && std::strcmp(argv[1], "--bare-window") == 0) BareWindowChild(std::atof(argv[2]));
  int runs = 10;
  double idleSeconds = 5;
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
  MeasureStart(self, runs);
  return RunSession(idleSeconds);
}
