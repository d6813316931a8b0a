// Draws the program's icon with the game's own cell drawing: korvel-icon DIR SIZE... writes
// DIR/SIZE/korvel.png for every size; korvel-icon --source FILE SIZE writes the picture at that size as
// the C++ array the desktop window shows as its own icon.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "board/board_layout.h"
#include "frontends/headless/screen_image.h"
#include "icon_cell.h"
#include "platform/screen.h"

namespace {

// The cell box of page 0 scaled to size x size. The 35 x 26 box is shown almost square on the game's
// 4:3 screen, so it fills the square; each icon pixel averages the screen pixels it covers, which
// keeps the edges sharp when enlarging and the figure whole when shrinking.
std::vector<std::uint8_t> ScaleCell(const std::vector<std::uint8_t>& screen, int size) {
  const CellBoxCorners box = CellBox(0, 0);
  const int width = box.X2 - box.X1 + 1;
  const int height = box.Y2 - box.Y1 + 1;
  std::vector<std::uint8_t> icon(static_cast<std::size_t>(size) * size * 3);
  const double stepX = static_cast<double>(width) / size;
  const double stepY = static_cast<double>(height) / size;
  for (int y = 0; y < size; ++y) {
    const double top = y * stepY, bottom = (y + 1) * stepY;
    for (int x = 0; x < size; ++x) {
      const double left = x * stepX, right = (x + 1) * stepX;
      double sum[3] = {0, 0, 0};
      for (int sy = static_cast<int>(top); sy < height && sy < bottom; ++sy) {
        const double coverY = std::min<double>(bottom, sy + 1) - std::max<double>(top, sy);
        for (int sx = static_cast<int>(left); sx < width && sx < right; ++sx) {
          const double cover = coverY * (std::min<double>(right, sx + 1) - std::max<double>(left, sx));
          const std::size_t at = (static_cast<std::size_t>(box.Y1 + sy) * ScreenWidth + box.X1 + sx) * 3;
          for (int c = 0; c < 3; ++c) sum[c] += cover * screen[at + c];
        }
      }
      const double area = stepX * stepY;
      for (int c = 0; c < 3; ++c) {
        icon[(static_cast<std::size_t>(y) * size + x) * 3 + c] =
            static_cast<std::uint8_t>(std::clamp(sum[c] / area + 0.5, 0.0, 255.0));
      }
    }
  }
  return icon;
}

// The window's icon as a source file of the desktop backend.
bool WriteIconSource(const std::string& file, const std::vector<std::uint8_t>& icon, int size) {
  std::FILE* out = std::fopen(file.c_str(), "w");
  if (out == nullptr) return false;
  std::fprintf(out,
               "// Written by korvel-icon at build time: the program's icon, %d x %d RGB.\n"
               "#include \"frontends/sdl/window_icon.h\"\n\n"
               "static_assert(WindowIconSize == %d, \"the icon is drawn at another size\");\n\n"
               "const std::uint8_t WindowIconRgb[WindowIconSize * WindowIconSize * 3] = {",
               size, size, size);
  for (std::size_t at = 0; at < icon.size(); ++at) {
    std::fprintf(out, "%s%u,", at % 16 == 0 ? "\n    " : " ", static_cast<unsigned>(icon[at]));
  }
  std::fprintf(out, "\n};\n");
  return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: korvel-icon DIR SIZE... | korvel-icon --source FILE SIZE\n");
    return 2;
  }
  DrawIconCell();
  const std::vector<std::uint8_t> screen = ScreenRgb();
  if (std::string(argv[1]) == "--source") {
    const int size = argc == 4 ? std::atoi(argv[3]) : 0;
    if (size < 1 || size > 256) {
      std::fprintf(stderr, "usage: korvel-icon --source FILE SIZE (1 to 256)\n");
      return 2;
    }
    if (!WriteIconSource(argv[2], ScaleCell(screen, size), size)) {
      std::fprintf(stderr, "korvel-icon: cannot write %s\n", argv[2]);
      return 1;
    }
    return 0;
  }
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 1 || size > 1024) {
      std::fprintf(stderr, "korvel-icon: bad size %s\n", argv[i]);
      return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / std::to_string(size);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string file = (folder / "korvel.png").string();
    if (!WritePng(file, ScaleCell(screen, size), size, size)) {
      std::fprintf(stderr, "korvel-icon: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
