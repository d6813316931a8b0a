// Settings from outside the program: the environment's value as it stands, or none.
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

TEST(OutsideSetting, GivesTheValueAsItStandsOrNone) {
  constexpr const char* Name = "KORVEL_TEST_SETTING";
  setenv(Name, " a, b ", 1);
  EXPECT_EQ(OutsideSetting(Name), std::optional<std::string>(" a, b "));
  setenv(Name, "", 1);
  EXPECT_EQ(OutsideSetting(Name), std::optional<std::string>(""));
  unsetenv(Name);
  EXPECT_EQ(OutsideSetting(Name), std::nullopt);
}

}  // namespace
