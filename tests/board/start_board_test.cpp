// A whole run on the headless backend up to the first turn of a game: the screenshot shows the board
// of the maze that the state file holds, pixel for pixel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "board/cell_pictures.h"
#include "board/glyph_shapes.h"
#include "frontends/headless/headless_runner.h"
#include "support/shot_pixels.h"

namespace {

namespace fs = std::filesystem;

// The board is 13 by 13 cells of 35 by 26 pixels, and 13 * 35 = 455, 13 * 26 = 338. The cells
// themselves end at x 454 and y 337, so these last coordinates hold only the closing lines of the
// frame, and arrays need one element more than the value.
constexpr int BoardRight = 455;
constexpr int BoardBottom = 338;

using Board = std::vector<std::array<std::uint8_t, BoardRight + 1>>;

void PlaceCell(Board& board, int row, int column, const CellPicture& cell) {
  for (int dy = 0; dy < 26; ++dy) {
    for (int dx = 0; dx < 35; ++dx) board[26 * row + dy][35 * column + dx] = cell.Pixels[dy][dx];
  }
}

// Rings count inwards from the edge of the cell. For cell (0, 0), ring 0 runs from x 0 to 34 and y
// 0 to 25, and ring 2 from x 2 to 32 and y 2 to 23.
void Ring(Board& board, int row, int column, int ring, std::uint8_t color) {
  const int left = 35 * column + ring, right = 35 * column + 34 - ring;
  const int top = 26 * row + ring, bottom = 26 * row + 25 - ring;
  for (int x = left; x <= right; ++x) board[top][x] = board[bottom][x] = color;
  for (int y = top; y <= bottom; ++y) board[y][left] = board[y][right] = color;
}

// What the first turn of a game shows, worked out from the grids alone.
Board ExpectedBoard(const nlohmann::json& state) {
  const nlohmann::json& game = state["GameState"];
  const int layer = game["CurrentLayer"];
  const nlohmann::json& code = state["Maze"]["CellCode"][layer];
  const nlohmann::json& cellState = state["Maze"]["CellState"][layer];
  const nlohmann::json& item = state["Maze"]["CellItem"][layer];
  Board board(BoardBottom + 1);
  for (auto& line : board) line.fill(0);
  for (int row = 0; row < 13; ++row) {
    for (int column = 0; column < 13; ++column) {
      const int s = cellState[row][column];
      CellPicture cell = Filled(8);
      if (s == 1) {
        cell = Filled(9);
        Outline(cell, 0);
      } else if (s == 4) {
        const int c = code[row][column];
        const std::uint8_t ink = item[row][column] == 2 ? 12 : 0;
        cell = Filled(15);
        Outline(cell, 0);
        // One code holds both the digit and the arrows. Code 20 gives digit 20 % 9 = 2 with both
        // arrows, 30 gives digit 3 with the down arrow only, and 5 is a bare digit.
        Paint(cell, DigitShapes[c % 9].Shape, ink);
        if (c >= 9 && c <= 26) Paint(cell, UpArrowShape, ink);
        if (c >= 18 && c <= 35) Paint(cell, DownArrowShape, ink);
      } else {
        EXPECT_EQ(s, 0) << "a new game shows hidden, open and visited cells only";
      }
      PlaceCell(board, row, column, cell);
    }
  }
  // The frame must follow the cells, because the cells of row 0 and column 0 cover its top and
  // left lines.
  for (int x = 0; x <= BoardRight; ++x) board[0][x] = board[BoardBottom][x] = 14;
  for (int y = 0; y <= BoardBottom; ++y) board[y][0] = board[y][BoardRight] = 14;
  if (layer == game["DeepestLayer"]) {
    // The colour is read three pixels in from the corner, just inside the rings 0 to 2 drawn next,
    // so rings 1 and 2 blend into the cell's own ground.
    const std::uint8_t fill = board[26 * 12 + 3][35 * 12 + 3];
    Ring(board, 12, 12, 0, 14);
    Ring(board, 12, 12, 1, fill);
    Ring(board, 12, 12, 2, fill);
  }
  // The cursor goes on last and hides whatever lies under it, even the frame when it stands in row
  // 0 or column 0.
  for (int ring = 0; ring < 3; ++ring) Ring(board, game["CursorRow"], game["CursorColumn"], ring, 13);
  return board;
}

TEST(StartBoard, HeadlessRunShowsTheBoardOfItsMaze) {
  struct Case {
    const char* Keys;
    double Clock;
  };
  // The title takes three keys; a digit key then starts a game of that difficulty.
  const Case cases[] = {
      {"a b c", 43200}, {"a b c", 1234.5}, {"a b c 4", 777}, {"a b c 8", 5000}, {"a b c 9", 43200}};
  // The process id keeps test processes running at the same time out of each other's files.
  const fs::path dir = fs::temp_directory_path() / ("korvel-board-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Keys << " at " << c.Clock);
    HeadlessOptions options;
    options.Script = c.Keys;
    options.ClockSeconds = c.Clock;
    options.Directory = dir.string();
    options.EndShotFile = (dir / "end.png").string();
    options.EndStateFile = (dir / "end.json").string();
    std::string error;
    ASSERT_EQ(RunHeadless(options, error), RunScriptUsedUp) << error;
    std::ifstream stateFile(options.EndStateFile);
    const nlohmann::json state = nlohmann::json::parse(stateFile);
    const auto shot = ReadShot(options.EndShotFile);
    ASSERT_FALSE(shot.empty());
    // The expectation comes from the state saved by the same run, so the test need not know which
    // maze a clock value leads to.
    const Board expected = ExpectedBoard(state);
    int wrong = 0;
    for (int y = 0; y <= BoardBottom; ++y) {
      for (int x = 0; x <= BoardRight; ++x) {
        // The count goes up for each differing pixel, but only the first ten are printed; the
        // total is checked after the loops.
        if (shot[y][x] != expected[y][x] && ++wrong <= 10) {
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << int(shot[y][x]) << ", expected "
                        << int(expected[y][x]);
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
  fs::remove_all(dir);
}

}  // namespace
