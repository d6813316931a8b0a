// Start-up and the run of games one after another.
#include "game/main_loop.h"

#include <optional>
#include <string>

#include "game/after_game.h"
#include "game/bring_back.h"
#include "game/command_keys.h"
#include "game/game_recording.h"
#include "game/panel.h"
#include "game/pointer_keys.h"
#include "game/turn_outcome.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/end.h"
#include "platform/folder_lock.h"
#include "platform/key_feed.h"
#include "platform/keyboard.h"
#include "platform/printing.h"
#include "platform/random.h"
#include "platform/save_request.h"
#include "platform/screen.h"
#include "platform/sequential_file.h"
#include "scores/score_file.h"
#include "scores/score_panel.h"
#include "screens/title.h"
#include "shared/game_state.h"

StartupSettingsData StartupSettings;

namespace {

constexpr const char* GraphicsErrorLines[] = {
    "This program requires either EGA or VGA in order to operate correctly.",
    "You appear to be attempting to run it on a computer that has some other",
    "type of monitor.",
    "",
};

// Before the score file is loaded there is nothing of the player's to keep, and saving then
// would overwrite the file with an empty table.
void EndOnClose() { EndProgram(); }

[[noreturn]] void EndFolderInUse() {
  EndProgramFailed("another KORVEL game is running in " + CurrentFolder() +
                   "; this one ends without touching its scores");
}

// A second game in a folder would save over the first one's table: it says so and ends, leaving the
// score file to the game that holds the folder.
[[noreturn]] void ShowFolderInUse() {
  SetCloseHandler(EndFolderInUse);
  ShowFolderInUseTitle();
  EndFolderInUse();
}

[[noreturn]] void EndScoresNotSaved() { EndProgramFailed(ScoresNotSavedReason()); }

[[noreturn]] void EndFolderNotLocked() {
  EndProgramFailed("cannot lock " + CurrentFolder() + "/" + FolderLockName + " (" + LockFailure() +
                   "); this game ends without touching the scores");
}

// A game without the lock in a folder where it could save would lose another game's merges, or
// have its own lost: it ends as a second game does. Where nothing can be written (a read-only
// folder) nothing can be lost either, and the game plays.
[[noreturn]] void ShowFolderNotLocked() {
  SetCloseHandler(EndFolderNotLocked);
  ShowFolderNotLockedTitle(LockFailure());
  EndFolderNotLocked();
}

}  // namespace

void SaveAndEnd() {
  if (SaveScores()) EndProgram();
  // The window says so for a moment before it goes (a second close ends it at once), and the
  // terminal and the exit status after it.
  SetCloseHandler(EndScoresNotSaved);
  ShowScoresNotSaved(false);
  CurrentBackend().Present();
  CurrentBackend().SleepUntil(CurrentBackend().MonotonicSeconds() + 1.5);
  EndScoresNotSaved();
}

void RunProgram() {
  SetCloseHandler(EndOnClose);
  SetSaveHandler(nullptr);
  if (!SetScreenMode(GraphicsMode)) ShowGraphicsError();
  const FolderLock lock = LockScoreFolder(FolderLockName);
  if (lock == FolderLock::InUse) ShowFolderInUse();
  if (lock == FolderLock::Unavailable && CanWriteInFolder()) ShowFolderNotLocked();
  // No other game holds the folder: a temporary file of a save there is one that a kill cut short.
  if (lock == FolderLock::Held) RemoveUnfinishedSaves();
  SetKeyTakenHandler(RecordTakenKey);
  const std::optional<GameRecord> unfinished = UnfinishedGame();
  if (unfinished) {
    ShowTitleWithNotice(UnfinishedGameNotice(*unfinished), true);
  } else if (CouldNotGoOn()) {
    ShowTitleWithNotice(GameCouldNotGoOnLine, false);
  } else {
    ShowTitleScreen();
  }
  GameState.Difficulty = 0;
  GameState.SoundOn = StartupSettings.SoundOn;
  GameState.Quitting = 0;
  GameState.FirstMaze = 1;
  GameState.ScoreFileName = DefaultScoreFileName;
  LoadScores();
  SetCloseHandler(SaveAndEnd);
  SetSaveHandler(SaveScoresAsTheyStand);
  // Seeded after the title's key wait, so the maze depends on when the player pressed it.
  SeedRandom(SecondsSinceMidnight());
  ClearScreen();
  SetTextColor(15, 0);
  bool goesOn = unfinished && BringBackGame(*unfinished);
  if (unfinished && !goesOn) {
    // The playback left the record's path: the player learns so, and a new game starts at that key.
    ShowTitleWithNotice(GameCouldNotGoOnLine, true);
    SeedRandom(SecondsSinceMidnight());
    ClearScreen();
    SetTextColor(15, 0);
  }
  for (;;) {
    if (!goesOn) StartGame();
    goesOn = false;
    PlayTurns();
    AfterGame();
  }
}

void ShowGraphicsError() {
  ClearScreen();
  for (const char* line : GraphicsErrorLines) PrintText(line, true);
  // The game could not be played: whoever started it learns so from the exit status too.
  EndProgramFailed();
}
