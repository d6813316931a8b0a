// The help panel.
#pragma once

// F1: four paragraphs in the panel until a key, then the game screen as it was.
void ShowHelp();
