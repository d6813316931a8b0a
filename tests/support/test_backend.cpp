// The unit tests' backend: virtual time, scripted keys, a record of the core's calls.
#include "support/test_backend.h"

#include <algorithm>

#include "game/program_reset.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

// Feeds scripted keys to the program and counts its calls on top of VirtualClockBackend. Script
// and ScriptKey fill ScriptedKeys, and each KeyWanted moves one key from its front to the
// program's key queue. TestPlatform installs the backend before it resets the program and takes it
// out again at the end.
void TestBackend::Script(std::string_view text) {
  for (const char character : text) ScriptedKeys.emplace_back(1, character);
}

void TestBackend::ScriptKey(const KeyString& key) { ScriptedKeys.push_back(key); }

bool TestBackend::OpenGraphics() {
  ++OpenGraphicsCalls;
  return VirtualClockBackend::OpenGraphics();
}

void TestBackend::CloseGraphics() { ++CloseGraphicsCalls; }

void TestBackend::Present() { ++PresentCalls; }

void TestBackend::CollectInput(bool waiting, double maxSeconds) {
  ++(waiting ? WaitingCollects : GlanceCollects);
  VirtualClockBackend::CollectInput(waiting, maxSeconds);
}

void TestBackend::KeyWanted(double maxSeconds) {
  if (ScriptedKeys.empty()) {
    if (ThrowWhenOutOfKeys) throw OutOfKeys();
    // CollectInput adds 1 ms itself, so that much is left out here; the floor of 0 keeps the clock
    // from running backwards.
    Now += std::max(0.0, maxSeconds - 0.001);
    return;
  }
  QueueKey(ScriptedKeys.front());
  ScriptedKeys.pop_front();
}

void TestBackend::TuneQueued(bool foreground, std::string_view text,
                             const std::vector<ScheduledNote>& notes) {
  Tunes.push_back({foreground, std::string(text), notes, Now});
}

TestPlatform::TestPlatform(ScreenMode mode) {
  SetBackend(&backend);
  ResetProgramState();
  if (mode == GraphicsMode) SetScreenMode(GraphicsMode);
  // Counts from zero again, so a test does not see the opening done by the mode switch above.
  backend.OpenGraphicsCalls = 0;
}

TestPlatform::~TestPlatform() {
  ClearKeyQueue();
  SetBackend(nullptr);
}
