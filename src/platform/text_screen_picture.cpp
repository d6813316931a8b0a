// The text screen painted with the same font the graphics mode prints with.
#include "platform/text_screen_picture.h"

#include "platform/font.h"

// Turns the character cells of Screen.Text into blocks of font pixels, writing the foreground or
// background colour for each pixel, so nothing previously in a painted block remains.
void PaintTextScreen(std::uint8_t (&page)[ScreenHeight][ScreenWidth]) {
  for (int row = 0; row < TextRows; ++row) {
    for (int column = 0; column < TextColumns; ++column) {
      const TextCell& cell = Screen.Text[row][column];
      for (int line = 0; line < CharHeight; ++line) {
        const std::uint8_t bits = Font8x14[cell.Character][line];
        std::uint8_t* pixels = &page[row * CharHeight + line][column * CharWidth];
        for (int bit = 0; bit < CharWidth; ++bit) {
          // Bit 0x80 is the leftmost pixel, as in PaintCell.
          pixels[bit] = (bits & (0x80 >> bit)) != 0 ? cell.Foreground : cell.Background;
        }
      }
    }
  }
}
