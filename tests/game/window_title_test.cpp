// The window's title: "KORVEL", during a layered game the difficulty and the layer on screen, and during
// any game the code of its maze.
#include <gtest/gtest.h>

#include <string>

#include "game/shared_maze.h"
#include "shared/game_state.h"
#include "support/headless_run.h"
#include "support/planned_game.h"

namespace {

std::string Title() { return LastHeadlessBackend()->WindowTitle(); }

std::string MazeCodeTitle() { return " \u2014 maze " + SharedMaze.GameCode; }

std::string FlatTitle() { return "KORVEL" + MazeCodeTitle(); }

std::string LayeredTitle() {
  return "KORVEL \u2014 difficulty " + std::to_string(GameState.Difficulty) + ", layer " +
         std::to_string(GameState.CurrentLayer + 1) + "/" + std::to_string(GameState.DeepestLayer + 1) +
         MazeCodeTitle();
}

TEST(WindowTitle, NamesTheGameAndDuringALayeredGameItsLayer) {
  RunScript("");
  EXPECT_EQ(Title(), "") << "the title page keeps the window's own title";
  RunScript(TitleKeys + "x");
  EXPECT_EQ(Title(), FlatTitle());
  EXPECT_EQ(Title().substr(0, 18), "KORVEL \u2014 maze 0-");
  RunScript(TitleKeys + "8 x");
  ASSERT_EQ(GameState.DeepestLayer, 4);
  EXPECT_EQ(Title(), LayeredTitle());
  EXPECT_EQ(Title().substr(0, 31), "KORVEL \u2014 difficulty 8, layer ");  // the dash is three bytes
  // Back to a one-layer maze.
  RunScript(TitleKeys + "8 3 x");
  EXPECT_EQ(Title(), FlatTitle());
  EXPECT_EQ(Title().substr(0, 18), "KORVEL \u2014 maze 3-");
  // After the game F7 and F8 show the other layers, and the title follows.
  RunScript(TitleKeys + "9 F3 y x");
  const std::string atEnd = LayeredTitle();
  EXPECT_EQ(Title(), atEnd);
  const int layer = GameState.CurrentLayer;
  RunScript(TitleKeys + "9 F3 y " + (layer > 0 ? "F7" : "F8") + " x");
  EXPECT_NE(Title(), atEnd);
  EXPECT_EQ(Title(), LayeredTitle());
}

}  // namespace
