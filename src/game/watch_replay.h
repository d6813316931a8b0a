// A finished game watched again: the program as a replay runs it, on whatever backend shows it.
#pragma once
#include <cstddef>
#include <string>

#include "game/game_record.h"
#include "platform/key_feed.h"

// Plays the record's game from its first turn: the graphics mode, the folder's score table on the
// panel (read, never written), then the game's own turns fed the record's keys, beforeKey told before
// each. Returns when the keys are used up or the game has ended; a close request ends the program at
// once, since nothing of the player's is at stake.
void WatchRecordedGame(const GameRecord& record, KeyFeedHook beforeKey);
// The first turn (from 1) at which the last replay's game stood otherwise than the record says it did
// (a record of another version that plays it otherwise, or a damaged one); 0 when every turn agreed.
std::size_t ReplayDisagreedAtTurn();
// The line that tells the player so, naming the version the record was played with.
std::string ReplayDisagreementLine(const GameRecord& record, std::size_t turn);
