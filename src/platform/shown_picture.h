// What the display shows, as one picture of colour numbers: the backends that paint a window or a
// canvas and the screenshots all start from it.
#pragma once
#include <cstdint>

#include "platform/screen.h"

using ScreenPicture = std::uint8_t[ScreenHeight][ScreenWidth];

// The shown screen without a copy: page 0 itself in the graphics mode, with the colour its colour 0
// is shown as (black or blue as the text background chose); in the text mode the text screen drawn
// into scratch with the 8 x 14 font, its colour 0 black.
struct ScreenShownNow {
  const ScreenPicture& Picture;
  std::uint8_t ColorZero;
};
ScreenShownNow ScreenShown(ScreenPicture& scratch);
// The shown screen as colour numbers, colour 0 already as it is shown.
void ShownPicture(ScreenPicture& picture);
