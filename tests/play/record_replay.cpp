// Plays the whole program with random keys, keeping every game's record, then plays each record again
// through the game's own turns and checks that before every key the replay shows what the game showed:
// the same state JSON, the same page, the same tunes with the same notes at the same times.
//
//   record_replay [--keys N] [--seed S]      (defaults: 100000 keys, seed 1)
//
// Exits 0 when every replay matched, 1 at the first difference (with the game, the key and what differed).
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/headless/state_json.h"
#include "frontends/headless/virtual_clock_backend.h"
#include "game/bring_back.h"
#include "game/game_recording.h"
#include "game/main_loop.h"
#include "game/program_reset.h"
#include "game/record_format.h"
#include "platform/backend.h"
#include "platform/end.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "random_keys.h"
#include "scores/score_file.h"
#include "scores/score_table.h"
#include "shared/game_state.h"

namespace {

struct KeysUsedUp {};

std::vector<std::pair<std::string, std::string>> FolderFiles() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    if (!entry.is_regular_file()) continue;
    std::FILE* in = std::fopen(entry.path().c_str(), "rb");
    if (in == nullptr) continue;
    std::string bytes;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;) bytes.append(buffer, got);
    std::fclose(in);
    files.emplace_back(entry.path().filename().string(), std::move(bytes));
  }
  return files;
}

void PutFolderFiles(const std::vector<std::pair<std::string, std::string>>& files) {
  for (const auto& entry : std::filesystem::directory_iterator("."))
    std::filesystem::remove_all(entry.path());
  for (const auto& [name, bytes] : files) {
    std::FILE* out = std::fopen(name.c_str(), "wb");
    if (out == nullptr) continue;
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }
}

// What the player saw and heard just before a key, as fingerprints.
struct Sight {
  std::size_t State, Page, Tunes;
  bool operator==(const Sight&) const = default;
};

// Everything outside the record that a game starts from: what the games before left on the screen, in the
// table and in the speaker's settings.
struct Surroundings {
  std::vector<std::pair<std::string, std::string>> Files;  // the folder's files: the score screen reads them
  std::set<std::string> Kept;
  GameStateData State;
  ScoreTableData Table;
  ScreenData Shown;
  SpeakerData Sound;
  double Now;
};

struct PlayedGame {
  RecordBytes Bytes;
  Surroundings At;
  std::vector<Sight> Sights;  // before each key of the game
  std::vector<double> Times;  // when each key came
};

std::vector<PlayedGame> Games;
long WatchedGame = -1;
std::vector<std::string> WatchedPlayed, WatchedReplayed;

// The backend's own log of tunes since the last key: text, foreground and every note.
class LoggingBackend : public VirtualClockBackend {
 public:
  std::string TuneLog;
  void TuneQueued(bool foreground, std::string_view text, const std::vector<ScheduledNote>& notes) override {
    TuneLog += (foreground ? "fg " : "bg ") + std::to_string(Now) + " " + std::string(text) + "\n";
    for (const ScheduledNote& note : notes) {
      TuneLog += std::to_string(note.Hz) + " " + std::to_string(note.StartSeconds) + " " +
                 std::to_string(note.SoundSeconds) + " " + std::to_string(note.SilenceSeconds) + "\n";
    }
  }
  // With RECORD_REPLAY_GAME=N the states of game N are kept whole, to show what differs.
  std::vector<std::string>* KeepStates = nullptr;
  Sight Look() {
    const std::string state = StateJson().dump(1);
    if (KeepStates != nullptr) KeepStates->push_back(state + "\n" + TuneLog);
    const Sight sight{std::hash<std::string>{}(state),
                      std::hash<std::string_view>{}(std::string_view(
                          reinterpret_cast<const char*>(&Screen.Pages[0][0][0]), sizeof Screen.Pages[0])),
                      std::hash<std::string>{}(TuneLog)};
    TuneLog.clear();
    return sight;
  }
};

class PlayingBackend : public LoggingBackend {
 public:
  PlayingBackend(std::uint64_t seed, long keys) : rng_(seed), keysLeft_(keys) { Date = "12-22-2026"; }
  long KeysTyped() const { return keysTyped_; }

 protected:
  void KeyWanted(double) override {
    if (keysLeft_-- <= 0) throw KeysUsedUp{};
    ++keysTyped_;
    Now += 0.15;
    if (Recording.Active && !Games.empty()) {
      Games.back().Sights.push_back(Look());
      Games.back().Times.push_back(Now);
    } else {
      ++keysOutside_;
      TuneLog.clear();
    }
    QueueKey(RandomPlayerKey(rng_));
  }

 private:
  std::mt19937_64 rng_;
  long keysLeft_;
  long keysTyped_ = 0;

 public:
  long keysOutside_ = 0;
};

PlayingBackend* Player = nullptr;

void Begin(const RecordBytes& header) {
  Player->KeepStates = static_cast<long>(Games.size()) == WatchedGame ? &WatchedPlayed : nullptr;
  Games.push_back({header,
                   {FolderFiles(), KeptScoreFiles(), GameState, ScoreTable, Screen, Speaker, Player->Now},
                   {},
                   {}});
  Player->TuneLog.clear();
}
void Append(const RecordBytes& entry) {
  Games.back().Bytes.insert(Games.back().Bytes.end(), entry.begin(), entry.end());
}
void Finish(const GameRecord&, const RecordBytes& whole) { Games.back().Bytes = whole; }
const RecordSink Keeper = {Begin, Append, nullptr, Finish, nullptr, nullptr};

class ReplayBackend : public LoggingBackend {
 protected:
  void KeyWanted(double) override { throw KeysUsedUp{}; }  // every key comes from the record
};

ReplayBackend* Replayer = nullptr;
const PlayedGame* Replaying = nullptr;
std::vector<Sight> Seen;

void BeforeKey(std::size_t index) {
  // At the pace the game was played, so that tunes overlap as they did.
  if (index < Replaying->Times.size()) Replayer->Now = Replaying->Times[index];
  Seen.push_back(Replayer->Look());
}

// Empty when the replay of game number g matched the game, else what differed.
std::string ReplayDiffers(std::size_t g) {
  const PlayedGame& game = Games[g];
  const DecodedRecord decoded = DecodeRecord(game.Bytes);
  if (decoded.Reading != RecordReading::Whole)
    return "the record does not read back whole (reading " +
           std::to_string(static_cast<int>(decoded.Reading)) + ", " + std::to_string(game.Bytes.size()) +
           " bytes)";
  if (EncodeRecord(decoded.Record) != game.Bytes) return "the record does not encode to its own bytes";
  ReplayBackend backend;
  if (static_cast<long>(g) == WatchedGame) backend.KeepStates = &WatchedReplayed;
  Replayer = &backend;
  Replaying = &game;
  Seen.clear();
  SetBackend(&backend);
  ResetProgramState();
  PutFolderFiles(game.At.Files);
  SetKeptScoreFiles(game.At.Kept);
  GameState = game.At.State;
  ScoreTable = game.At.Table;
  Screen = game.At.Shown;
  Speaker = game.At.Sound;
  backend.Now = game.At.Now;
  try {
    ReplayGame(decoded.Record, BeforeKey);
  } catch (const KeysUsedUp&) {
    return "the replay wanted a key the record does not hold";
  }
  const std::size_t keys = RecordedKeyCount(decoded.Record);
  if (Seen.size() != keys)
    return "the replay took " + std::to_string(Seen.size()) + " of " + std::to_string(keys) + " keys";
  for (std::size_t k = 0; k < keys; ++k) {
    const Sight& was = game.Sights[k];
    const Sight& now = Seen[k];
    if (was.State != now.State && static_cast<long>(g) == WatchedGame) {
      std::FILE* out = std::fopen("/tmp/record_replay_played.txt", "w");
      std::fputs(WatchedPlayed[k].c_str(), out);
      std::fclose(out);
      out = std::fopen("/tmp/record_replay_replayed.txt", "w");
      std::fputs(WatchedReplayed[k].c_str(), out);
      std::fclose(out);
    }
    if (was.State != now.State && static_cast<long>(g) == WatchedGame) {
      const std::vector<KeyString> all = RecordedKeys(decoded.Record);
      for (std::size_t i = 0; i < all.size() && i <= k + 2; ++i) {
        std::fprintf(stderr, "key %zu:", i);
        for (const char c : all[i]) std::fprintf(stderr, " %d", static_cast<unsigned char>(c));
        std::fprintf(stderr, "\n");
      }
    }
    if (was.State != now.State) return "the state differs before key " + std::to_string(k);
    if (was.Page != now.Page) return "the picture differs before key " + std::to_string(k);
    if (was.Tunes != now.Tunes) return "the tunes differ before key " + std::to_string(k);
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  long keys = 100000;
  std::uint64_t seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--keys") == 0)
      keys = std::atol(argv[i + 1]);
    else if (std::strcmp(argv[i], "--seed") == 0)
      seed = std::strtoull(argv[i + 1], nullptr, 10);
  }
  if (const char* watched = std::getenv("RECORD_REPLAY_GAME"); watched != nullptr)
    WatchedGame = std::atol(watched);
  const auto dir =
      std::filesystem::temp_directory_path() / ("korvel-record-replay-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);

  PlayingBackend player(seed, keys);
  Player = &player;
  SetBackend(&player);
  for (bool more = true; more;) {
    ResetProgramState();
    SetRecordSink(&Keeper);
    try {
      RunProgram();
    } catch (const ProgramEnded&) {
    } catch (const KeysUsedUp&) {
      more = false;
    }
  }
  // The game the keys ran out in keeps only the turns it finished.
  int status = 0;
  std::size_t compared = 0, finished = 0, recordedKeys = 0, bytes = 0, finishedBytes = 0, largestFinished = 0;
  for (std::size_t g = 0; g < Games.size(); ++g) {
    const std::string differs = ReplayDiffers(g);
    if (!differs.empty()) {
      if (const char* dump = std::getenv("RECORD_REPLAY_DUMP"); dump != nullptr) {
        std::FILE* out = std::fopen(dump, "wb");
        if (out != nullptr) {
          std::fwrite(Games[g].Bytes.data(), 1, Games[g].Bytes.size(), out);
          std::fclose(out);
        }
      }
      std::fprintf(stderr, "game %zu (seed %llu): %s\n", g, static_cast<unsigned long long>(seed),
                   differs.c_str());
      status = 1;
      break;
    }
    const DecodedRecord decoded = DecodeRecord(Games[g].Bytes);
    ++compared;
    if (decoded.Record.Outcome != GameOutcome::Unfinished) {
      ++finished;
      finishedBytes += Games[g].Bytes.size();
      largestFinished = std::max(largestFinished, Games[g].Bytes.size());
    }
    recordedKeys += RecordedKeyCount(decoded.Record);
    bytes += Games[g].Bytes.size();
  }
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  std::filesystem::remove_all(dir);
  std::printf("%ld keys outside games; finished games' records: %zu bytes on average, %zu at most; ",
              player.keysOutside_, finished > 0 ? finishedBytes / finished : 0, largestFinished);
  std::printf("%ld keys typed, %zu games replayed (%zu finished), %zu recorded keys, %zu record bytes, %s\n",
              player.KeysTyped(), compared, finished, recordedKeys, bytes,
              status == 0 ? "all equal" : "DIFFERENT");
  return status;
}
