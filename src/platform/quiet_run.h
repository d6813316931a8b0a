// A run that shows nothing and plays nothing aloud: a game brought back by playing its keys.
// Tunes are still read, so the speaker's settings (octave, tempo, background) end as the game
// left them, but no note is queued and no foreground tune takes time; the screen is not presented.
#pragma once

void SetQuietRun(bool quiet);
bool QuietRun();
