// The turns of one game: the status, the key, what it leads to; the record kept at every turn.
#pragma once

// The turns of one game (a digit key's new game included); returns when the game has ended, or when a
// game being brought back has reached its last recorded turn.
void PlayTurns();
