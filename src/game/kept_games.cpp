// Keeping finished games: the record file's sink, with its Finish followed by a copy of the whole
// record in the replays folder. A copy that cannot be written costs only the replay, never the game.
#include "game/kept_games.h"

#include <string_view>

#include "platform/replay_folder.h"

namespace {

// Each step goes on to the record file's own, read when called: no order of start-up matters.
void Begin(const RecordBytes& header) {
  if (RecordFileSink.Begin != nullptr) RecordFileSink.Begin(header);
}
void Append(const RecordBytes& entry) {
  if (RecordFileSink.Append != nullptr) RecordFileSink.Append(entry);
}
void Rewrite(const RecordBytes& whole) {
  if (RecordFileSink.Rewrite != nullptr) RecordFileSink.Rewrite(whole);
}
void FinishAndKeep(const GameRecord& record, const RecordBytes& whole) {
  if (RecordFileSink.Finish != nullptr) RecordFileSink.Finish(record, whole);
  KeepReplay(std::string_view(reinterpret_cast<const char*>(whole.data()), whole.size()));
}
std::optional<RecordBytes> Load() {
  if (RecordFileSink.Load == nullptr) return std::nullopt;
  return RecordFileSink.Load();
}
void SetAside(const RecordBytes& bytes) {
  if (RecordFileSink.SetAside != nullptr) RecordFileSink.SetAside(bytes);
}

}  // namespace

const RecordSink KeptGamesSink = {.Begin = Begin,
                                  .Append = Append,
                                  .Rewrite = Rewrite,
                                  .Finish = FinishAndKeep,
                                  .Load = Load,
                                  .SetAside = SetAside};
