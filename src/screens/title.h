// The title and instruction pages.
#pragma once
#include <string_view>

// The title page and the two instruction pages.
void ShowTitleScreen();
// The title page with one line more (a game that goes on, or could not); onlyTitle: its key ends the
// screen, without the instruction pages.
void ShowTitleWithNotice(std::string_view line, bool onlyTitle);
// The title page saying that another game holds this folder, until a key.
void ShowFolderInUseTitle();
// The title page saying that the folder's lock file cannot be locked, and why, until a key.
void ShowFolderNotLockedTitle(std::string_view why);
