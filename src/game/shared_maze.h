// A maze asked for by its code at start-up, and the code of the maze being played.
#pragma once
#include <string>
#include <string_view>

#include "maze/maze_code.h"

struct SharedMazeData {
  bool Asked;            // the next game is to be on Maze: the first game, when a good code was given
  CodedMaze Maze;        // the maze asked for
  std::string GameCode;  // the code of the maze played now or last; empty before the first game
};
extern SharedMazeData SharedMaze;

// Takes a code given at start-up (empty: none) for the first game; returns the title page's line
// about it: that the first game is on its maze, or that it is mistyped and the game draws a new one.
std::string AskForSharedMaze(std::string_view code);
// The line for a code that cannot be read, naming the code as typed.
std::string RefusedMazeLine(std::string_view code);
// At a game's start, just before its maze is drawn: the asked maze's difficulty and generator
// position, once; then the code of the maze about to be drawn, for the title and the page.
void PlaceGameMaze();
// Nothing asked and no code, as before start-up.
void ResetSharedMaze();
