// The sentences a screen reader hears of a turn: the cursor's cell, and what the turn changed (a life
// lost, an extra life, a throw to another cell, a layer change). They read GameState and Maze alone.
#pragma once
#include <string>

// "Row 3, column 5, layer 2 of 5: visited, 2 deadly neighbours, arrow up." The layer only in a layered
// maze; what the cell holds only where the board shows it (visited, or the revealed look).
std::string CursorCellSentence();
// "A life lost on row 4, column 2." at the death cell just stepped on.
std::string LifeLostSentence();
// "An extra life."
std::string ExtraLifeSentence();
// "Thrown to row 9, column 1, layer 3 of 5." where a shift cell put the cursor.
std::string ThrowSentence();
// "Up to layer 2 of 5." or "Down to layer 4 of 5." after a layer change.
std::string LayerChangeSentence(bool up);
