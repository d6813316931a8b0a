// Clicks and the wheel through korvel-headless tokens: each press does exactly what the keys it stands
// for do (the same state, picture and tunes), at turns, at the any-key prompts and at "Play again?".
#include "game/pointer_keys.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "frontends/headless/state_json.h"
#include "game/tunes.h"
#include "maze/maze_model.h"
#include "platform/record_file.h"
#include "platform/screen.h"
#include "shared/game_state.h"
#include "support/headless_run.h"
#include "support/planned_game.h"

namespace {

// What a run leaves: the state JSON, page 0 and the tunes played.
struct RunResult {
  int Status;
  nlohmann::json State;
  std::vector<std::uint8_t> Page;
  std::vector<std::string> Tunes;
};

RunResult RunOnce(const std::string& script, const ScriptRunOptions& options = {}) {
  // Each run a fresh start in a shared folder: the game the run before left would go on instead.
  if (!options.Directory.empty())
    std::filesystem::remove(std::filesystem::path(options.Directory) / RecordFileName);
  const ScriptRun run = RunScript(script, options);
  RunResult result{run.Status, StateJson(), {}, {}};
  const std::uint8_t* page = &Screen.Pages[0][0][0];
  result.Page.assign(page, page + sizeof Screen.Pages[0]);
  for (const TuneRecord& tune : run.Tunes) result.Tunes.emplace_back(tune.Text);
  return result;
}

// The middle of a cell's box, in screen pixels.
std::string At(int row, int column) {
  return std::to_string(35 * column + 17) + "," + std::to_string(26 * row + 13);
}

void ExpectSameRun(const std::string& pressed, const std::string& typed,
                   const ScriptRunOptions& options = {}) {
  SCOPED_TRACE("[" + pressed + "] against [" + typed + "]");
  const RunResult byPress = RunOnce(pressed, options);
  const RunResult byKeys = RunOnce(typed, options);
  EXPECT_EQ(byPress.Status, byKeys.Status);
  EXPECT_EQ(byPress.State, byKeys.State);
  EXPECT_TRUE(byPress.Page == byKeys.Page) << "the pictures differ";
  EXPECT_EQ(byPress.Tunes, byKeys.Tunes);
}

// At the first turn of a game at difficulty 0 the cursor is on the start cell, whose three neighbours
// are uncovered.
TEST(PointerKeys, AtATurnEachPressIsTheKeysItStandsFor) {
  const struct {
    std::string Press, Keys;
  } cases[] = {
      {"click:" + At(0, 1), "Right"},
      {"click:" + At(1, 0), "Down"},
      {"click:" + At(1, 1), "PgDn"},
      {"click:0,0", "Enter"},  // the cursor's own cell
      {"click:" + At(0, 0), "Enter"},
      {"shift+click:" + At(0, 1), "Right"},
      {"rclick:" + At(0, 1), "Right F6"},
      {"rclick:" + At(0, 0), "F6"},  // refused: the start cell is visited
      {"mclick:" + At(1, 1), "PgDn F5"},
      {"shift+rclick:" + At(1, 0), "Down F5"},
      {"mclick:" + At(0, 0), "F5"},
      // A hidden cell cannot be reached: refused as a cursor key that cannot move.
      {"click:" + At(7, 5), "Up"},
      {"rclick:" + At(12, 12), "Up"},
      {"mclick:" + At(3, 3), "Up"},
      // The wheel brings the cursor where it turns, then is F7 or F8 (refused here: no links); over a
      // hidden cell it is refused as a click is.
      {"wheel:up," + At(0, 0), "F7"},
      {"wheel:down," + At(0, 1), "Right F8"},
      {"wheel:up," + At(1, 1), "PgDn F7"},
      {"wheel:up", "Up"},
      {"wheel:down," + At(9, 2), "Up"},
      // Off the board (the panel, the frame's right column and bottom row) a press means nothing.
      {"click:500,100", ""},
      {"rclick:455,10", ""},
      {"mclick:10,338", ""},
      {"wheel:down,600,300", ""},
  };
  for (const auto& c : cases) {
    ExpectSameRun(TitleKeys + c.Press + " x", TitleKeys + c.Keys + " x");
  }
}

// A cell the player marked death is never stepped on by a left click (nor a tap, which comes as one):
// refused, with the cursor left where it is. Enter still steps there, as the game has it.
TEST(PointerKeys, ALeftClickOnACellMarkedDeathIsRefused) {
  const std::string marked = TitleKeys + "rclick:" + At(0, 1) + " ";  // the cursor moves there and marks it
  const struct {
    std::string Press, Keys;
  } cases[] = {
      {"click:" + At(0, 1), "F11"},  // on the cursor's own cell
      {"shift+click:" + At(0, 1), "F11"},
      {"click:" + At(1, 1) + " click:" + At(0, 1), "Down F11"},  // from another cell
      {"Enter", "Enter"},
      {"rclick:" + At(0, 1) + " click:" + At(0, 1), "F6 Enter"},  // the mark taken off first
      {"mclick:" + At(0, 1) + " click:" + At(0, 1), "F5 Enter"},  // marked life instead
      {"wheel:up," + At(0, 1), "F7"},
  };
  for (const auto& c : cases) {
    ExpectSameRun(marked + c.Press + " x", TitleKeys + "Right F6 " + c.Keys + " x");
  }
  const RunResult before = RunOnce(marked + "Down");
  const RunResult clicked = RunOnce(marked + "Down click:" + At(0, 1));
  EXPECT_EQ(clicked.State["GameState"]["CursorRow"], 1);
  EXPECT_EQ(clicked.State["GameState"]["CursorColumn"], 1);
  EXPECT_EQ(clicked.State["Maze"]["CellState"][0][0][1], MarkedDeath);
  ASSERT_EQ(clicked.Tunes.size(), before.Tunes.size() + 1);
  EXPECT_EQ(clicked.Tunes.back(), RefusalTune);
}

// The cursor keys of a click go the shortest way over uncovered cells, never refused on the way.
TEST(PointerKeys, AFarCellIsReachedByCursorKeysWithoutARefusal) {
  const PlannedGame won = PlanWonGame();
  ScriptRunOptions options;
  options.ClockSeconds = won.Clock;
  // Walk all the way but the last step, then click back on the start cell.
  const std::string walk = won.Keys.substr(0, won.Keys.rfind(" Enter"));
  const std::string there = TitleKeys + walk.substr(0, walk.rfind(' ')) + " ";
  const RunResult before = RunOnce(there, options);
  const int cursorRow = before.State["GameState"]["CursorRow"],
            cursorColumn = before.State["GameState"]["CursorColumn"];
  ASSERT_GT(cursorRow + cursorColumn, 2) << "the walk should lead away from the start";

  const RunResult clicked = RunOnce(there + "click:" + At(0, 0), options);
  EXPECT_EQ(clicked.State["GameState"]["CursorRow"], 0);
  EXPECT_EQ(clicked.State["GameState"]["CursorColumn"], 0);
  EXPECT_EQ(clicked.Tunes, before.Tunes) << "no refusal on the way";
  EXPECT_EQ(clicked.State["Maze"], before.State["Maze"]) << "cursor keys step on nothing";
  EXPECT_EQ(clicked.State["GameState"]["Score"], before.State["GameState"]["Score"]);

  // A second click on the cursor's cell now steps on it: Enter.
  ExpectSameRun(there + "click:" + At(0, 0) + " click:" + At(0, 0) + " x",
                there + "click:" + At(0, 0) + " Enter x", options);
}

// A layered maze with a visited cell that has a link down: the wheel goes down there as F8 does.
TEST(PointerKeys, TheWheelChangesLayerOnALinkCell) {
  std::optional<PlannedGame> found;
  for (double clock = 43200; clock < 43260 && !found; ++clock) {
    ScriptRunOptions options;
    options.ClockSeconds = clock;
    if (RunScript(TitleKeys + "7", options).Status != RunScriptUsedUp) continue;
    const int layer = GameState.CurrentLayer;
    if (layer >= GameState.DeepestLayer) continue;
    const auto walk = SafeWalk(
        {0, 0}, [layer](int r, int c) { return HasDownLink(layer, r, c) == 1; }, HoldsItem);
    if (walk && !walk->empty()) found = PlannedGame{clock, WalkKeys({0, 0}, *walk), walk->back()};
  }
  ASSERT_TRUE(found.has_value()) << "no layered maze among 60 seeds has a reachable down link";
  ScriptRunOptions options;
  options.ClockSeconds = found->Clock;
  const std::string onLink = TitleKeys + "7 " + found->Keys;
  const std::string link = At(found->Last.row, found->Last.column);
  ExpectSameRun(onLink + "wheel:down," + link + " x", onLink + "F8 x", options);
  ExpectSameRun(onLink + "wheel:down," + link + " wheel:up," + link + " x", onLink + "F8 F7 x", options);
  // From the start cell the wheel over the link cell brings the cursor back there first.
  const std::string away = onLink + "click:" + At(0, 0) + " ";
  ExpectSameRun(away + "wheel:down," + link + " x", away + "click:" + link + " F8 x", options);
  const RunResult down = RunOnce(away + "wheel:down," + link, options);
  const RunResult stay = RunOnce(onLink, options);
  EXPECT_EQ(down.State["GameState"]["CurrentLayer"].get<int>(),
            stay.State["GameState"]["CurrentLayer"].get<int>() + 1);
  EXPECT_EQ(down.State["GameState"]["CursorRow"], found->Last.row);
  EXPECT_EQ(down.State["GameState"]["CursorColumn"], found->Last.column);
  // The wheel over the start cell does not act on the link cell under the cursor: F8 is refused there.
  ExpectSameRun(onLink + "wheel:down," + At(0, 0) + " x", onLink + "click:" + At(0, 0) + " F8 x", options);
}

// Wherever any key goes on, so does a click; where a key has a meaning of its own, a click has none.
TEST(PointerKeys, AtPromptsAClickIsAKeyOrNothing) {
  const std::string click = "click:300,200";
  // The title's three pages, help, the quit question (a click is no "y": the game goes on).
  ExpectSameRun(click + " " + click + " " + click + " x", "Space Space Space x");
  ExpectSameRun(TitleKeys + "F1 " + click + " x", TitleKeys + "F1 Space x");
  ExpectSameRun(TitleKeys + "F3 " + click + " x", TitleKeys + "F3 Enter x");
  ExpectSameRun(TitleKeys + "F3 rclick:10,10 x", TitleKeys + "F3 Enter x");
  // The wheel is no click: the title page waits on (for the millisecond a read of the press takes, which
  // the maze's seed shows).
  ExpectSameRun("wheel:down Space Space Space x", "wait:1 Space Space Space x");
  // "Play again?": the wheel is F7 and F8, a click means nothing.
  ExpectSameRun(TitleKeys + "F3 y wheel:down x", TitleKeys + "F3 y F8 x");
  ExpectSameRun(TitleKeys + "F3 y wheel:up x", TitleKeys + "F3 y F7 x");
  ExpectSameRun(TitleKeys + "F3 y " + click + " mclick:10,10 x", TitleKeys + "F3 y x");
  // The access-code prompt takes keys only.
  ExpectSameRun(TitleKeys + "CtrlF12 " + click + " M o b K x", TitleKeys + "CtrlF12 M o b K x");
}

TEST(PointerKeys, TheScoreScreenAndTheNameEntry) {
  // The score screen is an any-key prompt: a click leaves it.
  const ScriptRun place = RunScript("");
  std::ofstream(place.Dir / "KORVEL.SCO", std::ios::binary)
      << "1,0\r\n\"Ace\",0,-57,\"03-14-1993\"\r\n" + [] {
           std::string rest;
           for (int i = 0; i < 21; ++i) rest += "\"\",-1,-1,\"\"\r\n";
           for (int i = 0; i < 26; ++i) rest += "0,0,0\r\n";
           return rest;
         }();
  ScriptRunOptions inPlace;
  inPlace.Directory = place.Dir.string();
  ExpectSameRun(TitleKeys + "F4 click:100,100 x", TitleKeys + "F4 Space x", inPlace);

  // The name entry takes typed characters only.
  const PlannedGame won = PlanWonGame();
  ScriptRunOptions options;
  options.ClockSeconds = won.Clock;
  ExpectSameRun(TitleKeys + won.Keys + "A click:100,100 wheel:up l Enter x",
                TitleKeys + won.Keys + "A l Enter x", options);
}

}  // namespace
