// The desktop's clocks: a monotonic one for the speaker, the local time of day and date for the game.
#pragma once
#include <chrono>
#include <string>

class DesktopClock {
 public:
  // Seconds since the clock was made.
  double MonotonicSeconds() const;
  // The local time of day in seconds since midnight, with its fraction.
  double SecondsSinceMidnight() const;
  // Today's local date as MM-DD-YYYY.
  std::string TodayDate() const;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};
