// The mark shapes in a whole game: marks put with F5 and F6 and the marks settled at a lost game's end
// show their ring or cross, and nothing else on the screen differs from the same game without them.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/board_layout.h"
#include "board/mark_shape_rows.h"
#include "maze/maze_model.h"
#include "shared/game_state.h"
#include "support/headless_run.h"
#include "support/planned_game.h"
#include "support/shot_pixels.h"

namespace {

using Shot = std::vector<std::array<std::uint8_t, ScreenWidth>>;

struct MarkedGame {
  PlannedGame Game;
  Cell LifeMark, DeathMark;  // a safe cell marked life, a death cell marked death
};

bool Contains(const std::vector<Cell>& cells, Cell cell) {
  for (const Cell& c : cells) {
    if (c.row == cell.row && c.column == cell.column) return true;
  }
  return false;
}

// A walk to a cell with two death neighbours and a safe one left open: mark the safe one life and
// one death cell death, then step onto the other death cell with the only life.
MarkedGame PlanMarkedLoss() {
  MarkedGame marked{};
  marked.Game = Plan([&marked](double clock) -> std::optional<PlannedGame> {
    auto deathsNextTo = [](int row, int column) {
      std::vector<Cell> deaths;
      for (int r = row - 1; r <= row + 1; ++r)
        for (int c = column - 1; c <= column + 1; ++c)
          if (r >= 0 && r < BoardSize && c >= 0 && c < BoardSize && Maze.CellCode[0][r][c] == DeathCode)
            deaths.push_back({r, c});
      return deaths;
    };
    const auto walk = SafeWalk(
        {0, 0}, [&](int r, int c) { return deathsNextTo(r, c).size() >= 2; }, HoldsItem);
    if (!walk) return std::nullopt;
    const Cell at = walk->back();
    std::optional<Cell> safe;
    for (int r = at.row - 1; r <= at.row + 1; ++r)
      for (int c = at.column - 1; c <= at.column + 1; ++c)
        if (r >= 0 && r < BoardSize && c >= 0 && c < BoardSize && Maze.CellCode[0][r][c] != DeathCode &&
            !HoldsItem(r, c) && !Contains(*walk, {r, c}) && !(r == 0 && c == 0))
          safe = Cell{r, c};
    if (!safe) return std::nullopt;
    const std::vector<Cell> deaths = deathsNextTo(at.row, at.column);
    auto there = [&](Cell to) { return std::string(StepKey(to.row - at.row, to.column - at.column)) + " "; };
    auto back = [&](Cell from) {
      return std::string(StepKey(at.row - from.row, at.column - from.column)) + " ";
    };
    std::string keys = WalkKeys({0, 0}, *walk);
    keys += there(deaths[0]) + "F6 shot:death.png " + back(deaths[0]);
    keys += there(*safe) + "F5 shot:life.png " + back(*safe);
    keys += there(deaths[1]) + "Enter shot:end.png";
    marked.LifeMark = *safe;
    marked.DeathMark = deaths[0];
    return PlannedGame{clock, keys, deaths[1]};
  });
  return marked;
}

struct Shots {
  Shot Death, Life, End;
};

Shots PlayShots(const MarkedGame& marked, bool markShapes) {
  ScriptRunOptions options;
  options.ClockSeconds = marked.Game.Clock;
  options.MarkShapes = markShapes;
  const ScriptRun run = RunScript(TitleKeys + marked.Game.Keys, options);
  EXPECT_EQ(run.Status, RunScriptUsedUp) << run.Error;
  EXPECT_TRUE(GameState.GameEnded);
  return {ReadShot((run.Dir / "death.png").string()), ReadShot((run.Dir / "life.png").string()),
          ReadShot((run.Dir / "end.png").string())};
}

// The picture without shapes, with each marked cell's shape drawn in black where the cell shows its
// fill: a digit or skull drawn over the shape keeps its own colour.
Shot WithShapes(Shot picture, const std::vector<std::pair<Cell, std::int16_t>>& marks) {
  for (const auto& [cell, state] : marks) {
    const auto& rows = state == MarkedLife ? RingRows : CrossRows;
    for (int dy = 0; dy < MarkShapeRowCount; ++dy)
      for (int dx = 0; dx < 35; ++dx) {
        std::uint8_t& pixel = picture[CellY(cell.row) + MarkShapeTopRow + dy][CellX(cell.column) + dx];
        if (rows[dy][dx] == '#' && pixel == StateColors[state]) pixel = 0;
      }
  }
  return picture;
}

TEST(MarkShapesPlay, MarksAndSettledMarksShowTheirShapesAndNothingElseChanges) {
  const MarkedGame marked = PlanMarkedLoss();
  const Shots plain = PlayShots(marked, false);
  const Shots shaped = PlayShots(marked, true);
  ASSERT_FALSE(plain.End.empty());
  ASSERT_FALSE(shaped.End.empty());
  const std::pair<Cell, std::int16_t> death{marked.DeathMark, MarkedDeath};
  const std::pair<Cell, std::int16_t> life{marked.LifeMark, MarkedLife};
  EXPECT_TRUE(shaped.Death == WithShapes(plain.Death, {death}));
  EXPECT_TRUE(shaped.Life == WithShapes(plain.Life, {death, life}));
  EXPECT_TRUE(shaped.End == WithShapes(plain.End, {death, life}));
  // The shapes did show: each picture has black where the plain one has the mark's fill.
  EXPECT_FALSE(shaped.Death == plain.Death);
  EXPECT_FALSE(shaped.Life == plain.Life);
  EXPECT_FALSE(shaped.End == plain.End);
}

}  // namespace
