#include "board/cell_pictures.h"

#include <cstring>
#include <regex>
#include <sstream>
#include <string>

#include "board/cell_drawing.h"
#include "game/game_state.h"
#include "maze/maze_model.h"
#include "platform/screen.h"

void ResetBoard(std::uint8_t pageColor) {
  ResetScreen();
  ResetGameState();
  std::memset(Maze.Planes, 0, sizeof Maze.Planes);
  std::memset(Screen.Pages[0], pageColor, sizeof Screen.Pages[0]);
}

CellPicture Filled(std::uint8_t color) {
  CellPicture picture;
  for (auto& line : picture.Pixels) line.fill(color);
  return picture;
}

void Outline(CellPicture& picture, std::uint8_t color) {
  for (int dx = 0; dx < 35; ++dx) picture.Pixels[0][dx] = picture.Pixels[25][dx] = color;
  for (int dy = 0; dy < 26; ++dy) picture.Pixels[dy][0] = picture.Pixels[dy][34] = color;
}

void Paint(CellPicture& picture, std::string_view primitives, std::uint8_t color) {
  // Every line of a figure is horizontal or vertical, so a line paints like a one-pixel-wide fill.
  static const std::regex primitive(R"((fill|line|pixel) \((\d+), (\d+)\)(?:–\((\d+), (\d+)\))?)");
  const std::string text(primitives);
  int painted = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), primitive); it != std::sregex_iterator();
       ++it) {
    const std::smatch& m = *it;
    const int x1 = std::stoi(m[2]), y1 = std::stoi(m[3]);
    const int x2 = m[4].matched ? std::stoi(m[4]) : x1, y2 = m[5].matched ? std::stoi(m[5]) : y1;
    if (m[1] == "line") {
      EXPECT_TRUE(x1 == x2 || y1 == y2) << m[0];
    }
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
      for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) picture.Pixels[y][x] = color;
    }
    ++painted;
  }
  EXPECT_GT(painted, 0) << "no primitives in: " << primitives;
}

CellPicture ReadCell(int row, int column) {
  CellPicture picture;
  for (int dy = 0; dy < 26; ++dy) {
    for (int dx = 0; dx < 35; ++dx)
      picture.Pixels[dy][dx] = Screen.Pages[0][CellY(row) + dy][CellX(column) + dx];
  }
  return picture;
}

namespace {

std::string Render(const CellPicture& picture) {
  static const char digits[] = "0123456789abcdef";
  std::ostringstream out;
  for (const auto& line : picture.Pixels) {
    for (std::uint8_t pixel : line) out << digits[pixel & 15];
    out << '\n';
  }
  return out.str();
}

}  // namespace

testing::AssertionResult ShowsCell(const CellPicture& expected, int row, int column, std::uint8_t pageColor) {
  const CellPicture actual = ReadCell(row, column);
  if (actual.Pixels != expected.Pixels) {
    return testing::AssertionFailure() << "cell (" << row << ", " << column << ") expected:\n"
                                       << Render(expected) << "shown:\n"
                                       << Render(actual);
  }
  const CellBoxCorners box = CellBox(row, column);
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      const bool inside = x >= box.X1 && x <= box.X2 && y >= box.Y1 && y <= box.Y2;
      if (!inside && Screen.Pages[0][y][x] != pageColor) {
        return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") outside the cell changed to "
                                           << int(Screen.Pages[0][y][x]);
      }
    }
  }
  return testing::AssertionSuccess();
}
