// Maze codes: a maze named by its difficulty and where the generator stood at its first draw, written
// short enough to read out or type ("8-K3QZ-9TWM"), with a check letter that refuses a mistyped one.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/random.h"

// What a code names: the difficulty and the generator's position just before the maze is drawn.
struct CodedMaze {
  std::int16_t Difficulty = 0;
  RandomPosition Position;
};

// The code of a maze, grouped for reading: the difficulty, then groups of four letters. Difficulty
// 0..9; any 64-bit seed and draw count. Empty for a difficulty outside 0..9.
std::string MazeCodeOf(std::int16_t difficulty, const RandomPosition& position);
// Reads a code as a player types it: any case, spaces and dashes anywhere, O read as 0 and I or L as 1.
// False for a code that is mistyped or no code at all, with why in plain words.
bool ReadMazeCode(std::string_view text, CodedMaze& maze, std::string& why);
// A code as typed, fit to be shown on a line of the screen: printable ASCII, at most `longest` characters.
std::string ShownMazeCode(std::string_view text, std::size_t longest);
