// The score lines of the panel and the recording of a finished game.
#pragma once

// The most characters a name may have: row 24 from column 60 to the end of the row.
inline constexpr int LongestName = 21;

// Rows 19 to 21: the score against the low and high marks.
void ShowScorePanel();
// Ranks a finished game into the table, asking for the player's name.
void RecordGame();
// Row 23 of the panel says that the scores could not be written; with waitForKey the player
// acknowledges it with a key and the row is blanked again.
void ShowScoresNotSaved(bool waitForKey);
