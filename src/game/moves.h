// Moves: stepping onto a cell, shifts, and the end of a game.
#pragma once

// Resolves Enter on the cursor cell; true when the game is over (EndGame has run).
bool SelectCell();
// Moves the player to a hidden cell found by the census; true when it moved.
bool ShiftPlayer();
// The ending of a won (lives left) or lost (no lives) game.
void EndGame();
