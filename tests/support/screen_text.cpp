// Matching screen cells against the font, so tests can read what a player would read.
#include "support/screen_text.h"

#include <cstdint>
#include <cstring>

#include "platform/font.h"
#include "platform/printing.h"
#include "platform/screen.h"

namespace {

// Rows and columns count from 1, so callers subtract 1 before indexing pixels or text cells, and
// must ask here first.
bool OnGrid(int row, int column) {
  return row >= 1 && row <= TextRows && column >= 1 && column <= TextColumns;
}

// The lit pixels of a cell as glyph rows; the lit colour in colour, -1 when they differ.
void CellBits(int row, int column, std::uint8_t bits[CharHeight], int& color) {
  color = 0;
  for (int y = 0; y < CharHeight; ++y) {
    bits[y] = 0;
    for (int x = 0; x < CharWidth; ++x) {
      const int pixel = Screen.Pages[0][(row - 1) * CharHeight + y][(column - 1) * CharWidth + x];
      if (pixel == 0) continue;
      // The leftmost pixel is the high bit, as the comparison with the font needs: x = 0 sets
      // 0x80, x = 7 sets 0x01.
      bits[y] |= static_cast<std::uint8_t>(0x80 >> x);
      if (color == 0) {
        color = pixel;
      } else if (color != pixel) {
        // Once -1, the colour stays so: it is neither 0 nor equal to a later lit pixel.
        color = -1;
      }
    }
  }
}

// The first match wins, so the order of the ranges decides which code is returned when several
// glyphs have the same bits.
char MatchGlyph(const std::uint8_t bits[CharHeight]) {
  // Printable ASCII first, then the upper half, then the graphics of the control codes.
  for (const auto& [first, last] :
       {std::pair{32, 126}, std::pair{128, 255}, std::pair{0, 31}, std::pair{127, 127}}) {
    for (int code = first; code <= last; ++code) {
      if (std::memcmp(Font8x14[code], bits, CharHeight) == 0) return static_cast<char>(code);
    }
  }
  return '?';
}

}  // namespace

std::string ScreenTextAt(int row, int column, int length) {
  std::string text;
  // The text is cut at the right edge: from column 75 a length of 10 gives 6 characters.
  for (int i = 0; i < length && column + i <= TextColumns; ++i) {
    if (!OnGrid(row, column + i)) {
      text += '?';
      continue;
    }
    std::uint8_t bits[CharHeight];
    int color;
    CellBits(row, column + i, bits, color);
    // Mixed colours are ruled out before the match, since the bits alone could still form a glyph.
    text += color < 0 ? '?' : MatchGlyph(bits);
  }
  return text;
}

int TextColorAt(int row, int column) {
  if (!OnGrid(row, column)) return -1;
  std::uint8_t bits[CharHeight];
  int color;
  CellBits(row, column, bits, color);
  return color;
}

std::string TextModeTextAt(int row, int column, int length) {
  std::string text;
  for (int i = 0; i < length && column + i <= TextColumns; ++i) {
    // The stored character is taken as it is, without the font; the grid test keeps the index
    // within the array.
    text += OnGrid(row, column + i) ? static_cast<char>(Screen.Text[row - 1][column + i - 1].Character) : '?';
  }
  return text;
}

int TextModeColorAt(int row, int column) {
  return OnGrid(row, column) ? Screen.Text[row - 1][column - 1].Foreground : -1;
}

int TextModeBackgroundAt(int row, int column) {
  return OnGrid(row, column) ? Screen.Text[row - 1][column - 1].Background : -1;
}

std::string PanelRow(int row) { return ScreenTextAt(row, 60, 21); }

std::string Padded(std::string text, std::size_t width) {
  // A longer text is cut to the width as well.
  text.resize(width, ' ');
  return text;
}

void ScribbleRows(int from, int to) {
  // Both ends are included; from greater than to draws nothing.
  for (int row = from; row <= to; ++row) {
    LocateCursor(static_cast<std::int16_t>(row), 60);
    PrintText("#####################", false);
  }
}
