// The keys during a game.
#pragma once

#include "game/turn_outcome.h"
#include "platform/keyboard.h"

// Acts on one key of a turn and reports the outcome.
TurnOutcome HandleKey(const KeyString& key);
