// Small hand-made boards for the move and event tests: one or more layers set up cell by cell.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/cell_drawing.h"
#include "maze/maze_model.h"
#include "platform/draw.h"
#include "platform/keyboard.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "scores/score_table.h"
#include "shared/game_state.h"
#include "support/screen_text.h"
#include "support/test_backend.h"

// A game in progress on a blank board: every cell Hidden with code 1, the start cell visited,
// one life, sound on, the graphics screen up and a recording backend installed.
class MovesTest : public ::testing::Test {
 protected:
  // Called again by a test, it starts afresh: the platform, and with it the program, is set up anew.
  void SetUp() override {
    platform_.emplace();
    GameState.SoundOn = 1;
    GameState.Lives = 1;
    GameState.ScoreOnDraw = 1;
    GameState.Difficulty = 3;
    for (int layer = 0; layer < StorageLayers; ++layer)
      for (int row = 0; row < BoardSize; ++row)
        for (int column = 0; column < BoardSize; ++column) Maze.CellCode[layer][row][column] = 1;
    Maze.CellState[0][0][0] = Visited;
  }

  // The texts of every PlayMusic call so far, in order.
  std::vector<std::string> Tunes() const {
    std::vector<std::string> texts;
    for (const auto& tune : backend().Tunes) texts.push_back(tune.Text);
    return texts;
  }

  static void Place(std::int16_t layer, int row, int column, std::int16_t code, std::int16_t state,
                    std::int16_t item = NoItem) {
    Maze.CellCode[layer][row][column] = code;
    Maze.CellState[layer][row][column] = state;
    Maze.CellItem[layer][row][column] = item;
  }

  // The current layer as the player sees it, without scoring the drawing.
  static void DrawBoard() {
    GameState.ScoreOnDraw = 0;
    DrawLayer(GameState.CurrentLayer);
    GameState.ScoreOnDraw = 1;
  }

  static void PutCursor(int row, int column) {
    GameState.CursorRow = static_cast<std::int16_t>(row);
    GameState.CursorColumn = static_cast<std::int16_t>(column);
  }

  // The fill colour of a cell as the player sees it (inside the cursor frame, clear of any figure).
  static int CellFill(int row, int column) { return GetPixel(35 * column + 3, 26 * row + 3); }

  TestBackend& backend() { return platform_->backend; }
  const TestBackend& backend() const { return platform_->backend; }

  std::optional<TestPlatform> platform_;
};
