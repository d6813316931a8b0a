// The board: cells in the normal and the revealed look, the cursor frame, whole layers and the
// enclosed death cells.
#include "board/cell_drawing.h"

#include "board/board_layout.h"
#include "board/glyphs.h"
#include "board/mark_shapes.h"
#include "maze/maze_model.h"
#include "platform/draw.h"
#include "shared/game_state.h"

namespace {

// The board frame and the goal marker.
constexpr std::int16_t FrameColor = 14;
constexpr std::int16_t ExtraLifeBoxColor = 10;
constexpr std::int16_t EnclosedDeathColor = 4;
constexpr std::int16_t EnclosedSkullColor = 2;

void FillCell(std::int16_t row, std::int16_t column, std::int16_t color) {
  const CellBoxCorners box = CellBox(row, column);
  FillBox(box.X1, box.Y1, box.X2, box.Y2, color);
}

void OutlineCell(std::int16_t row, std::int16_t column, std::int16_t color) {
  const CellBoxCorners box = CellBox(row, column);
  DrawBox(box.X1, box.Y1, box.X2, box.Y2, color);
}

// Points may be negative, which lowers the score.
void AddToScore(int points) { GameState.Score = static_cast<std::int16_t>(GameState.Score + points); }

// A death cell in the revealed look; its marks are settled here.
void DrawDeathCellRevealed(std::int16_t layer, std::int16_t row, std::int16_t column) {
  // Only the four unvisited states are drawn; a Visited death cell falls to the default and paints
  // nothing, so callers must send it to DrawCell.
  switch (Maze.CellState[layer][row][column]) {
    case Hidden:
    case Open:
      if (BlockEnclosureCount(layer, row, column) == 8) {
        DrawEnclosedDeath(row, column);
      } else {
        FillCell(row, column, StateColors[Hidden]);
        SkullGlyph(row, column, 15);
      }
      break;
    case MarkedLife:
      // The fill comes first because it covers the whole box, and the skull last so that it lies
      // over the mark's shape.
      FillCell(row, column, StateColors[MarkedLife]);
      OutlineCell(row, column, BackgroundColor);
      DrawMarkShape(MarkedLife, row, column);
      SkullGlyph(row, column, BackgroundColor);
      // A wrong life mark costs less as difficulty rises: -7 at difficulty 0, nothing at 7, and +1
      // at 8.
      AddToScore(GameState.Difficulty - 7);
      break;
    case MarkedDeath: {
      FillCell(row, column, StateColors[MarkedDeath]);
      OutlineCell(row, column, BackgroundColor);
      DrawMarkShape(MarkedDeath, row, column);
      SkullGlyph(row, column, BackgroundColor);
      const int enclosure = BlockEnclosureCount(layer, row, column);
      // The product is taken before the integer halving: difficulty 8 with a count of 5 gives 9 *
      // 5 / 2 = 22, where halving the count first would give 18.
      AddToScore((GameState.Difficulty + 1) * enclosure / 2);
      break;
    }
    default:
      break;
  }
}

}  // namespace

void DrawBoardFrame(std::int16_t color) { DrawBox(0, 0, BoardFrameRight, BoardFrameBottom, color); }

// Drawing is not free of side effects: a death cell can uncover enclosed neighbours in
// Maze.CellItem, and a visited cell adds to the score while ScoreOnDraw is 1, so each redraw in
// that mode scores again. The state indexes StateColors and must be a valid index.
void DrawCell(std::int16_t layer, std::int16_t row, std::int16_t column) {
  const std::int16_t state = Maze.CellState[layer][row][column];
  FillCell(row, column, StateColors[state]);
  switch (state) {
    case Hidden:
      // Keeps an uncovered cell visible on redraws, also when SpreadEnclosed painted it before
      // DrawLayer's loop reached it and the fill above has just wiped it.
      if (Maze.CellItem[layer][row][column] == EnclosedDeathShown) DrawEnclosedDeath(row, column);
      break;
    case Open:
      OutlineCell(row, column, BackgroundColor);
      break;
    case MarkedLife:
      OutlineCell(row, column, BackgroundColor);
      DrawMarkShape(state, row, column);
      break;
    case MarkedDeath:
      OutlineCell(row, column, BackgroundColor);
      DrawMarkShape(state, row, column);
      SpreadEnclosed(layer, row, column);
      break;
    case Visited: {
      OutlineCell(row, column, BackgroundColor);
      DrawGlyph(layer, row, column);
      const std::int16_t code = Maze.CellCode[layer][row][column];
      if (code == DeathCode) SpreadEnclosed(layer, row, column);
      // The modulus is 8 on purpose: an 8 scores 1, and arrow codes score by their whole code.
      if (code >= 0 && code < DeathCode && GameState.ScoreOnDraw == 1) AddToScore(code % 8 + 1);
      break;
    }
    default:
      break;
  }
}

// Shows what a cell holds whatever the player did to it. Death cells take their own path, which
// also settles the score of their marks, so drawing a marked one twice counts it twice.
void DrawCellRevealed(std::int16_t layer, std::int16_t row, std::int16_t column) {
  if (Maze.CellCode[layer][row][column] == DeathCode) {
    DrawDeathCellRevealed(layer, row, column);
    return;
  }
  const std::int16_t state = Maze.CellState[layer][row][column];
  if (state == Hidden || state == Open) {
    FillCell(row, column, StateColors[Open]);
  } else if (state == MarkedLife || state == MarkedDeath) {
    FillCell(row, column, StateColors[state]);
  }
  OutlineCell(row, column, BackgroundColor);
  DrawMarkShape(state, row, column);
  // The box is painted before the glyph, which would otherwise be covered. It spans 14 x 13 pixels
  // inside the cell: in column 2, x runs from 80 to 93.
  if (state != Visited && Maze.CellItem[layer][row][column] == ExtraLife) {
    FillBox(CellX(column) + 10, CellY(row) + 6, CellX(column) + 23, CellY(row) + 18, ExtraLifeBoxColor);
  }
  DrawGlyph(layer, row, column);
}

// The frame is three nested one-pixel rectangles. In CursorColor all three are drawn alike; in
// another colour only the outer one takes it, and the inner two take the cell's fill, read from
// the screen, so the cell must already be drawn.
void DrawCursorFrame(std::int16_t row, std::int16_t column, std::int16_t color) {
  const int x = CellX(column);
  const int y = CellY(row);
  DrawBox(x, y, x + 34, y + 25, color);
  // Erasing restores the inner lines to the cell's fill, which no figure reaches at (3, 3).
  const std::int16_t inner = color == CursorColor ? color : GetPixel(x + 3, y + 3);
  DrawBox(x + 1, y + 1, x + 33, y + 24, inner);
  DrawBox(x + 2, y + 2, x + 32, y + 23, inner);
}

void DrawLayer(std::int16_t layer) {
  for (std::int16_t row = 0; row < BoardSize; ++row) {
    for (std::int16_t column = 0; column < BoardSize; ++column) DrawCell(layer, row, column);
  }
  // Drawn last because the boxes of row 0 and column 0 cover the frame's top and left lines.
  DrawBoardFrame(FrameColor);
}

void DrawLayerAtEnd(std::int16_t layer) {
  for (std::int16_t row = 0; row < BoardSize; ++row) {
    for (std::int16_t column = 0; column < BoardSize; ++column) {
      // Visited cells keep their normal look, and this is also what gets visited death cells
      // drawn, since the revealed path skips them.
      if (Maze.CellState[layer][row][column] == Visited) {
        DrawCell(layer, row, column);
      } else {
        DrawCellRevealed(layer, row, column);
      }
    }
  }
  // The goal marker in the bottom-right cell; it goes over the finished cell, whose fill it
  // samples.
  if (layer == GameState.DeepestLayer) DrawCursorFrame(BoardSize - 1, BoardSize - 1, FrameColor);
  DrawBoardFrame(FrameColor);
}

// A recursive flood fill over the eight neighbours and the cell itself, cut off at the board's
// edges. It passes only through EnclosedDeath items, and each call deeper has changed one of them,
// so it ends after at most one call per cell of the layer.
void SpreadEnclosed(std::int16_t layer, std::int16_t row, std::int16_t column) {
  for (int r = row - 1; r <= row + 1; ++r) {
    if (r < 0 || r >= BoardSize) continue;
    for (int c = column - 1; c <= column + 1; ++c) {
      if (c < 0 || c >= BoardSize) continue;
      if (Maze.CellItem[layer][r][c] != EnclosedDeath) continue;
      // Marked before the search goes on, so every enclosed cell is shown once.
      Maze.CellItem[layer][r][c] = EnclosedDeathShown;
      DrawEnclosedDeath(static_cast<std::int16_t>(r), static_cast<std::int16_t>(c));
      SpreadEnclosed(layer, static_cast<std::int16_t>(r), static_cast<std::int16_t>(c));
    }
  }
}

// Only paints; recording the cell as shown is left to SpreadEnclosed. The outline follows the
// fill, which would erase it.
void DrawEnclosedDeath(std::int16_t row, std::int16_t column) {
  FillCell(row, column, EnclosedDeathColor);
  SkullGlyph(row, column, EnclosedSkullColor);
  OutlineCell(row, column, BackgroundColor);
}
