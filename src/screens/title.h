// The title and instruction pages.
#pragma once

// The title page and the two instruction pages.
void ShowTitleScreen();
