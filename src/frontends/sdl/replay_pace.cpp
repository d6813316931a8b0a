// The replay's timeline: kept in record milliseconds so that a change of speed applies from the
// moment it is asked for, never to the time already played.
#include "frontends/sdl/replay_pace.h"

#include <algorithm>

void StartPace(ReplayPace& pace, double nowSeconds) { pace = ReplayPace{0, nowSeconds, 1, false}; }

void AdvancePace(ReplayPace& pace, double nowSeconds) {
  if (!pace.Paused) pace.RecordMs += std::max(0.0, nowSeconds - pace.RealSeconds) * 1000 * pace.Speed;
  pace.RealSeconds = nowSeconds;
}

void TogglePause(ReplayPace& pace, double nowSeconds) {
  AdvancePace(pace, nowSeconds);
  pace.Paused = !pace.Paused;
}

void PlayFaster(ReplayPace& pace, double nowSeconds) {
  AdvancePace(pace, nowSeconds);
  if (!pace.Paused) pace.Speed = std::min(FastestReplaySpeed, pace.Speed * 2);
  pace.Paused = false;
}

double SecondsUntil(const ReplayPace& pace, double dueMs, double nowSeconds) {
  ReplayPace now = pace;
  AdvancePace(now, nowSeconds);
  if (now.RecordMs >= dueMs) return 0;
  if (now.Paused) return -1;
  return (dueMs - now.RecordMs) / now.Speed / 1000;
}
