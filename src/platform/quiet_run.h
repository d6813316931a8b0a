// Runs of the game that are not a player's own: a game brought back by playing its keys, or a record
// watched again.
#pragma once

// Quiet: nothing is shown and nothing sounds. Tunes are still read, so the speaker's settings (octave,
// tempo, background) end as the game left them, but no note is queued and no foreground tune takes
// time; the screen is not presented by the key reads.
void SetQuietRun(bool quiet);
bool QuietRun();
// Playback: the keys are a record's, so no score file is written (a save reports success and writes
// nothing) and the game is not recorded again.
void SetPlaybackRun(bool playback);
bool PlaybackRun();
