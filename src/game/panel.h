// The start of a game and the right-hand panel it plays with.
#pragma once

// Resets the per-game state, has a maze generated and draws board and panel.
void StartGame();
// The fixed panel lines of a new game.
void ShowPanel();
// The per-turn refresh of the panel and the cursor.
void ShowStatus();
// Row 7: which layer is on screen, "F7 to go up (n/m)", with a line end.
void ShowLayerLine();
// Row 17: how many lives are left.
void ShowLivesLine();
// The window's title: "KORVEL", with the difficulty and the layer on screen during a layered game.
void ShowWindowTitle();
