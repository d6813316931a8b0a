// F1: the help panel over the right-hand side, then the game screen as it was.
#include "screens/help.h"

#include <string>

#include "platform/screen.h"
#include "shared/game_state.h"
#include "shared/panel_layout.h"

void ShowHelp() {
  CopyPage(0, 1);
  ClearPanel();
  // Characters 17, 196 and 217 draw the Enter key.
  PrintPanelText(1, "Numbers indicate adjacent death cells.  Use keypad to move, \x11\xC4\xD9 to select.");
  PrintPanelText(0, "At end, green boxes indicate unclaimed lives.");
  PrintPanelText(0,
                 "You get points for guessing life and death correctly, and for having extra lives that you "
                 "don't use up");
  PrintPanelText(0, "Use the keys 0 through " + std::to_string(HighestDifficulty) + " to set difficulty.");
  WaitAnyKey();
  CopyPage(1, 0);
}
