// Shared mazes: a game started with a maze code is on exactly the maze the code was taken from, with
// the same shift throws for the same keys; a mistyped code says so and the game draws a new maze.
#include "game/shared_maze.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "frontends/headless/state_json.h"
#include "maze/maze_model.h"
#include "shared/game_state.h"
#include "support/planned_game.h"
#include "support/screen_text.h"
#include "support/shot_pixels.h"

namespace {

constexpr int NoteRow = 22;  // the title page's line under its notice, from column 6

struct Played {
  std::string Code;  // the code of the game's maze
  nlohmann::json State;
  std::vector<std::array<std::uint8_t, ScreenWidth>> Shot;
  std::string Title;
};

Played Play(const std::string& keys, const ScriptRunOptions& options) {
  const ScriptRun run = RunScript(keys + " shot:end.png", options);
  EXPECT_EQ(run.Status, RunScriptUsedUp) << run.Error;
  Played played{SharedMaze.GameCode, StateJson(), ReadShot((run.Dir / "end.png").string()),
                LastHeadlessBackend()->WindowTitle()};
  EXPECT_FALSE(played.Shot.empty());
  return played;
}

// A game later in a run, its maze drawn after others of other sizes, and a walk from its start onto a
// shift cell, so that the throw's draws follow the maze's.
struct LaterGame {
  double Clock;
  std::string Keys;  // from the title pages to the game's first turn
  std::string Walk;  // its keys onto the shift cell
  Cell Shift;        // where that cell is
};

// Whether the cursor left the shift cell: the throw finds no landing cell in some mazes.
bool Thrown(const Cell& shift, std::int16_t layer) {
  return GameState.CursorRow != shift.row || GameState.CursorColumn != shift.column ||
         GameState.CurrentLayer != layer;
}

LaterGame PlanLaterGame() {
  for (double clock = 43200; clock < 43400; ++clock) {
    ScriptRunOptions options;
    options.ClockSeconds = clock;
    // Difficulty 0, then 9 with seven layers, then 8 with five.
    const std::string keys = TitleKeys + "9 8";
    RunScript(keys, options);
    const std::int16_t layer = GameState.CurrentLayer;
    const auto walk = SafeWalk(
        {0, 0},
        [](int row, int column) { return Maze.CellItem[GameState.CurrentLayer][row][column] == ShiftCell; },
        [](int, int) { return false; });
    if (!walk) continue;
    const LaterGame later{clock, keys, WalkKeys({0, 0}, *walk), walk->back()};
    RunScript(keys + " " + later.Walk, options);
    if (Thrown(later.Shift, layer)) return later;
  }
  ADD_FAILURE() << "no maze with a shift cell in reach that throws";
  return {};
}

TEST(SharedMaze, ACodeGivesTheGameItWasTakenFrom) {
  const LaterGame later = PlanLaterGame();
  ScriptRunOptions options;
  options.ClockSeconds = later.Clock;
  const Played original = Play(later.Keys, options);
  const Played originalThrown = Play(later.Keys + " " + later.Walk, options);
  ASSERT_EQ(originalThrown.State["GameState"]["Difficulty"], 8);

  // Another time of day, so that only the code can bring that maze back.
  ScriptRunOptions shared;
  shared.ClockSeconds = later.Clock + 5000;
  shared.MazeCode = original.Code;
  const Played first = Play(TitleKeys, shared);
  EXPECT_EQ(first.Code, original.Code);
  EXPECT_EQ(first.State["GameState"], original.State["GameState"]);
  EXPECT_EQ(first.State["Maze"], original.State["Maze"]);
  EXPECT_EQ(first.Shot, original.Shot);
  EXPECT_EQ(first.Title, original.Title);

  const Played thrown = Play(TitleKeys + later.Walk, shared);
  EXPECT_EQ(thrown.State["GameState"], originalThrown.State["GameState"]);
  EXPECT_EQ(thrown.State["Maze"], originalThrown.State["Maze"]);
  EXPECT_EQ(thrown.Shot, originalThrown.Shot);
}

TEST(SharedMaze, TheTitlePageSaysWhatBecomesOfTheCode) {
  struct Case {
    std::string Code;
    std::string Line;
  };
  const std::string good = MazeCodeOf(7, {43'200'000, 0});
  std::string mistyped = good;
  mistyped[3] = mistyped[3] == 'A' ? 'B' : 'A';
  const Case cases[] = {
      {good, "The first game is on the maze of the code " + good + "."},
      {" " + good.substr(0, 6) + " " + good.substr(7),
       "The first game is on the maze of the code " + good + "."},
      {mistyped, "Maze code " + mistyped + " is mistyped; the first game has a new maze."},
      {"\x1b[31m hello there, a very long text",
       "Maze code ?[31m hello ther.. is mistyped; the first game has a new maze."},
  };
  for (const Case& c : cases) {
    ScriptRunOptions options;
    options.MazeCode = c.Code;
    RunScript("", options);
    EXPECT_EQ(ScreenTextAt(NoteRow, 6, static_cast<int>(c.Line.size())), c.Line) << c.Code;
    EXPECT_EQ(TextColorAt(NoteRow, 6), 14) << c.Code;
  }
}

TEST(SharedMaze, OnlyTheFirstGameIsOnTheCodesMaze) {
  ScriptRunOptions options;
  options.ClockSeconds = 50000;
  const Played plain = Play(TitleKeys, options);
  const Played plainNext = Play(TitleKeys + "9", options);

  // A mistyped code: the game is the one the time of day gives, as without a code.
  std::string mistyped = MazeCodeOf(9, {1234, 0});
  mistyped[4] = mistyped[4] == 'X' ? 'Y' : 'X';
  options.MazeCode = mistyped;
  const Played refused = Play(TitleKeys, options);
  EXPECT_EQ(refused.Code, plain.Code);
  EXPECT_EQ(refused.State["Maze"], plain.State["Maze"]);
  EXPECT_EQ(refused.State["GameState"]["Difficulty"], 0);

  // A good one: its difficulty and maze; the next game goes on from there, not from the code again.
  const std::string code = MazeCodeOf(9, {1234, 0});
  options.MazeCode = code;
  const Played first = Play(TitleKeys, options);
  EXPECT_EQ(first.Code, code);
  EXPECT_EQ(first.State["GameState"]["Difficulty"], 9);
  const Played next = Play(TitleKeys + "9", options);
  EXPECT_NE(next.Code, code);
  EXPECT_NE(next.State["Maze"], first.State["Maze"]);
  EXPECT_NE(next.Code, plainNext.Code);
  CodedMaze coded;
  std::string why;
  ASSERT_TRUE(ReadMazeCode(next.Code, coded, why)) << why;
  EXPECT_EQ(coded.Position.Seed, 1234u) << "the same seed, later draws";
  EXPECT_GT(coded.Position.Draws, 0u);
}

TEST(SharedMaze, TheWindowTitleNamesTheMaze) {
  ScriptRunOptions options;
  options.MazeCode = MazeCodeOf(3, {777'000, 0});
  Play(TitleKeys, options);
  EXPECT_EQ(LastHeadlessBackend()->WindowTitle(), "KORVEL \u2014 maze " + options.MazeCode);
  options.MazeCode = MazeCodeOf(8, {777'000, 0});
  Play(TitleKeys, options);
  EXPECT_EQ(LastHeadlessBackend()->WindowTitle(), "KORVEL \u2014 difficulty 8, layer " +
                                                      std::to_string(GameState.CurrentLayer + 1) +
                                                      "/5 \u2014 maze " + options.MazeCode);
}

}  // namespace
