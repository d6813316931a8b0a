/*
 * Builds expected pictures of a cell and compares them with page 0. A test resets the board to one
 * page colour, draws through the code it checks, composes the expected picture by filling,
 * outlining and painting, and hands it to ShowsCell with the same page colour. The order of
 * composing matters because later pixels replace earlier ones. Drawing has to reach page 0, the
 * only page read here.
 */
#include "board/cell_pictures.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "board/board_layout.h"
#include "board/cell_drawing.h"
#include "game/program_reset.h"
#include "maze/maze_model.h"
#include "platform/screen.h"
#include "shared/game_state.h"

void ResetBoard(std::uint8_t pageColor) {
  ResetProgramState();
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
  int painted = 0;
  while (!primitives.empty()) {
    const std::size_t end = std::min(primitives.find(';'), primitives.size());
    std::string_view item = primitives.substr(0, end);
    // The last item has no semicolon, so end is the size of the text and end + 1 has to be cut
    // back: a string_view must not lose more characters than it has.
    primitives.remove_prefix(std::min(end + 1, primitives.size()));
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    const std::string_view kind = item.substr(0, item.find(' '));
    std::vector<int> numbers;
    // Each run of digits is a number and all else separates, so "fill (10, 6)–(23, 18)" gives 10,
    // 6, 23 and 18. The cast is needed because isdigit is undefined for the negative char values
    // that the bytes of the dash can have.
    for (std::size_t k = 0; k < item.size();) {
      if (!std::isdigit(static_cast<unsigned char>(item[k]))) {
        ++k;
        continue;
      }
      int value = 0;
      for (; k < item.size() && std::isdigit(static_cast<unsigned char>(item[k])); ++k)
        value = 10 * value + item[k] - '0';
      numbers.push_back(value);
    }
    const bool pixel = kind == "pixel";
    if (!(pixel ? numbers.size() == 2 : numbers.size() == 4 && (kind == "fill" || kind == "line"))) {
      ADD_FAILURE() << "not a primitive: " << item;
      continue;
    }
    // A pixel becomes a box whose two corners are the same.
    if (pixel) numbers.insert(numbers.end(), {numbers[0], numbers[1]});
    const int x1 = numbers[0], y1 = numbers[1], x2 = numbers[2], y2 = numbers[3];
    if (kind == "line") {
      EXPECT_TRUE(x1 == x2 || y1 == y2) << item;
    }
    // The corners may come in either order, but must lie within 0 to 34 across and 0 to 25 down,
    // as they index the picture directly.
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
      for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) picture.Pixels[y][x] = color;
    }
    ++painted;
  }
  EXPECT_GT(painted, 0) << "no primitives";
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
  // The cell itself matched, so what is left to find is paint outside it. This needs a page that
  // held pageColor throughout before the one cell was drawn.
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
