// Printing at the text cursor: whole 8 x 14 cells in graphics mode, coloured cells in text mode.
#include "platform/printing.h"

#include <cstring>
#include <string>

#include "platform/font.h"
#include "platform/screen.h"

// Rows 1 to 24 scroll; the game never lets it come to that, but a stray line end stays on screen.
static void ScrollUp() {
  constexpr int scrolledRows = TextRows - 1;
  if (Screen.Mode == GraphicsMode) {
    auto& page = Screen.Pages[0];
    // Source and destination overlap, hence memmove; the sizes count whole pixel rows, CharHeight
    // to a text row.
    std::memmove(page[0], page[CharHeight], sizeof page[0] * CharHeight * (scrolledRows - 1));
    std::memset(page[CharHeight * (scrolledRows - 1)], 0, sizeof page[0] * CharHeight);
    // The character record moves with the pixels, or it would no longer match what the page shows.
    auto& printed = Screen.PrintedText[0];
    std::memmove(printed[0], printed[1], sizeof printed[0] * (scrolledRows - 1));
    std::memset(printed[scrolledRows - 1], 0, sizeof printed[0]);
  } else {
    std::memmove(Screen.Text[0], Screen.Text[1], sizeof Screen.Text[0] * (scrolledRows - 1));
    for (auto& cell : Screen.Text[scrolledRows - 1]) {
      cell = {' ', static_cast<std::uint8_t>(Screen.Foreground),
              static_cast<std::uint8_t>(Screen.Background)};
    }
  }
}

// From the last two rows the cursor ends on row TextRows - 1 after a scroll, so a line end never
// leads onto the bottom row.
static void NextRow() {
  Screen.CursorAtRowEnd = false;
  Screen.TextColumn = 1;
  if (Screen.TextRow >= TextRows - 1) {
    ScrollUp();
    Screen.TextRow = TextRows - 1;
  } else {
    ++Screen.TextRow;
  }
}

// A cell outside the screen is dropped, which keeps the array indexes below in range.
static void PaintCell(int row, int column, unsigned char character) {
  if (row < 1 || row > TextRows || column < 1 || column > TextColumns) return;
  if (Screen.Mode == GraphicsMode) {
    const auto foreground = static_cast<std::uint8_t>(Screen.Foreground & 15);
    const int top = (row - 1) * CharHeight, left = (column - 1) * CharWidth;
    for (int y = 0; y < CharHeight; ++y) {
      const std::uint8_t bits = Font8x14[character][y];
      std::uint8_t* pixel = &Screen.Pages[0][top + y][left];
      // Clear bits write 0, so the new character fully replaces the old one; bits 0xC0 light only
      // the two leftmost pixels.
      for (int x = 0; x < CharWidth; ++x) pixel[x] = (bits & (0x80 >> x)) ? foreground : 0;
    }
    Screen.PrintedText[0][row - 1][column - 1] = character;
  } else {
    Screen.Text[row - 1][column - 1] = {character, static_cast<std::uint8_t>(Screen.Foreground & 15),
                                        static_cast<std::uint8_t>(Screen.Background & 15)};
  }
}

void PrintText(std::string_view text, bool lineEnd) {
  if (!text.empty()) {
    // At column 78 of 80 there is room for 3 characters: a text of 4 starts on the next row
    // instead of being split.
    const int room = Screen.CursorAtRowEnd ? 0 : TextColumns - Screen.TextColumn + 1;
    // A text too long even for a whole row starts here and wraps in the loop; moving on first
    // would only leave a blank row.
    const bool atRowStart = Screen.TextColumn == 1 && !Screen.CursorAtRowEnd;
    if (static_cast<int>(text.size()) > room && !atRowStart) NextRow();
    for (const char character : text) {
      if (Screen.CursorAtRowEnd) NextRow();
      PaintCell(Screen.TextRow, Screen.TextColumn, static_cast<unsigned char>(character));
      if (Screen.TextColumn >= TextColumns) {
        // The wrap waits for the next character or line end, so filling the last column does not
        // scroll by itself.
        Screen.CursorAtRowEnd = true;
      } else {
        ++Screen.TextColumn;
      }
    }
  }
  if (lineEnd) NextRow();
}

void PrintNumber(std::int16_t number, bool lineEnd) {
  // As an int, -32768 can be negated to 32768, which an int16_t cannot hold.
  const int value = number;
  std::string text = value < 0 ? "-" : " ";
  text += std::to_string(value < 0 ? -value : value);
  text += ' ';
  PrintText(text, lineEnd);
}
