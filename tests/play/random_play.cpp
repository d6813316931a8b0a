// Plays the whole program with random keys on a virtual clock and checks, before every key, what a
// player relies on: the cursor on an uncovered cell of the board, lives and the shown score never
// below 0, the layer within the maze, and the maze itself unchanged but for what play may change.
//
//   random_play [--keys N] [--seed S]      (defaults: 20000 keys, seed 1)
//
// Exits 0 when no fault was seen, 1 on the first fault (with the seed, key number and what broke).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/headless/virtual_clock_backend.h"
#include "game/main_loop.h"
#include "game/program_reset.h"
#include "maze/maze_model.h"
#include "platform/backend.h"
#include "platform/end.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "random_keys.h"
#include "scores/score_table.h"
#include "shared/game_state.h"
#include "support/screen_text.h"

namespace {

struct Fault {
  std::string What;
};
struct KeysUsedUp {};

// The maze as generation left it, to tell play's changes from damage.
struct MazeSnapshot {
  std::int16_t Deepest = -1;
  std::int16_t Code[StorageLayers][BoardSize][BoardSize];
  std::int16_t Item[StorageLayers][BoardSize][BoardSize];
  std::int16_t Census[StorageLayers][CensusRows];
};

bool FreshStart(std::int16_t* startLayer) {
  // At the first key of a game only the start cell is Visited and its three neighbours Open.
  for (int layer = 0; layer <= GameState.DeepestLayer; ++layer) {
    int visited = 0, open = 0, other = 0;
    for (int r = 0; r < BoardSize; ++r)
      for (int c = 0; c < BoardSize; ++c) {
        const std::int16_t state = Maze.CellState[layer][r][c];
        if (state == Visited)
          ++visited;
        else if (state == Open)
          ++open;
        else if (state != Hidden)
          ++other;
      }
    if (visited == 1 && open == 3 && other == 0 && Maze.CellState[layer][0][0] == Visited) {
      *startLayer = static_cast<std::int16_t>(layer);
      return true;
    }
  }
  return false;
}

class RandomPlayBackend : public VirtualClockBackend {
 public:
  RandomPlayBackend(std::uint64_t seed, long keys) : rng_(seed), keysLeft_(keys) { Date = "12-22-2026"; }

  long Games() const { return games_; }
  long GamesAt(int difficulty) const { return gamesAt_[difficulty]; }
  long KeysTyped() const { return keysTyped_; }
  long Quits() const { return quits_; }
  void ProgramRestarted() {
    ++quits_;
    snapshot_.Deepest = -1;
    afterGame_ = false;
  }

  void SleepUntil(double seconds) override {
    // Tunes queue behind each other, so a burst of refused keys may hold a foreground tune for a
    // while; only a wait without a real end is a hang.
    if (seconds - Now > 3600.0) Fail("a wait of more than an hour");
    VirtualClockBackend::SleepUntil(seconds);
  }

 protected:
  void KeyWanted(double) override {
    if (++emptyWaits_ > 100000) Fail("the program polls without end");
    CheckInvariants();
    if (keysLeft_-- <= 0) throw KeysUsedUp{};
    ++keysTyped_;
    emptyWaits_ = 0;
    Now += 0.15;  // a quick player's pace
    QueueKey(NextKey());
  }

 private:
  [[noreturn]] void Fail(const std::string& what) {
    throw Fault{what + " (layer " + std::to_string(GameState.CurrentLayer) + ", row " +
                std::to_string(GameState.CursorRow) + ", column " + std::to_string(GameState.CursorColumn) +
                "; row 24 \"" + ScreenTextAt(24, 60, 21) + "\")"};
  }

  KeyString NextKey() { return RandomPlayerKey(rng_); }

  void CheckInvariants() {
    if (Screen.Mode != GraphicsMode) return;  // the farewell: nothing of a game to check
    std::int16_t startLayer = 0;
    const bool fresh = FreshStart(&startLayer);
    if (snapshot_.Deepest < 0 && !fresh) return;  // the title pages: no game yet
    if (snapshot_.Deepest != GameState.DeepestLayer || (fresh && !SameMaze())) {
      if (!fresh) Fail("the maze changed without a new game");
      TakeSnapshot();
      ++games_;
      ++gamesAt_[GameState.Difficulty < 0 || GameState.Difficulty > 9 ? 10 : GameState.Difficulty];
      afterGame_ = false;
    }
    if (GameState.Lives < 0) Fail("Lives below 0");
    if (GameState.CurrentLayer < 0 || GameState.CurrentLayer > GameState.DeepestLayer)
      Fail("CurrentLayer outside the maze");
    if (GameState.CursorRow < 0 || GameState.CursorRow > 12 || GameState.CursorColumn < 0 ||
        GameState.CursorColumn > 12)
      Fail("the cursor left the board");
    // At "Play again?" F7 and F8 only show the other layers; the cursor plays no part there.
    // It stays up under the help and score screens until the next game starts.
    if (ScreenTextAt(24, 60, 11) == "Play again?") afterGame_ = true;
    if (!afterGame_ &&
        Maze.CellState[GameState.CurrentLayer][GameState.CursorRow][GameState.CursorColumn] == Hidden)
      Fail("the cursor rests on a hidden cell");
    const std::string shown = ScreenTextAt(19, 60, 21);
    if (shown.rfind("Your score is", 0) == 0 && shown.find('-') != std::string::npos)
      Fail("a negative score is shown: " + shown);
    CheckMazeAgainstSnapshot();
  }

  bool SameMaze() const {
    return std::memcmp(snapshot_.Census, Maze.LayerCensus, sizeof snapshot_.Census) == 0 &&
           std::memcmp(snapshot_.Code, Maze.CellCode, sizeof snapshot_.Code) == 0;
  }

  void TakeSnapshot() {
    snapshot_.Deepest = GameState.DeepestLayer;
    std::memcpy(snapshot_.Code, Maze.CellCode, sizeof snapshot_.Code);
    std::memcpy(snapshot_.Item, Maze.CellItem, sizeof snapshot_.Item);
    std::memcpy(snapshot_.Census, Maze.LayerCensus, sizeof snapshot_.Census);
  }

  void CheckMazeAgainstSnapshot() {
    if (std::memcmp(snapshot_.Census, Maze.LayerCensus, sizeof snapshot_.Census) != 0)
      Fail("the census changed");
    int fatal = 0;
    for (int layer = 0; layer <= GameState.DeepestLayer; ++layer)
      for (int r = 0; r < BoardSize; ++r)
        for (int c = 0; c < BoardSize; ++c) {
          const std::int16_t code = Maze.CellCode[layer][r][c], was = snapshot_.Code[layer][r][c];
          if (code == FatalCode && was == DeathCode)
            ++fatal;
          else if (code != was)
            Fail("a cell code changed in play");
          const std::int16_t item = Maze.CellItem[layer][r][c], had = snapshot_.Item[layer][r][c];
          const bool allowed = item == had || (had == ExtraLife && item == NoItem) ||
                               (had == EnclosedDeath && item == EnclosedDeathShown);
          if (!allowed) Fail("an item changed in a way play cannot change it");
          const std::int16_t state = Maze.CellState[layer][r][c];
          if (state < Hidden || state > Visited) Fail("a cell state out of range");
        }
    if (fatal > 1) Fail("more than one fatal cell");
    if (fatal == 1 && GameState.Lives != 0) Fail("a fatal cell while lives are left");
  }

  std::mt19937_64 rng_;
  long keysLeft_;
  long keysTyped_ = 0;
  long games_ = 0;
  long gamesAt_[11] = {};  // by difficulty; [10] would be a difficulty out of range
  long quits_ = 0;
  long emptyWaits_ = 0;
  bool afterGame_ = false;
  MazeSnapshot snapshot_;
};

}  // namespace

int main(int argc, char** argv) {
  long keys = 20000;
  std::uint64_t seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--keys") == 0)
      keys = std::atol(argv[i + 1]);
    else if (std::strcmp(argv[i], "--seed") == 0)
      seed = std::strtoull(argv[i + 1], nullptr, 10);
  }
  // Score files go to a directory of their own.
  const auto dir =
      std::filesystem::temp_directory_path() / ("korvel-random-play-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);

  RandomPlayBackend backend(seed, keys);
  SetBackend(&backend);
  int status = 0;
  for (;;) {
    ResetProgramState();
    try {
      RunProgram();
    } catch (const ProgramEnded&) {
      backend.ProgramRestarted();  // the player left; start the program again
      continue;
    } catch (const KeysUsedUp&) {
      break;
    } catch (const Fault& fault) {
      std::fprintf(stderr, "fault after key %ld (seed %llu): %s\n", backend.KeysTyped(),
                   static_cast<unsigned long long>(seed), fault.What.c_str());
      status = 1;
      break;
    }
  }
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  std::filesystem::remove_all(dir);
  std::printf("%ld keys, %ld games, %ld program runs ended by the player, %s\n", backend.KeysTyped(),
              backend.Games(), backend.Quits(), status == 0 ? "no faults" : "FAULT");
  std::printf("games by difficulty:");
  for (int d = 0; d <= 9; ++d) std::printf(" %d:%ld", d, backend.GamesAt(d));
  std::printf("\n");
  if (backend.GamesAt(10) > 0) status = 1;
  return status;
}
