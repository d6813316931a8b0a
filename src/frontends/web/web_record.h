// The game in progress kept in the page's storage, one item rewritten at every turn, and the finished
// games kept there for the Replays control.
#pragma once

// Makes the page's storage the place the game's record goes; called before the program runs.
void KeepRecordInPage();
