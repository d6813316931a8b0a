// The whole program back to its state before start-up, for each run of it in one process.
#include "game/program_reset.h"

#include "maze/maze_model.h"
#include "platform/folder_lock.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "scores/score_file.h"
#include "shared/game_state.h"

void ResetProgramState() {
  ReleaseScoreFolder();
  ResetGameState();
  ResetScreen();
  ResetSpeaker();
  ClearKeyQueue();
  ResetMaze();
  ResetScoreTable();
}
