// The clock passes the backend's time on; dates keep their leading zeros.
#include "platform/clock.h"

#include <gtest/gtest.h>

#include "support/test_backend.h"

namespace {

TEST(Clock, DatesKeepTheirLeadingZeros) {
  EXPECT_EQ(FormatDate(3, 9, 2024), "03-09-2024");
  EXPECT_EQ(FormatDate(12, 31, 1999), "12-31-1999");
  EXPECT_EQ(FormatDate(1, 1, 987), "01-01-0987");
}

TEST(Clock, TimeAndDateComeFromTheBackend) {
  TestPlatform platform;
  platform.backend.TimeOfDay = 3600.25;
  platform.backend.Date = "03-09-2024";
  EXPECT_DOUBLE_EQ(SecondsSinceMidnight(), 3600.25);
  EXPECT_EQ(TodayDate(), "03-09-2024");
}

}  // namespace
