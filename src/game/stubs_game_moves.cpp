// Placeholders for game operations not built yet; each moves to its own file when built.
#include "game/command_keys.h"
#include "game/events.h"
#include "game/main_loop.h"
#include "game/moves.h"
#include "platform/end.h"

bool SelectCell() { return false; }
bool ShiftPlayer() { return false; }
void EndGame() {}
void SignalEvent(std::int16_t) {}
void ShowSoundLine() {}
