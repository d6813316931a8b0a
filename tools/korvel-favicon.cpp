// The page's favicon: the program's icon cell as an SVG picture, one rectangle per run of a colour on a
// pixel row, stretched to the square as the desktop icons are. Written to standard output.
#include <cstdio>

#include "board/board_layout.h"
#include "frontends/common/display_scaling.h"
#include "icon_cell.h"
#include "platform/screen.h"

int main() {
  DrawIconCell();
  const CellBoxCorners box = CellBox(0, 0);
  const int width = box.X2 - box.X1 + 1;
  const int height = box.Y2 - box.Y1 + 1;
  std::printf(
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 %d %d' preserveAspectRatio='none' "
      "shape-rendering='crispEdges'>",
      width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width;) {
      const int color = Screen.Pages[0][box.Y1 + y][box.X1 + x] & 15;
      int run = 1;
      while (x + run < width && (Screen.Pages[0][box.Y1 + y][box.X1 + x + run] & 15) == color) ++run;
      std::printf("<rect x='%d' y='%d' width='%d' height='1' fill='#%06X'/>", x, y, run,
                  static_cast<unsigned>(EgaColors[color]));
      x += run;
    }
  }
  std::printf("</svg>\n");
  return 0;
}
