// Saving while play goes on: a backend asks (the page is hidden, or its files are downloaded) and the
// game's handler writes what it holds.
#pragma once

enum class SaveOutcome { NothingToSave, Saved, NotSaved };

// The game's handler: writes the scores as they stand, true when they were written whole; null
// while there is nothing of the player's to write (before the score file is loaded, after the end).
void SetSaveHandler(bool (*handler)());
// Called by a backend between two of the game's steps; the game goes on whatever the outcome.
SaveOutcome RequestSave();
