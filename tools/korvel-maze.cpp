// Prints generated mazes as JSON lines: korvel-maze --difficulty D --seed S [--count N] [--quiet], or
// --code CODE for the maze of a code; --print-code adds each maze's code to its line.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "game/program_reset.h"
#include "maze/generation.h"
#include "maze/maze_code.h"
#include "maze/maze_model.h"
#include "platform/random.h"
#include "shared/game_state.h"

namespace {

// Appends grid [layer 0..deepest][row][column] as nested JSON arrays.
void AppendGrid(std::string& line, const std::int16_t (&grid)[StorageLayers][BoardSize][BoardSize],
                int deepest) {
  line += '[';
  // The deepest layer is included, so deepest 0 still gives one layer and deepest 2 gives three.
  // Commas go before every element but the first, since JSON allows none at the end.
  for (int layer = 0; layer <= deepest; ++layer) {
    line += layer == 0 ? "[" : ",[";
    for (int row = 0; row < BoardSize; ++row) {
      line += row == 0 ? "[" : ",[";
      for (int column = 0; column < BoardSize; ++column) {
        if (column > 0) line += ',';
        line += std::to_string(grid[layer][row][column]);
      }
      line += ']';
    }
    line += ']';
  }
  line += ']';
}

// code: the maze's code, added as "maze_code" after the fields every line has; empty: not added.
std::string MazeLine(int difficulty, int startLayer, const std::string& code) {
  // The line is built from the global Maze and GameState, so it describes the latest maze and must
  // be made before the next one is generated.
  const int deepest = GameState.DeepestLayer;
  std::string line = "{\"difficulty\":" + std::to_string(difficulty) +
                     ",\"start_layer\":" + std::to_string(startLayer) +
                     ",\"deepest_layer\":" + std::to_string(deepest) + ",\"code\":";
  AppendGrid(line, Maze.CellCode, deepest);
  line += ",\"state\":";
  AppendGrid(line, Maze.CellState, deepest);
  line += ",\"item\":";
  AppendGrid(line, Maze.CellItem, deepest);
  line += ",\"census\":[";
  for (int layer = 0; layer <= deepest; ++layer) {
    line += layer == 0 ? "[" : ",[";
    for (int row = 0; row < CensusRows; ++row) {
      if (row > 0) line += ',';
      line += std::to_string(Maze.LayerCensus[layer][row]);
    }
    line += ']';
  }
  line += ']';
  if (!code.empty()) line += ",\"maze_code\":\"" + code + "\"";
  line += "}\n";
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Prints generated mazes as JSON lines."};
  int difficulty = 0;
  double seed = 0;
  std::string code;
  long count = 1;
  bool quiet = false;
  bool printCode = false;
  CLI::Option* difficultyOption =
      app.add_option("--difficulty", difficulty, "difficulty 0..9")->check(CLI::Range(0, 9));
  CLI::Option* seedOption = app.add_option("--seed", seed, "the random seed, a real number");
  app.add_option("--code", code, "the maze of a maze code instead of a difficulty and a seed")
      ->excludes(difficultyOption)
      ->excludes(seedOption);
  app.add_option("--count", count, "how many mazes to generate in a row")->check(CLI::NonNegativeNumber);
  app.add_flag("--quiet", quiet, "print only the number of mazes and the time they took");
  app.add_flag("--print-code", printCode, "add each maze's code to its line as \"maze_code\"");
  // Asking for help also arrives as a ParseError; app.exit prints the text and returns 0 for it,
  // while the library's other codes all become 2, the status used here for bad arguments.
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const int status = app.exit(error);
    return status == 0 ? 0 : 2;
  }
  CodedMaze coded;
  // The count test catches --code given with an empty text, which then goes to ReadMazeCode
  // instead of being taken for a missing option.
  if (!code.empty() || app.count("--code") > 0) {
    std::string why;
    if (!ReadMazeCode(code, coded, why)) {
      std::fprintf(stderr, "korvel-maze: maze code '%s' refused: %s\n", ShownMazeCode(code, 40).c_str(),
                   why.c_str());
      return 2;
    }
  } else if (difficultyOption->count() == 0 || seedOption->count() == 0) {
    std::fputs("korvel-maze: --difficulty and --seed are required, or --code\n", stderr);
    return 2;
  }

  // The reset comes first because it covers the whole program's state; difficulty and random
  // position set before it would not be sure to last.
  ResetProgramState();
  GameState.FirstMaze = 0;
  if (!code.empty()) {
    difficulty = coded.Difficulty;
    // A code holds a position in the random sequence rather than a seed, so the generator is put
    // there directly.
    SetRandomPosition(coded.Position);
  } else {
    SeedRandom(seed);
  }
  GameState.Difficulty = static_cast<std::int16_t>(difficulty);
  const auto started = std::chrono::steady_clock::now();
  // The generator is not seeded again between rounds: each maze takes up the random sequence where
  // the one before left it. A count of 0 prints no maze lines.
  for (long i = 0; i < count; ++i) {
    // The code must be taken before GenerateMaze, which moves the random position on; taken
    // afterwards it would hold the position where the next maze starts.
    const std::string mazeCode =
        printCode ? MazeCodeOf(GameState.Difficulty, CurrentRandomPosition()) : std::string();
    const std::int16_t startLayer = GenerateMaze();
    // With --quiet no line is built at all, so the time printed at the end leaves out the
    // formatting and output of the mazes.
    if (!quiet) std::fputs(MazeLine(difficulty, startLayer, mazeCode).c_str(), stdout);
  }
  if (quiet) {
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    std::printf("%ld mazes in %.3f s\n", count, took.count());
  }
  return 0;
}
