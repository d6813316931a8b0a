// The keys during a game.
#pragma once
#include <cstdint>
#include <string>

#include "game/main_loop.h"
#include "platform/keyboard.h"

enum LayerDirection { LayerUp, LayerDown };

// Acts on one key of a turn and reports the outcome.
TurnOutcome HandleKey(const KeyString& key);
// Moves the cursor one step (jumping visited death cells), or refuses.
void MoveCursor(std::int16_t rowStep, std::int16_t columnStep);
// 1 when the cell may be marked (Open or marked).
std::int16_t CanMark(std::int16_t layer, std::int16_t row, std::int16_t column);
// Puts or clears a mark on the cursor cell.
void ToggleMark(std::int16_t mark);
// F7/F8: to the linked layer above or below.
void ChangeLayer(LayerDirection direction);
// Changes the difficulty and shows the new digit.
void SetDifficulty(std::int16_t difficulty);
// "Are you sure?"; also entered right after EndGame.
TurnOutcome AskQuit();
// Ctrl+F12: the access-code prompt and the reveal mode.
void PasswordPrompt();
// The access code: KORVEL_ACCESS_CODE when set, else the built-in one.
std::string AccessCode();
