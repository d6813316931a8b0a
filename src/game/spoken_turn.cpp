// What a turn sounds like to a player who cannot see the board: the cell under the cursor by its row,
// column and layer, as the board shows it, and the turn's events in words.
#include "game/spoken_turn.h"

#include <cstdint>

#include "maze/maze_model.h"
#include "shared/game_state.h"

namespace {

constexpr const char* StateNames[] = {"hidden", "open", "marked life", "marked death", "visited"};

bool Layered() { return GameState.DeepestLayer > 0; }

std::string LayerName(std::int16_t layer) {
  return "layer " + std::to_string(layer + 1) + " of " + std::to_string(GameState.DeepestLayer + 1);
}

// "row 3, column 5" and, in a layered maze, ", layer 2 of 5".
std::string Place(std::int16_t layer, std::int16_t row, std::int16_t column) {
  std::string place = "row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1);
  if (Layered()) place += ", " + LayerName(layer);
  return place;
}

// What the cell's figure says: its number and arrows, a death cell, a shift cell's red number.
std::string CellContent(std::int16_t layer, std::int16_t row, std::int16_t column) {
  const std::int16_t code = Maze.CellCode[layer][row][column];
  if (code == DeathCode || code == FatalCode) return ", a death cell";
  if (code < 0 || code > DeathCode) return "";
  const int count = code % 9;
  std::string content =
      ", " + std::to_string(count) + (count == 1 ? " deadly neighbour" : " deadly neighbours");
  const bool up = HasUpLink(layer, row, column) == 1;
  const bool down = HasDownLink(layer, row, column) == 1;
  if (up && down) {
    content += ", arrows up and down";
  } else if (up) {
    content += ", arrow up";
  } else if (down) {
    content += ", arrow down";
  }
  if (Maze.CellItem[layer][row][column] == ShiftCell) content += ", a shift cell";
  return content;
}

std::string Capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

}  // namespace

std::string CursorCellSentence() {
  const std::int16_t layer = GameState.CurrentLayer;
  const std::int16_t row = GameState.CursorRow;
  const std::int16_t column = GameState.CursorColumn;
  const std::int16_t state = Maze.CellState[layer][row][column];
  std::string sentence = Capitalised(Place(layer, row, column)) + ": ";
  sentence += state >= Hidden && state <= Visited ? StateNames[state] : "unknown";
  // The revealed look shows every cell's figure, and an extra life's green box on a cell not visited.
  const bool revealed = GameState.RevealMode == 1;
  if (state == Visited || revealed) sentence += CellContent(layer, row, column);
  if (revealed && state != Visited && Maze.CellItem[layer][row][column] == ExtraLife)
    sentence += ", an extra life";
  if (layer == GameState.DeepestLayer && row == BoardSize - 1 && column == BoardSize - 1)
    sentence += ", the goal";
  return sentence + ".";
}

std::string LifeLostSentence() {
  return "A life lost on " + Place(GameState.CurrentLayer, GameState.DeathRow, GameState.DeathColumn) + ".";
}

std::string ExtraLifeSentence() { return "An extra life."; }

std::string ThrowSentence() {
  return "Thrown to " + Place(GameState.CurrentLayer, GameState.CursorRow, GameState.CursorColumn) + ".";
}

std::string LayerChangeSentence(bool up) {
  return std::string(up ? "Up to " : "Down to ") + LayerName(GameState.CurrentLayer) + ".";
}
