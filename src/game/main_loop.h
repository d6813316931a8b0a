// Start-up, the game loop with its right-hand panel, the after-game prompt and leaving.
#pragma once

// The outcome of one turn's key.
enum TurnOutcome { NextTurn, NewGame, GameOver, QuitConfirmed };

// The main procedure; ends inside EndProgram.
[[noreturn]] void RunProgram();
// The three-line message for a display without the graphics mode, then the end.
[[noreturn]] void ShowGraphicsError();
// Resets the per-game state, has a maze generated and draws board and panel.
void StartGame();
// The fixed panel lines of a new game.
void ShowPanel();
// The per-turn refresh of the panel and the cursor.
void ShowStatus();
// Row 17: how many lives are left.
void ShowLivesLine();
// Records the game and asks "Play again?"; returns when a new game is wanted.
void AfterGame();
// Shows the scores once more if needed, saves them, shows the farewell and ends.
[[noreturn]] void QuitProgram();
