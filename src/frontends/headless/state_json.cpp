// The state JSON, read straight from the program-wide structs.
#include "frontends/headless/state_json.h"

#include <algorithm>
#include <fstream>

#include "maze/maze_model.h"
#include "platform/cp437.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "scores/score_table.h"
#include "shared/game_state.h"

namespace {

// Gathers the global game, maze, score and screen structs and the count of queued notes into one
// JSON object. StateJson joins the sections, and WriteStateJson puts them in a file as a single
// line. Values are read at the moment of the call and nothing is cached, so each call shows the
// state as it then stands. Names and dates pass through Cp437ToUtf8 because the JSON library's
// dump throws on text that is not valid UTF-8.
nlohmann::json GameStateJson() {
  const GameStateData& g = GameState;
  return {{"Difficulty", g.Difficulty},
          {"SoundOn", g.SoundOn},
          {"RevealMode", g.RevealMode},
          {"Quitting", g.Quitting},
          {"FirstMaze", g.FirstMaze},
          {"ScoreFileName", Cp437ToUtf8(g.ScoreFileName)},
          {"MergeFileName", Cp437ToUtf8(g.MergeFileName)},
          {"Lives", g.Lives},
          {"ScoreOnDraw", g.ScoreOnDraw},
          {"LastGameWon", g.LastGameWon},
          {"ScoresShown", g.ScoresShown},
          {"CurrentLayer", g.CurrentLayer},
          {"DeepestLayer", g.DeepestLayer},
          {"Score", g.Score},
          {"CursorRow", g.CursorRow},
          {"CursorColumn", g.CursorColumn},
          {"PrevCursorRow", g.PrevCursorRow},
          {"PrevCursorColumn", g.PrevCursorColumn},
          {"DiedThisMove", g.DiedThisMove},
          {"DeathRow", g.DeathRow},
          {"DeathColumn", g.DeathColumn}};
}

// Taking the plane by reference to an array keeps its dimensions, so each row converts to a JSON
// array of BoardSize numbers. The result is indexed layer first, then row; layers must not exceed
// StorageLayers.
nlohmann::json Grid(const std::int16_t (&plane)[StorageLayers][BoardSize][BoardSize], int layers) {
  nlohmann::json grid = nlohmann::json::array();
  for (int layer = 0; layer < layers; ++layer) {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& row : plane[layer]) rows.push_back(row);
    grid.push_back(std::move(rows));
  }
  return grid;
}

// The grids and the census share one layer count, so their indexes match. Layers count from 0: a
// DeepestLayer of 2 gives three layers, and -1 is clamped to 0 and gives one.
nlohmann::json MazeJson() {
  // A DeepestLayer out of range (before the first maze, say) still gives a well-formed grid.
  const int layers = std::clamp<int>(GameState.DeepestLayer, 0, StorageLayers - 1) + 1;
  nlohmann::json census = nlohmann::json::array();
  for (int layer = 0; layer < layers; ++layer) census.push_back(Maze.LayerCensus[layer]);
  return {{"CellCode", Grid(Maze.CellCode, layers)},
          {"CellState", Grid(Maze.CellState, layers)},
          {"CellItem", Grid(Maze.CellItem, layers)},
          {"LayerCensus", std::move(census)}};
}

nlohmann::json ScoreTableJson() {
  nlohmann::json entries = nlohmann::json::array();
  // Runs over the whole table rather than up to EntryCount, so the array has the same length in
  // every dump.
  for (int i = 0; i < ScoreEntries; ++i) {
    const ScoreEntry& entry = ScoreTable.Entries[i];
    // A braced list of pairs that each start with a string becomes a JSON object, not an array.
    entries.push_back({{"name", Cp437ToUtf8(entry.Name)},
                       {"difficulty", entry.Difficulty},
                       {"score", entry.Score},
                       {"date", Cp437ToUtf8(entry.Date)}});
  }
  return {{"EntryCount", ScoreTable.EntryCount},
          {"Entries", std::move(entries)},
          {"Wins", ScoreTable.Wins},
          {"Losses", ScoreTable.Losses},
          {"High", ScoreTable.High}};
}

}  // namespace

nlohmann::json StateJson() {
  return {{"GameState", GameStateJson()},
          {"Maze", MazeJson()},
          {"ScoreTable", ScoreTableJson()},
          {"Screen",
           {{"Mode", Screen.Mode == GraphicsMode ? "graphics" : "text"},
            {"TextRow", Screen.TextRow},
            {"TextColumn", Screen.TextColumn}}},
          {"Speaker", {{"QueuedNotes", QueuedNotes()}}}};
}

bool WriteStateJson(const std::string& file) {
  std::ofstream out(file, std::ios::binary);
  // Opening the file empties an earlier one of that name.
  if (!out) return false;
  out << StateJson().dump() << '\n';
  return static_cast<bool>(out.flush());
}
