// The program-wide game variables.
#include "game/game_state.h"

GameStateData GameState;

void ResetGameState() { GameState = GameStateData{}; }
