// The desktop's clocks, from the C++ library's steady and system clocks.
#include "frontends/sdl/desktop_clock.h"

#include <ctime>

#include "platform/clock.h"

namespace {

// Splits the system clock's present moment into local calendar fields for the time of day and the
// date; the monotonic time uses the steady clock instead, which changes of the system time do not
// move.
std::tm LocalNow(double* fraction) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  if (fraction != nullptr) {
    const auto whole = std::chrono::system_clock::from_time_t(seconds);
    *fraction = std::chrono::duration<double>(now - whole).count();
    // If to_time_t rounds up, the difference is negative and counts as 0.
    if (*fraction < 0 || *fraction >= 1) *fraction = 0;
  }
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

}  // namespace

double DesktopClock::MonotonicSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

double DesktopClock::SecondsSinceMidnight() const {
  double fraction = 0;
  const std::tm local = LocalNow(&fraction);
  // 13:30:15.5 gives 46800 + 1800 + 15 + 0.5 = 48615.5.
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

std::string DesktopClock::TodayDate() const {
  const std::tm local = LocalNow(nullptr);
  return FormatDate(local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
}
