// The tunes of the game events, in the music-macro notation the speaker plays.
#pragma once
#include <string_view>

// A refused key or move; sets no tempo, so it plays at whatever the tune before it left.
extern const std::string_view RefusalTune;
// An extra life: the rising first half, played before the lives line is rewritten.
extern const std::string_view ExtraLifeTuneFirst;
// An extra life: the second half, after the new lives line.
extern const std::string_view ExtraLifeTuneSecond;
// The dirge of a lost game.
extern const std::string_view GameLostTune;
// The fanfare of a won game.
extern const std::string_view GameWonTune;
// Stepping onto a death cell.
extern const std::string_view DeathStepTune;
// A shift cell throwing the player elsewhere; the only tune that holds the game.
extern const std::string_view ShiftTune;
