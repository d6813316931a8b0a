// The text-mode screen printed on the terminal the game was started from.
#pragma once
#include <string>

#include "platform/screen.h"

// The rows of the text screen from row 1 to the last one in use (written on, coloured, or above the
// cursor), as UTF-8 lines; with colour, each cell in its colours, grey on black in the terminal's own.
std::string TerminalText(const ScreenData& screen, bool colour);
// True when standard output is a terminal that shows colour.
bool TerminalHasColour();
