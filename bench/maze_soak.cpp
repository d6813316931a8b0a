// Generates many mazes of every difficulty, checks each one, and reports how many draws the busiest
// placement of every draw-until-accepted loop needed.
//   maze_soak [--count N] [--seed S] [--difficulty D]
// N mazes per difficulty (default 100000), difficulty d seeded with S + d (default 1), every
// difficulty unless one is named.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/program_reset.h"
#include "maze/draws.h"
#include "maze/generation.h"
#include "maze/maze_check.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "shared/game_state.h"

// Runs generation and checking in a loop for each chosen difficulty, then prints a table of draw
// counts with one row per loop and one column per difficulty. The generator's state, the maze and
// the draw tally are shared program state, so each difficulty sets its difficulty, seeds and
// clears the tally before its first maze, and copies the tally out after its last. The exit code
// is 0 when every check passed, 1 when a maze was faulty and 2 for bad arguments.
int main(int argc, char** argv) {
  long count = 100000;
  double seed = 1;
  // -1 selects every difficulty.
  int only = -1;
  for (int i = 1; i < argc; ++i) {
    // An option given last, without its value, fails the i + 1 test in each branch and ends in the
    // usage message.
    if (std::strcmp(argv[i], "--count") == 0 && i + 1 < argc) {
      count = std::strtol(argv[++i], nullptr, 10);
    } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
      seed = std::strtod(argv[++i], nullptr);
    } else if (std::strcmp(argv[i], "--difficulty") == 0 && i + 1 < argc) {
      only = static_cast<int>(std::strtol(argv[++i], nullptr, 10));
    } else {
      std::fprintf(stderr, "usage: maze_soak [--count N] [--seed S] [--difficulty D]\n");
      return 2;
    }
  }
  if (count < 0 || only > HighestDifficulty) {
    std::fprintf(stderr, "maze_soak: --count must not be negative and --difficulty must be 0..9\n");
    return 2;
  }

  ResetProgramState();
  long faults = 0;
  std::int32_t most[HighestDifficulty + 1][DrawLoopCount] = {};
  long long skipped[HighestDifficulty + 1][DrawLoopCount] = {};
  std::printf("%ld mazes per difficulty, difficulty d seeded with %g + d\n", count, seed);
  for (std::int16_t difficulty = 0; difficulty <= HighestDifficulty; ++difficulty) {
    if (only >= 0 && difficulty != only) continue;
    GameState.Difficulty = difficulty;
    // The seed depends on the difficulty and not on the loops run before it: with --seed 5,
    // difficulty 3 starts from 8 whether it runs alone or after 0 to 2.
    SeedRandom(seed + difficulty);
    ResetDrawTally();
    const auto started = std::chrono::steady_clock::now();
    for (long i = 0; i < count; ++i) {
      const std::int16_t startLayer = GenerateMaze();
      const std::string fault = CheckMaze(startLayer);
      // The count goes up only for a faulty maze, because && stops at an empty message. Printing
      // ends after 20 faults over all difficulties together, while counting goes on for the total
      // and the exit code.
      if (!fault.empty() && ++faults <= 20) {
        std::printf("difficulty %d, maze %ld: %s\n", difficulty, i + 1, fault.c_str());
      }
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    std::printf("difficulty %d: %.1f s with checks\n", difficulty, took.count());
    std::fflush(stdout);
    for (int loop = 0; loop < DrawLoopCount; ++loop) {
      // Copied now, since the reset for the next difficulty would lose these figures before the
      // table is printed.
      most[difficulty][loop] = DrawTally.MostDraws[loop];
      skipped[difficulty][loop] = DrawTally.Skipped[loop];
    }
  }
  std::printf("\nmost draws one placement needed (skipped placements in brackets), by difficulty\n");
  std::printf("%-20s", "loop");
  for (int difficulty = 0; difficulty <= HighestDifficulty; ++difficulty) {
    if (only < 0 || difficulty == only) std::printf("%9d", difficulty);
  }
  std::printf("\n");
  for (int loop = 0; loop < DrawLoopCount; ++loop) {
    std::printf("%-20s", DrawLoopNames[loop]);
    for (int difficulty = 0; difficulty <= HighestDifficulty; ++difficulty) {
      if (only >= 0 && difficulty != only) continue;
      // Number and brackets are joined into one string first, so that the %9s keeps the columns in
      // line with the %9d headings.
      std::string cell = std::to_string(most[difficulty][loop]);
      if (skipped[difficulty][loop] > 0) cell += " (" + std::to_string(skipped[difficulty][loop]) + ")";
      std::printf("%9s", cell.c_str());
    }
    std::printf("\n");
  }
  std::printf("%ld faulty mazes\n", faults);
  return faults == 0 ? 0 : 1;
}
