// The pace of a replay in the window: the record's own timeline, which a pause stops and Right
// speeds up, set against the real clock.
#pragma once

// Where a replay stands on the record's timeline.
struct ReplayPace {
  double RecordMs = 0;     // the record's time reached, ms since the game began
  double RealSeconds = 0;  // the real clock when RecordMs was reached
  double Speed = 1;        // record milliseconds per real millisecond
  bool Paused = false;
};

// The fastest Right makes a replay: each press doubles the speed up to it.
inline constexpr double FastestReplaySpeed = 16;

// Starts the timeline at 0 at the real time now.
void StartPace(ReplayPace& pace, double nowSeconds);
// Moves the timeline on to the real time now (a paused one stays where it is).
void AdvancePace(ReplayPace& pace, double nowSeconds);
// Space: a running replay stops, a stopped one goes on.
void TogglePause(ReplayPace& pace, double nowSeconds);
// Right: twice as fast, up to FastestReplaySpeed; a paused replay goes on at its speed instead.
void PlayFaster(ReplayPace& pace, double nowSeconds);
// Real seconds from now until the timeline reaches dueMs: 0 when it has, a negative value while
// paused (nothing comes until the pause ends).
double SecondsUntil(const ReplayPace& pace, double dueMs, double nowSeconds);
