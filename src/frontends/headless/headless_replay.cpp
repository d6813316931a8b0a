// The headless replay. The record's keys come as a script's keys would, one at each wait, but never
// before their recorded time: background tunes play on meanwhile as they did in the game.
#include "frontends/headless/headless_replay.h"

#include <iostream>

#include "game/replay_file.h"
#include "game/watch_replay.h"
#include "platform/backend.h"

namespace {

// The replay being played; the feed's hook is a plain function and finds it here.
std::vector<std::uint32_t> KeyTimes;
std::vector<PlacedDirective> Placed;
std::size_t NextPlaced = 0;
HeadlessDirectives* Directives = nullptr;
double StartSeconds = 0;

void RunPlacedUpTo(std::size_t index) {
  for (; NextPlaced < Placed.size() && Placed[NextPlaced].KeyIndex <= index; ++NextPlaced) {
    const ScriptItem& item = Placed[NextPlaced].Directive;
    if (item.What == ScriptItem::Shot) Directives->WriteShot(item.File);
    if (item.What == ScriptItem::State) Directives->WriteState(item.File);
  }
}

void AwaitKeyTime(std::size_t index) {
  Backend& backend = CurrentBackend();
  const double due = StartSeconds + (index < KeyTimes.size() ? KeyTimes[index] : 0) / 1000.0;
  if (backend.MonotonicSeconds() < due) backend.SleepUntil(due);
  RunPlacedUpTo(index);
}

}  // namespace

bool PlaceReplayDirectives(const HeadlessScript& script, std::size_t keyCount,
                           std::vector<PlacedDirective>& placed, std::string& error) {
  placed.clear();
  if (!script.Leading.empty()) {
    error = "a replay's script holds no keys: its keys are the record's";
    return false;
  }
  bool atGiven = false;
  std::size_t index = 0;
  for (const ScriptItem& item : script.Items) {
    if (item.What == ScriptItem::At) {
      if (item.KeyIndex > keyCount) {
        error = "the record has " + std::to_string(keyCount) + " keys, so no '" + item.Token + "'";
        return false;
      }
      if (item.KeyIndex < index) {
        error = "at: goes forward through the record: '" + item.Token + "'";
        return false;
      }
      atGiven = true;
      index = item.KeyIndex;
    } else if (item.What == ScriptItem::Shot || item.What == ScriptItem::State) {
      if (!atGiven) {
        error = "a replay's directive is placed by an at:N before it: '" + item.Token + "'";
        return false;
      }
      placed.push_back({index, item});
    } else {
      error = "a replay's script holds only at:, shot: and state: directives: '" + item.Token + "'";
      return false;
    }
  }
  return true;
}

void PlayReplayHeadless(const GameRecord& record, std::vector<PlacedDirective> placed,
                        HeadlessDirectives& directives) {
  KeyTimes = RecordedKeyTimes(record);
  Placed = std::move(placed);
  NextPlaced = 0;
  Directives = &directives;
  StartSeconds = CurrentBackend().MonotonicSeconds();
  WatchRecordedGame(record, AwaitKeyTime);
  if (const std::size_t turn = ReplayDisagreedAtTurn(); turn > 0)
    std::cerr << "korvel-headless: " << ReplayDisagreementLine(record, turn) << "\n";
  // What is placed after the last key played (a game that ended before its keys did: all the rest).
  RunPlacedUpTo(KeyTimes.size());
}
