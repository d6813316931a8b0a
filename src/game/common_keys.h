// The keys that act alike during play and at the "Play again?" prompt.
#pragma once

// F2: flips the sound switch and rewrites its panel line.
void SwitchSound();
// F4: the score screen, or the refusal when there are no scores; true when it was shown.
bool OpenScores();
