// GenerateMaze: the steps of building a new maze, with the " Working " box and the first-maze counter.
#include "maze/generation.h"

#include <cmath>

#include "maze/counts.h"
#include "maze/death_cells.h"
#include "maze/death_rows.h"
#include "maze/draws.h"
#include "maze/generation_state.h"
#include "maze/items.h"
#include "maze/layer_links.h"
#include "maze/maze_model.h"
#include "maze/regions.h"
#include "platform/printing.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "shared/game_state.h"
#include "shared/panel_layout.h"

namespace {

constexpr std::int16_t FirstCounterRow = 9;

// The first maze after start-up counts its steps down the right-hand panel, one row per step.
void Tick(std::int16_t& counterRow) {
  if (GameState.FirstMaze == 0) return;
  ErasePanelLine(counterRow, true);
  ++counterRow;
  LocateCursor(counterRow, PanelColumn);
  PrintText("Welcome to KORVEL", false);
  PrintNumber(static_cast<std::int16_t>(counterRow - FirstCounterRow), true);
}

void ShowWorking() {
  DrawMessageBox(14);
  LocateCursor(13, 25);
  PrintText(" Working ", false);
}

}  // namespace

std::int16_t GenerateMaze() {
  ShowWorking();
  std::int16_t counterRow = FirstCounterRow;
  if (GameState.FirstMaze != 0) {
    LocateCursor(counterRow, PanelColumn);
    PrintText("Welcome to KORVEL 0", true);
  }

  const std::int16_t deepest = DeepestLayerFor(GameState.Difficulty);
  GameState.DeepestLayer = deepest;
  // Drawn for one-layer mazes too, where it is always 0, so every maze uses the same draw order.
  const auto startLayer = static_cast<std::int16_t>(std::floor(deepest * Random()));

  for (int layer = 0; layer <= deepest; ++layer) {
    for (auto& count : Maze.LayerCensus[layer]) count = 0;
  }
  ClearPlane(0);
  ClearPlane(1);
  ClearPlane(2);
  Generation.RegionNumber = 0;
  Tick(counterRow);

  PlaceDeathCells(startLayer);
  Tick(counterRow);
  PlaceDiagonalDeathCells();
  Tick(counterRow);
  if (deepest > 0) PlaceLinks();
  Tick(counterRow);
  JoinRegions();
  Tick(counterRow);
  CountDeathNeighbours();
  Tick(counterRow);
  if (deepest > 0) {
    LinkEnclosedDown();
    LinkEnclosedUp();
    LinkEnclosedDown();
  }
  Tick(counterRow);
  PlaceItems(startLayer);
  Tick(counterRow);
  MarkEnclosedDeathCells();
  Tick(counterRow);
  FillLayerCensus();

  if (GameState.FirstMaze != 0) {
    ErasePanelLine(counterRow, true);
    GameState.FirstMaze = 0;
  }
  return startLayer;
}

void ResetGenerationState() {
  DeathRows = {};
  ResetRegionRows();
  Generation = {};
  ResetDrawTally();
}
