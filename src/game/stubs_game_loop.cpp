// Placeholders for game operations not built yet; each moves to its own file when built.
#include "game/command_keys.h"
#include "game/events.h"
#include "game/main_loop.h"
#include "game/moves.h"
#include "platform/end.h"

void RunProgram() { EndProgram(); }
void ShowGraphicsError() { EndProgram(); }
void StartGame() {}
void ShowPanel() {}
void ShowStatus() {}
void ShowLivesLine() {}
void AfterGame() {}
void QuitProgram() { EndProgram(); }
TurnOutcome HandleKey(const KeyString&) { return NextTurn; }
void MoveCursor(std::int16_t, std::int16_t) {}
std::int16_t CanMark(std::int16_t, std::int16_t, std::int16_t) { return 0; }
void ToggleMark(std::int16_t) {}
void ChangeLayer(LayerDirection) {}
void SetDifficulty(std::int16_t) {}
TurnOutcome AskQuit() { return NextTurn; }
void PasswordPrompt() {}
std::string AccessCode() { return "MobK"; }
