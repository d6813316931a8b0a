// The score screen with its file commands.
#pragma once

// Shows the table over the game screen and runs its commands.
void ShowScoreScreen();
// After the save at leaving failed: "New file name is", with the start folder's KORVEL.SCO offered
// unless that is what failed, until a save succeeds (true) or the player gives up with an empty
// answer or Esc (false).
bool SaveScoresElsewhere();
// The panel of the score screen.
void DrawScoreSummary();
// The ranked list over the board area.
void DrawScoreList();
