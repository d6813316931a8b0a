// A backend for unit tests on the virtual clock: keys the test supplies, a record of what the core
// asked for. Install it with a TestPlatform object at the start of a test:
//
//   TestPlatform platform;                 // the program reset, graphics mode, blank screen
//   platform.backend.Script("abc");        // typed one at a time while the program waits
//   platform.backend.Script(ExtendedKey(ScanF1));
//   QueueKey("x");                         // already waiting, as if typed ahead
//
// Time: MonotonicSeconds() starts at 0; every CollectInput call adds 1 ms; SleepUntil jumps to
// the time asked for. SecondsSinceMidnight() is TimeOfDay plus the monotonic time.
// A wait that finds the script used up throws OutOfKeys (unless ThrowWhenOutOfKeys is false,
// then each waiting CollectInput lets its whole maxSeconds pass), so a test never hangs.
#pragma once
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/headless/virtual_clock_backend.h"
#include "platform/keyboard.h"
#include "platform/scheduled_note.h"
#include "platform/screen.h"

// Thrown when the program waits for a key and the test has none left to give.
struct OutOfKeys : std::runtime_error {
  OutOfKeys() : std::runtime_error("the program waits for a key but the test script is used up") {}
};

class TestBackend : public VirtualClockBackend {
 public:
  // One PlayMusic call as the core reported it.
  struct QueuedTune {
    bool Foreground;
    std::string Text;
    std::vector<ScheduledNote> Notes;
    double AtSeconds;  // monotonic time of the call
  };

  // Settings a test may change, besides the machine's (GraphicsAvailable, TimeOfDay, Date).
  bool ThrowWhenOutOfKeys = true;
  bool Aloud = false;  // a screen reader listens: the game's sentences are kept for TakeSpokenText

  // What happened (and Now, the virtual time).
  int PresentCalls = 0;
  int GlanceCollects = 0;   // CollectInput(false, 0)
  int WaitingCollects = 0;  // CollectInput(true, ...)
  int OpenGraphicsCalls = 0;
  int CloseGraphicsCalls = 0;
  std::vector<QueuedTune> Tunes;
  std::deque<KeyString> ScriptedKeys;

  // Adds keys to be delivered one at a time on waiting CollectInput calls: each character of
  // text is one key.
  void Script(std::string_view text);
  // Adds one key (for extended keys: Script(ExtendedKey(ScanF1))).
  void ScriptKey(const KeyString& key);

  bool OpenGraphics() override;
  void CloseGraphics() override;
  void Present() override;
  bool TellsAloud() const override { return Aloud; }
  void CollectInput(bool waiting, double maxSeconds) override;
  void TuneQueued(bool foreground, std::string_view text, const std::vector<ScheduledNote>& notes) override;

 protected:
  void KeyWanted(double maxSeconds) override;
};

// Installs a fresh TestBackend for the lifetime of the object on the whole program reset
// (ResetProgramState), then switches to the given mode (graphics by default).
class TestPlatform {
 public:
  explicit TestPlatform(ScreenMode mode = GraphicsMode);
  ~TestPlatform();
  TestPlatform(const TestPlatform&) = delete;
  TestPlatform& operator=(const TestPlatform&) = delete;

  TestBackend backend;
};
