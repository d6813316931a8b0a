// The screens of a front end that runs the program again and again in one process (the browser's).
#pragma once
#include <string_view>

// The text screen saying that another tab holds the game's folder and this one waits its turn.
void ShowOpenElsewhere();
// Says on the text screen why the program stopped (an error it could not go on from).
void ShowProgramStopped(std::string_view why);
// Under the farewell, where the program would be started again: "Any key to play again".
void ShowPlayAgain();
