// The list of kept games that korvel --replays prints: one line per game, oldest first.
#pragma once
#include <string>

#include "game/game_record.h"

// The outcome as the list says it: "won", "lost", "quit" or "unfinished".
const char* OutcomeWord(GameOutcome outcome);
// A kept game's line: its file, the day it was played, difficulty, outcome and score.
std::string ReplayListLine(const std::string& path, const GameRecord& record);
// The line of a kept file that holds no record that can be read.
std::string UnreadableReplayLine(const std::string& path);
// Every kept game's line, oldest first, each ending in a newline; empty when none is kept.
std::string ReplayListing();
