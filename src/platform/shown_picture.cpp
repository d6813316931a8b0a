// The shown picture: page 0 with colour 0 as shown, or the text screen drawn cell by cell.
#include "platform/shown_picture.h"

#include "platform/font.h"

void ShownPicture(std::uint8_t (&picture)[ScreenHeight][ScreenWidth]) {
  if (Screen.Mode == GraphicsMode) {
    const std::uint8_t colorZero = Screen.ColorZeroShownAs & 15;
    for (int y = 0; y < ScreenHeight; ++y) {
      for (int x = 0; x < ScreenWidth; ++x) {
        const std::uint8_t color = Screen.Pages[0][y][x] & 15;
        picture[y][x] = color == 0 ? colorZero : color;
      }
    }
    return;
  }
  for (int row = 0; row < TextRows; ++row) {
    for (int column = 0; column < TextColumns; ++column) {
      const TextCell& cell = Screen.Text[row][column];
      for (int line = 0; line < CharHeight; ++line) {
        const std::uint8_t bits = Font8x14[cell.Character][line];
        std::uint8_t* pixel = &picture[row * CharHeight + line][column * CharWidth];
        for (int bit = 0; bit < CharWidth; ++bit) {
          pixel[bit] = (bits & (0x80 >> bit)) != 0 ? cell.Foreground & 15 : cell.Background & 15;
        }
      }
    }
  }
}
