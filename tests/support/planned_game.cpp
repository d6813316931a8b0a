// Planned games: breadth-first walks over the safe cells of the maze a time of day gives.
#include "support/planned_game.h"

#include <gtest/gtest.h>

#include <array>

#include "maze/maze_model.h"
#include "shared/game_state.h"

const char* StepKey(int rowStep, int columnStep) {
  static const char* const names[3][3] = {
      {"Home", "Up", "PgUp"}, {"Left", "", "Right"}, {"End", "Down", "PgDn"}};
  return names[rowStep + 1][columnStep + 1];
}

// The shortest walk over safe cells from a cell to one that passes the test, avoiding cells the
// caller rules out; every cell of it is a neighbour of a visited one, so the cursor can reach it.
std::optional<std::vector<Cell>> SafeWalk(Cell from, const CellTest& arrived, const CellTest& avoid) {
  const int layer = GameState.CurrentLayer;
  std::array<std::array<int, BoardSize>, BoardSize> cameFrom;
  for (auto& line : cameFrom) line.fill(-1);
  std::vector<Cell> queue{from};
  cameFrom[from.row][from.column] = from.row * BoardSize + from.column;
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const Cell at = queue[next];
    if (arrived(at.row, at.column)) {
      std::vector<Cell> walk;
      for (Cell c = at; c.row != from.row || c.column != from.column;) {
        walk.insert(walk.begin(), c);
        const int previous = cameFrom[c.row][c.column];
        c = {previous / BoardSize, previous % BoardSize};
      }
      return walk;
    }
    for (int dr = -1; dr <= 1; ++dr) {
      for (int dc = -1; dc <= 1; ++dc) {
        const int r = at.row + dr, c = at.column + dc;
        if (r < 0 || r >= BoardSize || c < 0 || c >= BoardSize || cameFrom[r][c] >= 0) continue;
        if (Maze.CellCode[layer][r][c] >= DeathCode || avoid(r, c)) continue;
        cameFrom[r][c] = at.row * BoardSize + at.column;
        queue.push_back({r, c});
      }
    }
  }
  return std::nullopt;
}

// Arrow and Enter for each cell of a walk.
std::string WalkKeys(Cell from, const std::vector<Cell>& walk) {
  std::string keys;
  for (const Cell& to : walk) {
    keys += std::string(StepKey(to.row - from.row, to.column - from.column)) + " Enter ";
    from = to;
  }
  return keys;
}

bool HoldsItem(int row, int column) { return Maze.CellItem[GameState.CurrentLayer][row][column] != NoItem; }

// A death cell among the cell's neighbours, if there is one.
std::optional<Cell> DeathNextTo(Cell cell) {
  for (int dr = -1; dr <= 1; ++dr)
    for (int dc = -1; dc <= 1; ++dc) {
      const int r = cell.row + dr, c = cell.column + dc;
      if (r >= 0 && r < BoardSize && c >= 0 && c < BoardSize &&
          Maze.CellCode[GameState.CurrentLayer][r][c] == DeathCode)
        return Cell{r, c};
    }
  return std::nullopt;
}

bool NextToDeath(int row, int column) { return DeathNextTo({row, column}).has_value(); }

// A fresh game at difficulty 0 for a time of day: the program waits for the first key of play.
ScriptRun FirstTurn(double clock) {
  ScriptRunOptions options;
  options.ClockSeconds = clock;
  return RunScript(TitleKeys, options);
}

// The first time of day from 43200 on whose maze lets the plan find its keys.
PlannedGame Plan(const std::function<std::optional<PlannedGame>(double clock)>& plan) {
  for (double clock = 43200; clock < 43230; ++clock) {
    const ScriptRun run = FirstTurn(clock);
    if (run.Status != RunScriptUsedUp) continue;
    if (auto game = plan(clock)) return *game;
  }
  ADD_FAILURE() << "no maze among 30 seeds fits the plan";
  return {};
}

PlannedGame PlanWonGame() {
  return Plan([](double clock) -> std::optional<PlannedGame> {
    const auto walk = SafeWalk(
        {0, 0}, [](int r, int c) { return r == 12 && c == 12; }, HoldsItem);
    if (!walk) return std::nullopt;
    return PlannedGame{clock, WalkKeys({0, 0}, *walk), walk->back()};
  });
}
