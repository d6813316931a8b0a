// A finished game to watch again: its record read from a file, or from the newest kept one.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/game_record.h"

// The word that names the newest game of the replays folder instead of a file.
inline constexpr const char* LastReplayWord = "last";

// Reads and decodes the record of fileOrLast ("last": the newest kept game); path is the file read.
// False with a message for the player when there is no such file, or it holds no game's record. A
// record whose last entry was cut short (an unfinished game's file) plays up to that entry.
bool LoadReplay(const std::string& fileOrLast, GameRecord& record, std::string& path, std::string& error);
// Says that the replays folder of the current folder holds no game.
std::string NoKeptGamesLine();
// The time of each key of the record, in the order RecordedKeys gives them (ms since the game began).
std::vector<std::uint32_t> RecordedKeyTimes(const GameRecord& record);
