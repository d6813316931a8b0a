// Whole runs: the score file in the program's directory is loaded, shown and written back on leaving.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "maze/maze_model.h"
#include "scores/score_fixture.h"
#include "support/headless_run.h"
#include "support/screen_text.h"

namespace {

// Plays whole runs of the program from scripted keys, then checks the screen, the game state and
// the score file left in the run's directory. A run that stops for lack of keys keeps its last
// screen for inspection, while a run that ended has had its chance to write the file. Each
// RunScript call starts again from the title pages, so a longer script repeats the keys of the
// shorter one before it. The lost game needs two runs: the first brings up a maze from which the
// keys are planned, and the second plays them.
constexpr const char* TitlePages = "Space Space Space ";

class ScoreRunTest : public ::testing::Test {
 protected:
  // Points the run at the temporary directory and puts the worked example there before a script
  // starts, as the file is read at start-up.
  void SetUp() override {
    options.Directory = directory.Path.string();
    WriteBytes((directory.Path / "KORVEL.SCO").string(), WorkedExampleBytes());
  }
  std::string ScoreFile() { return ReadBytes((directory.Path / "KORVEL.SCO").string()); }

  InTempDirectory directory;
  ScriptRunOptions options;
};

TEST_F(ScoreRunTest, LoadedAtStartShownByF4AndSavedByteForByte) {
  // The script ends with the score screen open, so its text can still be read.
  ScriptRun shown = RunScript(std::string(TitlePages) + "F4", options);
  ASSERT_EQ(shown.Status, RunScriptUsedUp) << shown.Error;
  EXPECT_EQ(GameState.Difficulty, 3);
  EXPECT_EQ(ScreenTextAt(2, 11, 3), "Ace");
  EXPECT_EQ(ScreenTextAt(3, 11, 8), "Blue Jay");
  // The row of difficulty 3: one win, no losses, a high score of 57.
  EXPECT_EQ(ScreenTextAt(19, 60, 21), "   3    1     0    57");
  EXPECT_EQ(ScreenTextAt(11, 60, 17), "F1 for additional");

  // Leave the screen, quit the game, decline another: the file comes back as it was.
  ScriptRun left = RunScript(std::string(TitlePages) + "F4 x F3 y n", options);
  ASSERT_EQ(left.Status, RunEnded) << left.Error;
  EXPECT_EQ(ScoreFile(), WorkedExampleBytes());
}

TEST_F(ScoreRunTest, QuittingWithoutOpeningTheScreenShowsItOnce) {
  ScriptRun quitting = RunScript(std::string(TitlePages) + "F3 y n", options);
  ASSERT_EQ(quitting.Status, RunScriptUsedUp) << quitting.Error;
  EXPECT_EQ(ScreenTextAt(2, 11, 3), "Ace");
  EXPECT_EQ(ScreenTextAt(11, 60, 21), std::string(21, ' '));  // no options when leaving
  EXPECT_EQ(ScreenTextAt(24, 60, 18), "Any key to go on \xDB");

  // F10 serves here as the key to go on. The unchanged file shows that it does not clear the table
  // on the screen shown when leaving, unlike on the one opened with F4.
  ScriptRun ended = RunScript(std::string(TitlePages) + "F3 y n F10", options);
  ASSERT_EQ(ended.Status, RunEnded) << ended.Error;
  EXPECT_EQ(ScoreFile(), WorkedExampleBytes());
}

// The table is emptied but the difficulty of 3 stays in the header. No key is needed after the
// last n, because the score screen was already opened during the game.
TEST_F(ScoreRunTest, F10ThenLeavingWritesTheEmptyTable) {
  ScriptRun run = RunScript(std::string(TitlePages) + "F4 F10 F3 y n", options);
  ASSERT_EQ(run.Status, RunEnded) << run.Error;
  EXPECT_EQ(ScoreFile(), EmptyTableBytes(3));
}

// Keys that play the maze left by a run: step onto safe cells in the order they can be reached,
// then onto a death cell, so that the single life is lost with some points on the score.
class LosingGame {
 public:
  // Must be built while Maze holds the maze to be played. The walk starts at the corner (0, 0),
  // with that cell and its neighbours uncovered.
  explicit LosingGame(int layer) : layer_(layer) {
    Uncover(0, 0);
    cursor_ = {0, 0};
  }

  // Searches outwards from the corner for safe cells without items and steps onto them in the
  // order found. Each was found from an earlier one, so it is already uncovered when its turn
  // comes. The keys end on the first item-free death cell beside any of them, or the result is
  // empty if there is none.
  std::string Keys(int safeSteps) {
    std::deque<Cell> reach = {{0, 0}};
    std::vector<Cell> order;
    bool seen[BoardSize][BoardSize] = {};
    seen[0][0] = true;
    // The start counts as a cell of the order but not as a step, hence the + 1: 12 steps need 13
    // cells.
    while (!reach.empty() && static_cast<int>(order.size()) < safeSteps + 1) {
      const Cell cell = reach.front();
      reach.pop_front();
      order.push_back(cell);
      for (const Cell& next : Neighbours(cell)) {
        if (seen[next.first][next.second] || !Plain(next) || IsDeath(next) || next == Cell{12, 12}) continue;
        // Marked when queued rather than when taken out, so that a cell with several neighbours is
        // not queued twice.
        seen[next.first][next.second] = true;
        reach.push_back(next);
      }
    }
    std::string keys;
    for (std::size_t i = 1; i < order.size(); ++i) keys += StepOnto(order[i]);
    for (const Cell& cell : order)
      for (const Cell& next : Neighbours(cell))
        if (IsDeath(next) && Plain(next)) {
          keys += WalkTo(cell);  // two statements: the walk must be planned before the step
          return keys + StepOnto(next);
        }
    return {};
  }

 private:
  using Cell = std::pair<int, int>;

  // Up to eight cells, diagonals included, cut off at the board's edge: (0, 0) has three.
  static std::vector<Cell> Neighbours(const Cell& cell) {
    std::vector<Cell> cells;
    for (int dr = -1; dr <= 1; ++dr)
      for (int dc = -1; dc <= 1; ++dc) {
        const int r = cell.first + dr, c = cell.second + dc;
        if ((dr != 0 || dc != 0) && r >= 0 && r < BoardSize && c >= 0 && c < BoardSize)
          cells.push_back({r, c});
      }
    return cells;
  }
  bool IsDeath(const Cell& cell) const { return Maze.CellCode[layer_][cell.first][cell.second] == DeathCode; }
  bool Plain(const Cell& cell) const { return Maze.CellItem[layer_][cell.first][cell.second] == NoItem; }
  void Uncover(int row, int column) {
    uncovered_[row][column] = true;
    for (const Cell& next : Neighbours({row, column})) uncovered_[next.first][next.second] = true;
  }

  // Cursor keys through uncovered safe cells, one cell per key.
  std::string WalkTo(const Cell& target) {
    // A breadth-first search gives a shortest path. The target must be reachable through uncovered
    // cells, since the path is traced back without a check.
    std::string keys;
    std::deque<Cell> queue = {cursor_};
    // Holds the cell each one was reached from, and -1 for those not reached yet. The start points
    // to itself, so it is not entered again.
    std::vector<std::vector<Cell>> from(BoardSize, std::vector<Cell>(BoardSize, {-1, -1}));
    from[cursor_.first][cursor_.second] = cursor_;
    while (!queue.empty()) {
      const Cell cell = queue.front();
      queue.pop_front();
      for (const Cell& next : Neighbours(cell)) {
        if (from[next.first][next.second].first >= 0 || !uncovered_[next.first][next.second]) continue;
        // A death cell may end the walk but not lie on its way.
        if (IsDeath(next) && next != target) continue;
        from[next.first][next.second] = cell;
        queue.push_back(next);
      }
    }
    std::vector<Cell> path;
    for (Cell cell = target; cell != cursor_; cell = from[cell.first][cell.second])
      path.insert(path.begin(), cell);
    // Indexed by the change of row and column, each plus 1: from (4, 4) to (3, 5) is names[0][2],
    // PgUp.
    static const char* const names[3][3] = {
        {"Home", "Up", "PgUp"}, {"Left", "", "Right"}, {"End", "Down", "PgDn"}};
    Cell at = cursor_;
    for (const Cell& cell : path) {
      keys += std::string(names[cell.first - at.first + 1][cell.second - at.second + 1]) + " ";
      at = cell;
    }
    cursor_ = target;
    return keys;
  }

  // The walk is planned before the cell's neighbours are marked uncovered, because they open up
  // only with Enter.
  std::string StepOnto(const Cell& cell) {
    std::string keys = WalkTo(cell) + "Enter ";
    Uncover(cell.first, cell.second);
    return keys;
  }

  int layer_;
  Cell cursor_;
  bool uncovered_[BoardSize][BoardSize] = {};
};

TEST_F(ScoreRunTest, LostGameIsRecordedWithTheTypedNameAndSaved) {
  // Without a file the run starts with an empty table at difficulty 0, so the new game becomes the
  // first entry.
  std::filesystem::remove(directory.Path / "KORVEL.SCO");
  options.Date = "03-09-1994";
  ScriptRun first = RunScript(TitlePages, options);
  ASSERT_EQ(first.Status, RunScriptUsedUp) << first.Error;
  ASSERT_EQ(GameState.Difficulty, 0);
  const std::string moves = LosingGame(GameState.CurrentLayer).Keys(12);
  ASSERT_FALSE(moves.empty());

  // Keys typed ahead during the end of the game must not reach the name.
  ScriptRun game =
      RunScript(std::string(TitlePages) + moves + "[ z z ] Enter \"Tester\" Enter n x x", options);
  ASSERT_EQ(game.Status, RunEnded) << game.Error << " keys: " << moves;
  ASSERT_GT(GameState.Score, 0) << "the walk should earn points before the death step";
  const std::string file = ScoreFile();
  EXPECT_EQ(file.substr(0, 5), "1,0\r\n");
  // The line is cut at its CR LF; 40 characters are more than it can fill. The positive score
  // marks the game as lost.
  EXPECT_EQ(file.substr(5, 40).substr(0, file.substr(5).find("\r\n")),
            "\"Tester\",0," + std::to_string(GameState.Score) + ",\"03-09-1994\"");
  const std::string counters = "0,1," + std::to_string(GameState.Score) + "\r\n";
  // The first counter line follows the 5-byte header, the Tester line with its CR LF and 21 empty
  // entries of 13 bytes.
  EXPECT_EQ(file.substr(5 + file.substr(5).find("\r\n") + 2 + 21 * 13, counters.size()), counters);
}

}  // namespace
