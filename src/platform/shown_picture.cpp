// The shown picture: page 0 with colour 0 as shown, or the text screen painted cell by cell.
#include "platform/shown_picture.h"

#include "platform/text_screen_picture.h"

void ShownPicture(std::uint8_t (&picture)[ScreenHeight][ScreenWidth]) {
  if (Screen.Mode != GraphicsMode) {
    PaintTextScreen(picture);
    return;
  }
  const std::uint8_t colorZero = Screen.ColorZeroShownAs & 15;
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      const std::uint8_t color = Screen.Pages[0][y][x] & 15;
      picture[y][x] = color == 0 ? colorZero : color;
    }
  }
}
