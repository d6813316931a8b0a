// The score lines of the panel and the recording of a finished game.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The most characters a name may have: row 24 from column 60 to the end of the row.
inline constexpr int LongestName = 21;

// Rows 19 to 21: the score against the low and high marks.
void ShowScorePanel();
// Ranks a finished game into the table, asking for the player's name. A close request during the
// entry enters the game under the name typed so far (UnnamedPlayer when none) before the close goes on.
void RecordGame();
// Writes the table as it stands, with the game being named (if any) under the name typed so far, and
// leaves the table in memory as it was: a save between two keys of play.
bool SaveScoresAsTheyStand();
// The name for a game whose player typed none: the account's name held to the name entry's rules,
// else "Player".
std::string UnnamedPlayer();
// Row 23 of the panel says that the scores could not be written; with waitForKey the player
// acknowledges it with a key and the row is blanked again.
void ShowScoresNotSaved(bool waitForKey);
// Row 23 after a save: "Scores were not saved" when it failed, or, once, that the file it replaced
// was kept as NAME.bak. Gives saved back.
bool ReportSave(bool saved, bool waitForKey);
