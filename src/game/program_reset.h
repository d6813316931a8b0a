// The one reset of the whole program.
#pragma once

// Every program-wide struct back to its state before start-up: the game variables, the maze, the
// score table (end marker included), the screen, the speaker and the key queue.
void ResetProgramState();
