// Settings from outside the program: what the environment it was started in says.
#pragma once
#include <optional>
#include <string>

// The value of a setting given from outside, or none when it is not set.
std::optional<std::string> OutsideSetting(const char* name);
