// The game an earlier run left unfinished, brought back by playing its record quietly, and the
// replay of a record through the game itself.
#pragma once
#include <optional>
#include <string>

#include "game/game_record.h"
#include "platform/key_feed.h"

inline constexpr const char* GameCouldNotGoOnLine = "Your unfinished game could not go on.";

// The sink's unfinished record, if there is one to bring back. One that cannot be read is set aside at
// once and CouldNotGoOn() is true.
std::optional<GameRecord> UnfinishedGame();
// The title page's line naming the game that goes on.
std::string UnfinishedGameNotice(const GameRecord& record);
// True once a record had to be set aside in this run (the title page says so).
bool CouldNotGoOn();
// After the title page's key: the game stands again as it was at its last turn, nothing shown or played
// and the score file untouched. False when the playback disagrees with the record: it is set aside,
// everything the playback changed is put back, and the caller starts a new game.
bool BringBackGame(const GameRecord& record);
// The game of a record played again through the game's own turns: set up as it began, each key handed
// out in turn (beforeKey is told first), until the keys are used up or the game ends. Quiet or not as
// the caller set; nothing is recorded and no score file is written.
void ReplayGame(const GameRecord& record, KeyFeedHook beforeKey);
