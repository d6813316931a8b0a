// The game's own folder under the player's data home, for a game the desktop's menu starts: the score
// file, its lock, its backups and the per-player files stay out of the home folder.
#pragma once
#include <string>

// What entering the folder did, for the lines the game prints.
struct DataHomeEntry {
  bool Entered = false;  // the current directory is now the folder
  std::string Folder;    // $XDG_DATA_HOME/korvel, or ~/.local/share/korvel
  std::string Moved;     // the home folder's score file that moved there, empty when none did
  std::string Problem;   // why the folder could not be entered, or why a move was left undone
};

// Makes the folder where it is missing and enters it. A KORVEL.SCO (and its .bak) an earlier version
// kept in the home folder moves there once: only when the folder has none of its own, never over a
// file, and never while a game holds either folder.
DataHomeEntry EnterDataHome();
// The lines for standard error: what moved, or what went wrong; empty when all went quietly.
std::string DataHomeLines(const DataHomeEntry& entry);
// The title page's line on the score file moved at this start; empty when none did.
const std::string& ScoresMovedNote();
