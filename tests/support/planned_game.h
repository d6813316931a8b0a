// Games planned from the maze a time of day gives: safe walks over the first layer at difficulty 0,
// and the keys that walk them, for whole-program runs that must win, lose or reach a cell.
//
//   const PlannedGame won = PlanWonGame();           // the first seed from 43200 that lets it
//   ScriptRunOptions options;
//   options.ClockSeconds = won.Clock;
//   RunScript(TitleKeys + won.Keys, options);        // the program asks for the winner's name
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/headless_run.h"

// The three keys of the title and instruction pages.
inline const std::string TitleKeys = "Space Space Space ";

struct Cell {
  int row, column;
};

using CellTest = std::function<bool(int row, int column)>;

// The cursor key that steps by (rowStep, columnStep), each -1, 0 or +1.
const char* StepKey(int rowStep, int columnStep);
// The shortest walk over safe cells from a cell to one that passes the test, avoiding cells the
// caller rules out; every cell of it is a neighbour of a visited one, so the cursor can reach it.
std::optional<std::vector<Cell>> SafeWalk(Cell from, const CellTest& arrived, const CellTest& avoid);
// Arrow and Enter for each cell of a walk.
std::string WalkKeys(Cell from, const std::vector<Cell>& walk);
// True for a cell of the current layer that holds an item.
bool HoldsItem(int row, int column);
// A death cell among the cell's neighbours, if there is one.
std::optional<Cell> DeathNextTo(Cell cell);
// True for a cell with a death cell next to it.
bool NextToDeath(int row, int column);
// A fresh game at difficulty 0 for a time of day: the program waits for the first key of play.
ScriptRun FirstTurn(double clock);

struct PlannedGame {
  double Clock;
  std::string Keys;
  Cell Last;  // the cell the last Enter steps onto
};

// The first time of day from 43200 on whose maze lets the plan find its keys.
PlannedGame Plan(const std::function<std::optional<PlannedGame>(double clock)>& plan);
// A game won by walking to the goal without touching an item; its keys end on the step onto the goal.
PlannedGame PlanWonGame();
