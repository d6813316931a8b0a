// The record sink of a game that keeps its finished games to be watched again: the record file as
// ever, and each finished game's record in the replays folder too.
#pragma once
#include "game/game_recording.h"

// RecordFileSink, but a finished game is also kept among the last games of the replays folder.
extern const RecordSink KeptGamesSink;
