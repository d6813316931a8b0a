// The title of the window the game is shown in.
#pragma once
#include <string_view>

// Gives the window this title (UTF-8); the backend hears of it only when it changes.
void SetWindowTitle(std::string_view title);
// Forgets the title given, so that the next one reaches the backend (the reset of the whole program).
void ResetWindowTitle();
