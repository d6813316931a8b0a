// The keys during a game.
#pragma once

#include "game/ask_quit.h"
#include "game/cursor_moves.h"
#include "game/difficulty.h"
#include "game/layer_change.h"
#include "game/main_loop.h"
#include "game/marks.h"
#include "game/password_prompt.h"
#include "platform/keyboard.h"

// Acts on one key of a turn and reports the outcome.
TurnOutcome HandleKey(const KeyString& key);
