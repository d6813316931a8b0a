// Watching a record: the start-up of a run cut down to what the game's picture needs. No lock is
// taken and no file made, so a replay may run beside a game in the same folder.
#include "game/watch_replay.h"

#include "game/bring_back.h"
#include "game/main_loop.h"
#include "platform/end.h"
#include "platform/key_feed.h"
#include "platform/printing.h"
#include "platform/save_request.h"
#include "platform/screen.h"
#include "scores/score_file.h"
#include "shared/game_state.h"

namespace {

void EndOnClose() { EndProgram(); }

}  // namespace

void WatchRecordedGame(const GameRecord& record, KeyFeedHook beforeKey) {
  SetCloseHandler(EndOnClose);
  SetSaveHandler(nullptr);
  if (!SetScreenMode(GraphicsMode)) ShowGraphicsError();
  // The panel's high scores are the folder's as they stand now.
  GameState.ScoreFileName = DefaultScoreFileName;
  LoadScores();
  ClearScreen();
  SetTextColor(15, 0);
  ReplayGame(record, beforeKey);
  if (KeyFeedRunning()) StopKeyFeed();
}
