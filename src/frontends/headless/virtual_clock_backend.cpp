// The virtual clock: nothing is shown or heard, and only waits move time on.
#include "frontends/headless/virtual_clock_backend.h"

namespace {

// Answers the clock calls from the number Now, which CollectInput and SleepUntil move forward, so
// a run does not depend on the real time.
constexpr double CollectSeconds = 0.001;

}  // namespace

bool VirtualClockBackend::OpenGraphics() { return GraphicsAvailable; }

void VirtualClockBackend::CloseGraphics() {}

void VirtualClockBackend::Present() {}

void VirtualClockBackend::CollectInput(bool waiting, double maxSeconds) {
  // Time moves even without waiting, so a loop that polls until some moment gets there.
  Now += CollectSeconds;
  if (waiting) KeyWanted(maxSeconds);
}

void VirtualClockBackend::SleepUntil(double monotonicSeconds) {
  // A moment already past leaves Now alone.
  if (monotonicSeconds > Now) Now = monotonicSeconds;
}

double VirtualClockBackend::MonotonicSeconds() { return Now; }

double VirtualClockBackend::SecondsSinceMidnight() { return TimeOfDay + Now; }

std::string VirtualClockBackend::TodayDate() { return Date; }

void VirtualClockBackend::TuneQueued(bool, std::string_view, const std::vector<ScheduledNote>&) {}
