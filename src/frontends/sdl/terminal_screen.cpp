// The text screen as terminal lines, with ANSI colours where the terminal has them.
#include "frontends/sdl/terminal_screen.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/cp437.h"

static bool IsBlank(const TextCell& cell) { return cell.Character == ' ' || cell.Character == 0; }

// Grey on black is how the terminal shows text anyway, whatever its own colours are.
static bool IsPlain(const TextCell& cell) {
  return cell.Background == 0 && (cell.Foreground == 7 || IsBlank(cell));
}

static int LastUsedRow(const ScreenData& screen, bool colour) {
  int last = 0;
  for (int row = 0; row < TextRows; ++row) {
    for (const TextCell& cell : screen.Text[row]) {
      if (!IsBlank(cell) || (colour && !IsPlain(cell))) last = row + 1;
    }
  }
  // Whatever is printed next belongs at the cursor, so the rows above it are kept.
  if (screen.TextRow - 1 > last) last = std::min<int>(screen.TextRow - 1, TextRows);
  return last;
}

static std::string ColourCode(const TextCell& cell) {
  if (IsPlain(cell)) return "\x1b[0m";
  // EGA numbers blue as 1 and red as 4; ANSI the other way round.
  static const int AnsiOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  const int foreground = (cell.Foreground >= 8 ? 90 : 30) + AnsiOrder[cell.Foreground & 7];
  const int background = (cell.Background >= 8 ? 100 : 40) + AnsiOrder[cell.Background & 7];
  return "\x1b[0;" + std::to_string(foreground) + ";" + std::to_string(background) + "m";
}

std::string TerminalText(const ScreenData& screen, bool colour) {
  std::string out;
  const int rows = LastUsedRow(screen, colour);
  for (int row = 0; row < rows; ++row) {
    const TextCell* cells = screen.Text[row];
    int end = TextColumns;
    while (end > 0 && IsBlank(cells[end - 1]) && (!colour || IsPlain(cells[end - 1]))) --end;
    std::string shown;
    std::string code = "\x1b[0m";
    for (int column = 0; column < end; ++column) {
      if (colour) {
        const std::string wanted = ColourCode(cells[column]);
        if (wanted != code) {
          shown += wanted;
          code = wanted;
        }
      }
      shown += Cp437ToUtf8(
          std::string(1, IsBlank(cells[column]) ? ' ' : static_cast<char>(cells[column].Character)));
    }
    // Back to plain before the line end, so a scrolling terminal does not paint the new row.
    if (colour && code != "\x1b[0m") shown += "\x1b[0m";
    out += shown + "\n";
  }
  return out;
}

bool TerminalHasColour() {
  if (isatty(STDOUT_FILENO) == 0) return false;
  const char* term = std::getenv("TERM");
  return term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}
