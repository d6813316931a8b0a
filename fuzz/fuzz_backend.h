// A backend for the fuzz targets: no display, a virtual clock, and Enter whenever a wait finds no key,
// so that every line entry ends.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/keyboard.h"

class FuzzBackend : public Backend {
 public:
  bool OpenGraphics() override { return true; }
  void CloseGraphics() override {}
  void Present() override {}
  void CollectInput(bool waiting, double) override {
    now_ += 0.001;
    if (waiting) QueueKey("\r");
  }
  void SleepUntil(double seconds) override {
    if (seconds > now_) now_ = seconds;
  }
  double MonotonicSeconds() override { return now_; }
  double SecondsSinceMidnight() override { return 43200.0 + now_; }
  std::string TodayDate() override { return "01-01-2000"; }
  void TuneQueued(bool, std::string_view, const std::vector<ScheduledNote>&) override {}

 private:
  double now_ = 0;
};
