// Settings from outside: on Linux, environment variables.
#include "platform/settings.h"

#include <cstdlib>

std::optional<std::string> OutsideSetting(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}
