// The title and instruction pages.
#pragma once

// The title page and the two instruction pages.
void ShowTitleScreen();
// The title page saying that another game holds this folder, until a key.
void ShowFolderInUseTitle();
