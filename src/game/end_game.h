// The end of a game: the framed message, the counters and the end-of-game board.
#pragma once

// The ending of a won (lives left) or lost (no lives) game.
void EndGame();
