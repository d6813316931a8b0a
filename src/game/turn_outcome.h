// What one turn's key leads to.
#pragma once

// The outcome of one turn's key.
enum TurnOutcome { NextTurn, NewGame, GameOver, QuitConfirmed };
