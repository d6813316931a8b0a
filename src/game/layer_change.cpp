// Going up or down through a visited linked cell of a layered maze.
#include "game/layer_change.h"

#include <cstdint>

#include "board/cell_drawing.h"
#include "game/events.h"
#include "game/spoken_turn.h"
#include "maze/maze_model.h"
#include "platform/spoken_text.h"
#include "shared/game_state.h"

void ChangeLayer(LayerDirection direction) {
  const std::int16_t layer = GameState.CurrentLayer;
  const std::int16_t row = GameState.CursorRow;
  const std::int16_t column = GameState.CursorColumn;
  const bool visited = Maze.CellState[layer][row][column] == Visited;
  // Down needs a down link like up needs an up link: a visited death cell has neither.
  const bool allowed = direction == LayerUp ? HasUpLink(layer, row, column) == 1 && layer > 0 && visited
                                            : HasDownLink(layer, row, column) == 1 &&
                                                  layer < GameState.DeepestLayer && visited;
  if (!allowed) {
    SignalEvent(EventRefused);
    return;
  }
  const std::int16_t target = static_cast<std::int16_t>(direction == LayerUp ? layer - 1 : layer + 1);
  GameState.CurrentLayer = target;
  // Arriving uncovers the cell but does not step on it.
  if (Maze.CellState[target][row][column] == Hidden) Maze.CellState[target][row][column] = Open;
  GameState.ScoreOnDraw = 0;
  DrawLayer(target);
  GameState.ScoreOnDraw = 1;
  Speak(LayerChangeSentence(direction == LayerUp));
}
