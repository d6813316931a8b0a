// The 80 x 25 text screen as a picture: what a monitor shows in the text mode.
#pragma once
#include <cstdint>

#include "platform/screen.h"

// Paints the text screen into a 640 x 350 page of colour numbers, each cell in the 8 x 14 font with its
// foreground and background colours.
void PaintTextScreen(std::uint8_t (&page)[ScreenHeight][ScreenWidth]);
