// The end of a game: recording it, the "Play again?" prompt, and leaving the program.
#pragma once

// Records the game and asks "Play again?"; returns when a new game is wanted.
void AfterGame();
// Shows the scores once more if needed, saves them, shows the farewell and ends.
[[noreturn]] void QuitProgram();
