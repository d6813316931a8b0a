// Moves: stepping onto a cell and what the step leads to.
#pragma once

// Resolves Enter on the cursor cell; true when the game is over (EndGame has run).
bool SelectCell();
