// The time of day and the date, as the backend's clock gives them.
#include "platform/clock.h"

#include <cstdio>

#include "platform/backend.h"

double SecondsSinceMidnight() { return CurrentBackend().SecondsSinceMidnight(); }

std::string TodayDate() { return CurrentBackend().TodayDate(); }

std::string FormatDate(int month, int day, int year) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", month, day, year);
  return text;
}
