// A backend on a virtual clock, without a display or a sound card: time passes only while the program
// waits. The test, fuzz and random-play backends build on it; each says where the keys come from.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/scheduled_note.h"

class VirtualClockBackend : public Backend {
 public:
  // The machine it pretends to be.
  bool GraphicsAvailable = true;    // false: the switch to the graphics mode fails
  double TimeOfDay = 43200.0;       // seconds since midnight when the run starts
  std::string Date = "01-01-2000";  // today, MM-DD-YYYY, all run long

  // Virtual seconds since the start: each collection of input takes 1 ms, a sleep jumps ahead.
  double Now = 0.0;

  bool OpenGraphics() override;
  void CloseGraphics() override;
  void Present() override;
  void CollectInput(bool waiting, double maxSeconds) override;
  void SleepUntil(double monotonicSeconds) override;
  double MonotonicSeconds() override;
  double SecondsSinceMidnight() override;
  std::string TodayDate() override;
  void TuneQueued(bool foreground, std::string_view text, const std::vector<ScheduledNote>& notes) override;

 protected:
  // The program waits for a key and none is queued: queue one, or let the wait's time pass.
  virtual void KeyWanted(double maxSeconds) = 0;
};
