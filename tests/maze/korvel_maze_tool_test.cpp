// The korvel-maze tool: one JSON line per maze, the same bytes on every run, the mazes GenerateMaze gives;
// the maze of a code, the same one the game plays for that code.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/program_reset.h"
#include "maze/generation.h"
#include "maze/maze_check.h"
#include "maze/maze_code.h"
#include "maze/maze_model.h"
#include "platform/random.h"
#include "shared/game_state.h"

namespace {

// What a finished run left behind. status is the program's exit code, or -1 when the pipe could
// not be opened or the command did not exit normally.
struct RunResult {
  std::string output;
  int status;
};

// program: a program of the build; errors: what becomes of its standard error.
RunResult RunProgram(const std::string& program, const std::string& arguments,
                     const std::string& errors = "2>/dev/null") {
  // popen hands this line to a shell, so arguments may carry their own quotes, and the redirection
  // comes last. The pipe takes standard output alone; messages on standard error reach output only
  // if errors sends them there.
  const std::string command = std::string(KORVEL_BUILD_DIR) + "/" + program + " " + arguments + " " + errors;
  RunResult result{{}, -1};
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 65536> buffer{};
  std::size_t got = 0;
  // Reads until fread gives 0, at the end of the output, before pclose waits for the program;
  // closing earlier could cut off a program that is still writing. Appending by length keeps the
  // bytes exactly as they came.
  while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    result.output.append(buffer.data(), got);
  const int status = pclose(pipe);
  // pclose returns a wait status, not the exit code, so an exit with 2 has to be unpacked before
  // it can be compared with 2.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

RunResult RunTool(const std::string& arguments) { return RunProgram("korvel-maze", arguments); }

// getline drops each newline and gives no empty line after the last one: "a\nb\n" becomes two
// lines. Tests that care about the final newline must look at the raw output.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Puts one JSON maze into the program-wide grids.
void LoadMaze(const nlohmann::json& maze) {
  // DeepestLayer is set first because the size checks below depend on it. Layers beyond it keep
  // their old values. A failed ASSERT leaves only this function; the calling test goes on with
  // grids partly filled.
  GameState.Difficulty = maze.at("difficulty").get<std::int16_t>();
  GameState.DeepestLayer = maze.at("deepest_layer").get<std::int16_t>();
  // The order matches the first index of Maze.Planes: 0 is code, 1 is state, 2 is item.
  const char* names[3] = {"code", "state", "item"};
  for (int grid = 0; grid < 3; ++grid) {
    const nlohmann::json& layers = maze.at(names[grid]);
    ASSERT_EQ(layers.size(), static_cast<std::size_t>(GameState.DeepestLayer + 1));
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
      // Sizes are asserted before indexing, since reading past the end of a const JSON array is
      // undefined.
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
    // The 37 is written out while the loop runs to CensusRows, so the two have to change together.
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
  // Seeded once, before the loop: each GenerateMaze carries on from the draws of the one before.
  // Seeding inside the loop would give the first maze three times.
  SeedRandom(1);
  for (const std::string& line : lines) {
    const std::int16_t startLayer = GenerateMaze();
    // A copy is needed because LoadMaze overwrites Maze with the printed values; the copy is then
    // compared with them byte by byte.
    MazeGrids generated;
    std::memcpy(generated.Planes, Maze.Planes, sizeof generated.Planes);
    std::memcpy(generated.LayerCensus, Maze.LayerCensus, sizeof generated.LayerCensus);

    const nlohmann::json maze = nlohmann::json::parse(line);
    ASSERT_TRUE(maze.is_object());
    // rfind with position 0 can match only at the start of the line, so this is a prefix test.
    EXPECT_EQ(line.rfind("{\"difficulty\":9,\"start_layer\":", 0), 0u);
    EXPECT_EQ(maze.at("start_layer").get<int>(), startLayer);
    EXPECT_EQ(maze.at("deepest_layer").get<int>(), 6);
    LoadMaze(maze);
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
  EXPECT_EQ(line.rfind("{\"difficulty\":0,\"start_layer\":0,\"deepest_layer\":0,\"code\":[[[", 0), 0u);
  // The three closing brackets end the grid before, so each search also shows that the next key
  // follows it directly. Rising positions then prove the key order.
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
  // The time differs from run to run, so only the text around it is fixed. From "25 mazes in 0.1
  // s\n" the two cuts would leave "0.1".
  const std::string head = "25 mazes in ", tail = " s\n";
  // Must hold before the cuts below: it leaves at least one character for the time and keeps the
  // unsigned subtraction from wrapping.
  ASSERT_GT(result.output.size(), head.size() + tail.size()) << result.output;
  EXPECT_EQ(result.output.substr(0, head.size()), head);
  EXPECT_EQ(result.output.substr(result.output.size() - tail.size()), tail);
  const std::string seconds =
      result.output.substr(head.size(), result.output.size() - head.size() - tail.size());
  EXPECT_EQ(seconds.find_first_not_of("0123456789."), std::string::npos) << seconds;
}

TEST(KorvelMazeToolTest, RefusesBadArguments) {
  // In turn: no difficulty, a difficulty one past the highest, no seed, a seed that is no number,
  // a negative count and an unknown option.
  for (const char* arguments :
       {"--seed 1", "--difficulty 10 --seed 1", "--difficulty 3", "--difficulty 3 --seed x",
        "--difficulty 3 --seed 1 --count -1", "--difficulty 3 --seed 1 --colour"}) {
    const RunResult result = RunTool(arguments);
    EXPECT_EQ(result.status, 2) << arguments;
    EXPECT_EQ(result.output, "") << arguments;
  }
}

TEST(KorvelMazeToolTest, PrintCodeAddsEachMazesCodeAndNothingElse) {
  const RunResult plain = RunTool("--difficulty 9 --seed 1 --count 3");
  const RunResult coded = RunTool("--difficulty 9 --seed 1 --count 3 --print-code");
  ASSERT_EQ(coded.status, 0);
  const std::vector<std::string> plainLines = Lines(plain.output);
  const std::vector<std::string> codedLines = Lines(coded.output);
  ASSERT_EQ(codedLines.size(), 3u);
  EXPECT_EQ(plain.output.find("maze_code"), std::string::npos);
  for (std::size_t i = 0; i < codedLines.size(); ++i) {
    // The line as before, with the code as one more field at its end.
    const std::size_t added = codedLines[i].rfind(",\"maze_code\":\"");
    ASSERT_NE(added, std::string::npos);
    // Cutting at the comma also removes the closing brace, so it is put back before comparing.
    EXPECT_EQ(codedLines[i].substr(0, added) + "}", plainLines[i]);
    const std::string code = nlohmann::json::parse(codedLines[i]).at("maze_code");
    CodedMaze maze;
    std::string why;
    ASSERT_TRUE(ReadMazeCode(code, maze, why)) << code << ": " << why;
    EXPECT_EQ(maze.Difficulty, 9);
    // The position holds the seed in thousandths, so seed 1 reads 1000. All three codes share it
    // and differ in their draws, which are 0 only for the first maze.
    EXPECT_EQ(maze.Position.Seed, 1000u);
    EXPECT_EQ(maze.Position.Draws == 0, i == 0) << code;

    // Each code prints its maze on its own: a later one too, drawn on grids no other maze has used.
    const RunResult alone = RunTool("--code " + code);
    ASSERT_EQ(alone.status, 0) << code;
    EXPECT_EQ(alone.output, plainLines[i] + "\n") << code;
    // Typed as a player might.
    std::string typed = code;
    // The cast to unsigned char is needed because tolower is undefined for negative values. The
    // quotes in the next line keep the blanks inside one shell argument.
    for (char& c : typed) c = c == '-' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(RunTool("--code '" + typed + "'").output, alone.output) << typed;
  }
}

TEST(KorvelMazeToolTest, ACodeGivesTheMazeTheGameIsOn) {
  // Each pair is a seed in thousandths and a count of draws. The cases include a start in the
  // middle of a sequence, with 4321 draws, and a negative seed, which wraps around in the unsigned
  // field.
  const std::string codes[] = {MazeCodeOf(0, {43'200'000, 0}), MazeCodeOf(8, {12'345'678, 0}),
                               MazeCodeOf(9, {86'399'999, 4321}),
                               MazeCodeOf(7, {static_cast<std::uint64_t>(-1000), 0})};
  const std::string state = ::testing::TempDir() + "korvel_maze_code_state.json";
  for (const std::string& code : codes) {
    const RunResult tool = RunTool("--code " + code);
    ASSERT_EQ(tool.status, 0) << code;
    const nlohmann::json maze = nlohmann::json::parse(tool.output);
    // The game after its title pages, at its first turn; the game the run before left unfinished
    // would go on instead.
    std::filesystem::remove(::testing::TempDir() + "KORVEL.REC");
    const RunResult game =
        RunProgram("korvel-headless", "--maze " + code + " --dir " + ::testing::TempDir() +
                                          " --keys 'Space Space Space' --end-state " + state);
    ASSERT_EQ(game.status, 3) << code;
    std::ifstream in(state);
    const nlohmann::json played = nlohmann::json::parse(in);
    EXPECT_EQ(played["GameState"]["Difficulty"], maze["difficulty"]) << code;
    // Holds because no move has been made yet, so the current layer is still the start layer.
    EXPECT_EQ(played["GameState"]["CurrentLayer"], maze["start_layer"]) << code;
    EXPECT_EQ(played["GameState"]["DeepestLayer"], maze["deepest_layer"]) << code;
    // Compares whole nested arrays, so the number of layers must agree as well as the cells.
    EXPECT_EQ(played["Maze"]["CellCode"], maze["code"]) << code;
    EXPECT_EQ(played["Maze"]["CellItem"], maze["item"]) << code;
  }
}

TEST(KorvelMazeToolTest, RefusesAMistypedCode) {
  const std::string good = MazeCodeOf(8, {43'200'000, 0});
  std::string mistyped = good;
  // Index 5 is the last letter of the first group, after the digit and the hyphen. Choosing R when
  // it is already Q makes sure the code really changes.
  mistyped[5] = mistyped[5] == 'Q' ? 'R' : 'Q';
  std::string swapped = good;
  std::swap(swapped[2], swapped[3]);
  // Swapping two equal letters would change nothing and leave a valid code, so the sample must
  // have different ones here.
  ASSERT_NE(swapped, good);
  // The last two add an option to a good code: a code already fixes seed and difficulty, so
  // neither may be given beside it.
  const std::string refused[] = {
      mistyped, swapped, "''", "8-K3QZ", "8-U3QZ-9TWM", good + " --seed 3", good + " --difficulty 2"};
  for (const std::string& arguments : refused) {
    const RunResult result = RunProgram("korvel-maze", "--code " + arguments, "2>&1");
    EXPECT_EQ(result.status, 2) << arguments;
    EXPECT_NE(result.output.find("code"), std::string::npos) << arguments << ": " << result.output;
    EXPECT_EQ(result.output.find("{"), std::string::npos) << arguments;
  }
  const RunResult told = RunProgram("korvel-maze", "--code " + mistyped, "2>&1");
  EXPECT_EQ(told.output,
            "korvel-maze: maze code '" + mistyped + "' refused: a letter is mistyped or two are swapped\n");

  // The game plays on with a maze of its own; korvel-headless says why on stderr, as the desktop does.
  const RunResult game =
      RunProgram("korvel-headless", "--maze " + mistyped + " --dir " + ::testing::TempDir() + " --keys ''",
                 "2>&1 >/dev/null");
  EXPECT_EQ(game.status, 3);
  // Takes the first line with its newline. Without a newline, npos + 1 wraps to 0, the text is
  // empty and the comparison fails.
  EXPECT_EQ(game.output.substr(0, game.output.find('\n') + 1),
            "korvel-headless: maze code '" + mistyped +
                "' refused: a letter is mistyped or two are swapped; the first game has a new maze\n");
}

}  // namespace
