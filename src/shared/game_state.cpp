// The program-wide game variables.
#include "shared/game_state.h"

GameStateData GameState;

void ResetGameState() { GameState = GameStateData{}; }
