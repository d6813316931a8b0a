// The program's icon for the window itself: the same picture the desktop entry's icons show, drawn at
// build time by korvel-icon.
#pragma once
#include <cstdint>

inline constexpr int WindowIconSize = 64;
// Rows from the top, three bytes (red, green, blue) a pixel.
extern const std::uint8_t WindowIconRgb[WindowIconSize * WindowIconSize * 3];
