// The whole program back to its state before start-up, for each run of it in one process.
#include "game/program_reset.h"

#include "game/game_recording.h"
#include "maze/generation.h"
#include "maze/maze_model.h"
#include "platform/end.h"
#include "platform/folder_lock.h"
#include "platform/key_feed.h"
#include "platform/keyboard.h"
#include "platform/line_entry.h"
#include "platform/quiet_run.h"
#include "platform/random.h"
#include "platform/save_request.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "platform/window_title.h"
#include "scores/score_file.h"
#include "scores/score_panel.h"
#include "shared/game_state.h"

// Puts each module's program-wide state back to its starting value by calling that module's own
// reset, so that RunProgram can be entered again in the same process.
void ResetProgramState() {
  ReleaseScoreFolder();
  // RunProgram's handlers save the scores, so they go before ResetScoreTable: a save after it
  // would write the reset table.
  SetCloseHandler(nullptr);
  SetSaveHandler(nullptr);
  ResetGameState();
  ResetScreen();
  ResetWindowTitle();
  ResetSpeaker();
  ClearKeyQueue();
  ResetLineEntry();
  ResetRandom();
  ResetMaze();
  ResetGenerationState();
  ResetScoreTable();
  ResetScorePanel();
  ResetRecording();
  StopKeyFeed();
  // RunProgram installs RecordTakenKey again at its next start.
  SetKeyTakenHandler(nullptr);
  SetQuietRun(false);
  SetPlaybackRun(false);
}
