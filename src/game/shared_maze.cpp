// A maze asked for by its code at start-up, and the code of the maze being played.
#include "game/shared_maze.h"

#include "platform/backend.h"
#include "platform/quiet_run.h"
#include "platform/random.h"
#include "shared/game_state.h"

SharedMazeData SharedMaze;

namespace {

// The title page's line starts at column 6 and the frame ends at column 79: a code typed longer
// than any real one is shown cut short.
constexpr std::size_t LongestShownCode = 18;

}  // namespace

std::string RefusedMazeLine(std::string_view code) {
  return "Maze code " + ShownMazeCode(code, LongestShownCode) +
         " is mistyped; the first game has a new maze.";
}

std::string AskForSharedMaze(std::string_view code) {
  SharedMaze.Asked = false;
  if (code.empty()) return {};
  std::string why;
  if (!ReadMazeCode(code, SharedMaze.Maze, why)) return RefusedMazeLine(code);
  SharedMaze.Asked = true;
  return "The first game is on the maze of the code " +
         MazeCodeOf(SharedMaze.Maze.Difficulty, SharedMaze.Maze.Position) + ".";
}

void PlaceGameMaze() {
  // A game played back from its record keeps its own maze: the asked one waits for the next new game.
  if (SharedMaze.Asked && !PlaybackRun()) {
    SharedMaze.Asked = false;
    GameState.Difficulty = SharedMaze.Maze.Difficulty;
    SetRandomPosition(SharedMaze.Maze.Position);
  }
  SharedMaze.GameCode = MazeCodeOf(GameState.Difficulty, CurrentRandomPosition());
  TellMazeCode(SharedMaze.GameCode);
}

void ResetSharedMaze() { SharedMaze = SharedMazeData{}; }
