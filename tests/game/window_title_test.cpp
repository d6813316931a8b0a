// The window's title: "KORVEL", and during a layered game the difficulty and the layer on screen.
#include <gtest/gtest.h>

#include <string>

#include "shared/game_state.h"
#include "support/headless_run.h"
#include "support/planned_game.h"

namespace {

std::string Title() { return LastHeadlessBackend()->WindowTitle(); }

std::string LayeredTitle() {
  return "KORVEL \u2014 difficulty " + std::to_string(GameState.Difficulty) + ", layer " +
         std::to_string(GameState.CurrentLayer + 1) + "/" + std::to_string(GameState.DeepestLayer + 1);
}

TEST(WindowTitle, NamesTheGameAndDuringALayeredGameItsLayer) {
  RunScript("");
  EXPECT_EQ(Title(), "") << "the title page keeps the window's own title";
  RunScript(TitleKeys + "x");
  EXPECT_EQ(Title(), "KORVEL");
  RunScript(TitleKeys + "8 x");
  ASSERT_EQ(GameState.DeepestLayer, 4);
  EXPECT_EQ(Title(), LayeredTitle());
  EXPECT_EQ(Title().substr(0, 31), "KORVEL \u2014 difficulty 8, layer ");  // the dash is three bytes
  // Back to a one-layer maze.
  RunScript(TitleKeys + "8 3 x");
  EXPECT_EQ(Title(), "KORVEL");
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
