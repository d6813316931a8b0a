// The end of a game: recording it and the "Play again?" prompt.
#pragma once

// Records the game and asks "Play again?"; returns when a new game is wanted.
void AfterGame();
