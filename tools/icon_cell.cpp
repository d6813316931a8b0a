// The icon's cell: a stepped-on death cell, the picture every player of the game learns to fear.
#include "icon_cell.h"

#include "board/cell_drawing.h"
#include "game/program_reset.h"
#include "maze/maze_model.h"
#include "platform/screen.h"

void DrawIconCell() {
  ResetProgramState();
  // Drawing needs no window: the picture is taken from page 0 as the graphics mode shows it.
  Screen.Mode = GraphicsMode;
  Maze.CellCode[0][0][0] = DeathCode;
  Maze.CellState[0][0][0] = Visited;
  DrawCell(0, 0, 0);
}
