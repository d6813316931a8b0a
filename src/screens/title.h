// The title and instruction pages, and the any-key prompt.
#pragma once
#include "platform/keyboard.h"

// The version the title page shows.
inline constexpr const char* GameVersion = "1.5.6";
// Where the any-key prompt stands.
constexpr std::int16_t PromptRow = 24;
constexpr std::int16_t PromptColumn = 60;
// "Any key to go on" at row 24, column 60; returns the key (Enter for a click).
KeyString WaitAnyKey();
// The title page and the two instruction pages.
void ShowTitleScreen();
// The title page saying that another game holds this folder, until a key.
void ShowFolderInUseTitle();
