// What the display shows, as one picture of colour numbers: the backends that paint a window or a
// canvas and the screenshots all start from it.
#pragma once
#include <cstdint>

#include "platform/screen.h"

// The shown screen as colour numbers, colour 0 already as it is shown: page 0 in the graphics mode
// (colour 0 black or blue as the text background chose), the text screen drawn with the 8 x 14 font
// in the text mode.
void ShownPicture(std::uint8_t (&picture)[ScreenHeight][ScreenWidth]);
