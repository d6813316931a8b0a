// Placeholders for screen operations not built yet; each moves to its own file when built.
#include "screens/farewell.h"
#include "screens/help.h"
#include "screens/title.h"

KeyString WaitAnyKey() { return WaitKey(); }
void ShowTitleScreen() {}
void ShowHelp() {}
void ShowFarewell() {}
