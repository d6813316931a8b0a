// The one reset of the whole program.
#pragma once

// Every piece of program-wide state back to where it is before start-up: the game variables, the maze
// and generation's working rows, the score table (end marker included) and the name waiting to be
// entered, the screen and the window title, the speaker, the key queue and the line entry, the random
// numbers, the close handler and the score folder's lock. What the entry point chose
// (StartupSettings) and what a backend keeps of its own stay.
void ResetProgramState();
