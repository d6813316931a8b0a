// A game in progress on a hand-made board, for the tests of the main loop, the panel and the keys.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "board/cell_drawing.h"
#include "game/tunes.h"
#include "maze/maze_model.h"
#include "platform/draw.h"
#include "platform/keyboard.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "scores/score_file.h"
#include "scores/score_table.h"
#include "shared/game_state.h"
#include "support/screen_text.h"
#include "support/test_backend.h"

// Every cell of every layer Open with count 1, the start cell visited, one life, sound on,
// difficulty 3, an empty score table, white text on the graphics screen and a recording backend.
class LoopTest : public ::testing::Test {
 protected:
  // The platform starts the whole program reset; called again by a test, SetUp starts the game afresh
  // on the same screen and backend.
  void SetUp() override {
    ResetGameState();
    ResetMaze();
    ResetScoreTable();
    GameState.SoundOn = 1;
    GameState.Lives = 1;
    GameState.ScoreOnDraw = 1;
    GameState.Difficulty = 3;
    for (int layer = 0; layer < StorageLayers; ++layer)
      for (int row = 0; row < BoardSize; ++row)
        for (int column = 0; column < BoardSize; ++column) {
          Maze.CellCode[layer][row][column] = 1;
          Maze.CellState[layer][row][column] = Open;
        }
    Maze.CellState[0][0][0] = Visited;
    SetTextColor(15);
  }

  static void Place(std::int16_t layer, int row, int column, std::int16_t code, std::int16_t state,
                    std::int16_t item = NoItem) {
    Maze.CellCode[layer][row][column] = code;
    Maze.CellState[layer][row][column] = state;
    Maze.CellItem[layer][row][column] = item;
  }

  static void PutCursor(int row, int column) {
    GameState.CursorRow = static_cast<std::int16_t>(row);
    GameState.CursorColumn = static_cast<std::int16_t>(column);
  }

  // The fill colour of a cell as the player sees it (clear of the frame and any figure).
  static int CellFill(int row, int column) { return GetPixel(35 * column + 3, 26 * row + 3); }

  // The texts of every PlayMusic call so far, in order.
  std::vector<std::string> Tunes() const {
    std::vector<std::string> texts;
    for (const auto& tune : platform_.backend.Tunes) texts.push_back(tune.Text);
    return texts;
  }
  int Refusals() const {
    int count = 0;
    for (const auto& tune : platform_.backend.Tunes) count += tune.Text == RefusalTune ? 1 : 0;
    return count;
  }

  static std::vector<std::uint8_t> Page0() {
    return {&Screen.Pages[0][0][0], &Screen.Pages[0][0][0] + sizeof Screen.Pages[0]};
  }

  TestPlatform platform_;
};
