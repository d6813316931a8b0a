// The score screen with its file commands.
#pragma once

// Shows the table over the game screen and runs its commands.
void ShowScoreScreen();
// The panel of the score screen.
void DrawScoreSummary();
// The ranked list over the board area.
void DrawScoreList();
