// Between two runs of the program: the wait for another tab, an error that stopped it, play again.
#include "screens/between_runs.h"

#include <cstdint>
#include <string>

#include "platform/printing.h"
#include "platform/screen.h"

namespace {

// Prints a line centred on a text-mode row.
void PrintCentred(std::int16_t row, std::string_view text) {
  LocateCursor(row, static_cast<std::int16_t>((TextColumns - static_cast<int>(text.size())) / 2 + 1));
  PrintText(text, false);
}

}  // namespace

void ShowOpenElsewhere() {
  // Two tabs would each save their own table over the other's: the second one waits its turn.
  SetScreenMode(TextMode);
  PrintCentred(12, "KORVEL is already open in another tab of this browser.");
  PrintCentred(14, "It starts here when that tab is closed.");
}

void ShowProgramStopped(std::string_view why) {
  // Said on the screen rather than left as a frozen picture.
  SetScreenMode(TextMode);
  PrintText("The program stopped: " + std::string(why.substr(0, 58)), true);
}

void ShowPlayAgain() {
  // The farewell stays on the screen, as it stayed when the program had ended, and the line below it
  // is where the program would have been started again.
  LocateCursor(23, 1);
  PrintText("Any key to play again", false);
}
