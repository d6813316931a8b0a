// The korvel-maze tool: one JSON line per maze, the same bytes on every run, the mazes GenerateMaze gives.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/program_reset.h"
#include "maze/generation.h"
#include "maze/maze_check.h"
#include "maze/maze_model.h"
#include "platform/random.h"
#include "shared/game_state.h"

namespace {

// Holds what the tool wrote to standard output and its exit code; status stays -1 if the pipe
// could not be opened or the command did not exit normally.
struct RunResult {
  std::string output;
  int status;
};

// Runs the built tool through the shell, which splits the arguments at spaces. Error text is
// thrown away, so output compares standard output alone.
RunResult RunTool(const std::string& arguments) {
  const std::string command = std::string(KORVEL_BUILD_DIR) + "/korvel-maze " + arguments + " 2>/dev/null";
  RunResult result{{}, -1};
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 65536> buffer{};
  std::size_t got = 0;
  // Reads until end of file before closing: pclose waits for the command, and closing the pipe
  // early could cut the tool off in the middle of its output.
  while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    result.output.append(buffer.data(), got);
  const int status = pclose(pipe);
  // pclose returns a wait status, not the exit code itself, so the code has to be unpacked before
  // a test can compare it with 0 or 2.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// Splits text at newlines and drops them. A last line comes out the same with or without its
// newline, so a caller that cares must check for it separately.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Puts one JSON maze into the program-wide grids.
void LoadMaze(const nlohmann::json& maze) {
  GameState.Difficulty = maze.at("difficulty").get<std::int16_t>();
  // Must be set before the grids are read, since the size checks below expect DeepestLayer + 1
  // layers: 7 for a deepest layer of 6.
  GameState.DeepestLayer = maze.at("deepest_layer").get<std::int16_t>();
  // The order matters: each name's position is also the first index into Maze.Planes.
  const char* names[3] = {"code", "state", "item"};
  for (int grid = 0; grid < 3; ++grid) {
    const nlohmann::json& layers = maze.at(names[grid]);
    // A failed ASSERT leaves only LoadMaze, with the grids partly filled; the calling test carries
    // on.
    ASSERT_EQ(layers.size(), static_cast<std::size_t>(GameState.DeepestLayer + 1));
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
      ASSERT_EQ(layers[layer].size(), 13u);
      for (int row = 0; row < BoardSize; ++row) {
        ASSERT_EQ(layers[layer][row].size(), 13u);
        for (int column = 0; column < BoardSize; ++column) {
          Maze.Planes[grid][layer][row][column] = layers[layer][row][column].get<std::int16_t>();
        }
      }
    }
  }
  const nlohmann::json& census = maze.at("census");
  ASSERT_EQ(census.size(), static_cast<std::size_t>(GameState.DeepestLayer + 1));
  for (std::size_t layer = 0; layer < census.size(); ++layer) {
    ASSERT_EQ(census[layer].size(), 37u);
    for (int row = 0; row < CensusRows; ++row)
      Maze.LayerCensus[layer][row] = census[layer][row].get<std::int16_t>();
  }
}

TEST(KorvelMazeToolTest, PrintsValidMazesTheSameOnEveryRun) {
  const RunResult first = RunTool("--difficulty 9 --seed 1 --count 3");
  ASSERT_EQ(first.status, 0);
  const std::vector<std::string> lines = Lines(first.output);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(first.output.back(), '\n');
  EXPECT_EQ(RunTool("--difficulty 9 --seed 1 --count 3").output, first.output);

  // The lines are the three mazes GenerateMaze makes in a row from the seed.
  ResetProgramState();
  GameState.Difficulty = 9;
  // Seeded once, before the loop, so the second and third mazes continue the same run of draws as
  // the tool's.
  SeedRandom(1);
  for (const std::string& line : lines) {
    const std::int16_t startLayer = GenerateMaze();
    // LoadMaze overwrites the program-wide grids, so the generated ones are copied first for the
    // byte comparison below.
    MazeGrids generated;
    std::memcpy(generated.Planes, Maze.Planes, sizeof generated.Planes);
    std::memcpy(generated.LayerCensus, Maze.LayerCensus, sizeof generated.LayerCensus);

    const nlohmann::json maze = nlohmann::json::parse(line);
    ASSERT_TRUE(maze.is_object());
    EXPECT_EQ(line.rfind("{\"difficulty\":9,\"start_layer\":", 0), 0u);
    EXPECT_EQ(maze.at("start_layer").get<int>(), startLayer);
    EXPECT_EQ(maze.at("deepest_layer").get<int>(), 6);
    LoadMaze(maze);
    // Runs after LoadMaze, so it checks the maze as printed, not the one just generated.
    EXPECT_EQ(CheckMaze(startLayer), "");
    EXPECT_EQ(std::memcmp(generated.Planes, Maze.Planes, sizeof generated.Planes), 0);
    EXPECT_EQ(std::memcmp(generated.LayerCensus, Maze.LayerCensus, sizeof generated.LayerCensus), 0);
  }
}

TEST(KorvelMazeToolTest, OneLayerMazeAndKeyOrder) {
  const RunResult result = RunTool("--difficulty 0 --seed 2.5");
  ASSERT_EQ(result.status, 0);
  const std::vector<std::string> lines = Lines(result.output);
  ASSERT_EQ(lines.size(), 1u);
  const std::string& line = lines[0];
  // With no --count the tool prints one maze. Searching backwards from position 0 can match only
  // at the start of the line.
  EXPECT_EQ(line.rfind("{\"difficulty\":0,\"start_layer\":0,\"deepest_layer\":0,\"code\":[[[", 0), 0u);
  const std::size_t state = line.find("]]],\"state\":[[[4,1,0,0,");
  const std::size_t item = line.find("]]],\"item\":[[[");
  const std::size_t census = line.find("]]],\"census\":[[");
  EXPECT_NE(state, std::string::npos);
  EXPECT_LT(state, item);
  EXPECT_LT(item, census);
  EXPECT_EQ(line.substr(line.size() - 3), "]]}");
  EXPECT_EQ(line.find(' '), std::string::npos);
}

TEST(KorvelMazeToolTest, QuietPrintsOnlyTheCountAndTime) {
  const RunResult result = RunTool("--difficulty 7 --seed 3 --count 25 --quiet");
  ASSERT_EQ(result.status, 0);
  const std::string head = "25 mazes in ", tail = " s\n";
  // Leaves at least one character between head and tail, so the length below cannot wrap round:
  // "25 mazes in 0.12 s" and its newline make 19 characters, and 19 - 12 - 3 leaves the 4 of
  // "0.12".
  ASSERT_GT(result.output.size(), head.size() + tail.size()) << result.output;
  EXPECT_EQ(result.output.substr(0, head.size()), head);
  EXPECT_EQ(result.output.substr(result.output.size() - tail.size()), tail);
  const std::string seconds =
      result.output.substr(head.size(), result.output.size() - head.size() - tail.size());
  EXPECT_EQ(seconds.find_first_not_of("0123456789."), std::string::npos) << seconds;
}

TEST(KorvelMazeToolTest, RefusesBadArguments) {
  // In turn: no difficulty, difficulty out of range, no seed, a seed that is not a number, a
  // negative count, an unknown option.
  for (const char* arguments :
       {"--seed 1", "--difficulty 10 --seed 1", "--difficulty 3", "--difficulty 3 --seed x",
        "--difficulty 3 --seed 1 --count -1", "--difficulty 3 --seed 1 --colour"}) {
    const RunResult result = RunTool(arguments);
    EXPECT_EQ(result.status, 2) << arguments;
    EXPECT_EQ(result.output, "") << arguments;
  }
}

}  // namespace
