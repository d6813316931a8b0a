// Watching a record: the start-up of a run cut down to what the game's picture needs. No lock is
// taken and no file made, so a replay may run beside a game in the same folder.
#include "game/watch_replay.h"

#include <cstdint>
#include <vector>

#include "game/bring_back.h"
#include "game/main_loop.h"
#include "game/record_digest.h"
#include "platform/end.h"
#include "platform/key_feed.h"
#include "platform/printing.h"
#include "platform/save_request.h"
#include "platform/screen.h"
#include "scores/score_file.h"
#include "shared/game_state.h"

namespace {

void EndOnClose() { EndProgram(); }

// Each turn's state as the record has it, checked when the game waits for the next turn's first key.
KeyFeedHook CallersHook = nullptr;
std::vector<std::size_t> TurnStarts;
std::vector<std::uint16_t> TurnDigests;
std::size_t NextTurn = 1;
std::size_t DisagreedAt = 0;

void CheckTurnThenPace(std::size_t index) {
  if (NextTurn < TurnStarts.size() && index == TurnStarts[NextTurn]) {
    if (DisagreedAt == 0 && GameDigest() != TurnDigests[NextTurn - 1]) DisagreedAt = NextTurn;
    ++NextTurn;
  }
  if (CallersHook != nullptr) CallersHook(index);
}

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
  CallersHook = beforeKey;
  TurnStarts.clear();
  TurnDigests.clear();
  std::size_t keys = 0;
  for (const RecordedTurn& turn : record.Turns) {
    TurnStarts.push_back(keys);
    TurnDigests.push_back(turn.Digest);
    keys += turn.Keys.size();
  }
  NextTurn = 1;
  DisagreedAt = 0;
  ReplayGame(record, CheckTurnThenPace);
  if (KeyFeedRunning()) StopKeyFeed();
  // The last turn is met where the replay stops: the game's end, or the wait after an unfinished one.
  if (DisagreedAt == 0 && !TurnDigests.empty() && NextTurn == TurnDigests.size() &&
      GameDigest() != TurnDigests.back())
    DisagreedAt = TurnDigests.size();
}

std::size_t ReplayDisagreedAtTurn() { return DisagreedAt; }

std::string ReplayDisagreementLine(const GameRecord& record, std::size_t turn) {
  return "from its turn " + std::to_string(turn) +
         " on, this record's game goes otherwise here than it went in " +
         (record.Version.empty() ? std::string("the program that played it") : "version " + record.Version);
}
