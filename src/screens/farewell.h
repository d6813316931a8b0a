// The farewell screen in text mode.
#pragma once
#include <string>
#include <string_view>

// The width of the farewell panel in columns.
constexpr int FarewellWidth = 60;
// A text centred in a field of the given width: the odd space goes to the right; too long is cut.
std::string CentreInField(std::string_view text, int width);
// The centred white-on-blue panel shown as the program ends.
void ShowFarewell();
