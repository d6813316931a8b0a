// The shown picture: page 0 with colour 0 as shown, or the text screen painted cell by cell.
#include "platform/shown_picture.h"

#include "platform/font.h"

namespace {

// The text screen painted with the same font the graphics mode prints with.
void PaintTextScreen(ScreenPicture& page) {
  for (int row = 0; row < TextRows; ++row) {
    for (int column = 0; column < TextColumns; ++column) {
      const TextCell& cell = Screen.Text[row][column];
      for (int line = 0; line < CharHeight; ++line) {
        const std::uint8_t bits = Font8x14[cell.Character][line];
        std::uint8_t* pixels = &page[row * CharHeight + line][column * CharWidth];
        for (int bit = 0; bit < CharWidth; ++bit) {
          pixels[bit] = (bits & (0x80 >> bit)) != 0 ? cell.Foreground : cell.Background;
        }
      }
    }
  }
}

}  // namespace

ScreenShownNow ScreenShown(ScreenPicture& scratch) {
  if (Screen.Mode == GraphicsMode) return {Screen.Pages[0], Screen.ColorZeroShownAs};
  PaintTextScreen(scratch);
  return {scratch, 0};
}

void ShownPicture(ScreenPicture& picture) {
  const ScreenShownNow shown = ScreenShown(picture);
  if (&shown.Picture == &picture) return;  // the text screen, painted in place
  const std::uint8_t colorZero = shown.ColorZero & 15;
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      const std::uint8_t color = shown.Picture[y][x] & 15;
      picture[y][x] = color == 0 ? colorZero : color;
    }
  }
}
