// The "Are you sure?" question of F3.
#pragma once

#include "game/turn_outcome.h"

// "Are you sure?"; also entered right after EndGame, when it passes straight through.
TurnOutcome AskQuit();
