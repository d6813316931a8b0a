// What a screen reader is told as the game goes on: the sentences the game says (the cursor's cell
// after a turn, what the turn changed) and every line of text the screen shows that is new since it
// was last told. A backend with a screen reader beside it takes this each time it shows the screen;
// the others never ask, and nothing of the game depends on it.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// What is to be told now.
struct SpokenUpdate {
  std::vector<std::string> Lines;  // UTF-8, in the order they are to be read
  bool AfterKey = false;           // a key was taken since the last update with lines: these answer it
};

// Adds a sentence of the game's (code page 437 text), told with the next update before the screen's
// lines; kept only where the backend tells aloud.
void Speak(std::string_view sentence);
// Where the player is now (the cursor's cell after a turn): of several before one update only the
// last is told, after the sentences said, so that keys typed ahead or a click's cursor keys tell the
// cell they end on. Kept only where the backend tells aloud.
void SpeakPlace(std::string_view sentence);
// The sentences said and the lines of the screen that are new since the last call; every line the
// screen shows now counts as told afterwards.
SpokenUpdate TakeSpokenText();
// The lines the screen shows now, in reading order (UTF-8): a row's words with each run of blanks
// made one, a row of the graphics screen parted where the panel beside the board begins.
std::vector<std::string> ScreenLines();
// Forgets what was told and said (the reset of the whole program, and tests).
void ResetSpokenText();
