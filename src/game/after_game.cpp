// After a game: the result is recorded and "Play again?" takes its keys; "N" leaves the program.
#include "game/after_game.h"

#include <cctype>
#include <cstdint>

#include "board/cell_drawing.h"
#include "game/common_keys.h"
#include "game/difficulty.h"
#include "game/events.h"
#include "game/panel.h"
#include "game/pointer_keys.h"
#include "platform/end.h"
#include "platform/gamepad.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "platform/text.h"
#include "scores/score_file.h"
#include "scores/score_panel.h"
#include "scores/score_screen.h"
#include "screens/farewell.h"
#include "screens/help.h"
#include "shared/game_state.h"
#include "shared/panel_text.h"

namespace {

constexpr std::int16_t PromptColor = 13;
constexpr std::int16_t AnswerColumn = 72;  // over the block that ends "Play again? "

void ShowAnswer(const char* answer) {
  SetTextColor(PromptColor);
  LocateCursor(24, AnswerColumn);
  PrintText(answer, false);
  SetTextColor(15);
}

// F7 and F8 at the prompt: another layer of the finished maze, in its end-of-game look.
void ShowOtherLayer(std::int16_t step) {
  GameState.CurrentLayer = static_cast<std::int16_t>(GameState.CurrentLayer + step);
  DrawLayerAtEnd(GameState.CurrentLayer);
  SetTextColor(7);
  ShowLayerLine();
  SetTextColor(15);
  ShowWindowTitle();
}

}  // namespace

void AfterGame() {
  RecordGame();
  // A won or lost game has changed the table: it reaches the disk now, so that a crash or a killed
  // process loses no game already played. An abandoned game changed nothing.
  if (GameState.GameEnded) ReportSave(SaveScores(), true);
  if (GameState.DeepestLayer != 0) {
    SetTextColor(15);
    LocateCursor(23, PanelColumn);
    PrintText("F7/F8 changes layer", true);
  }
  LocateCursor(24, PanelColumn);
  SetTextColor(PromptColor);
  PrintText("Play again? \xDB", false);
  // The dirge of a lost game is heard to its end; keys typed meanwhile stay queued.
  if (GameState.Lives == 0) WaitForQuietSpeaker();
  for (;;) {
    const KeyString key = WaitForYesOrNo(PointerKeysAtPlayAgain);
    SetTextColor(15);
    if (key.size() == 1) {
      const char typed = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
      if (typed == 'Y') {
        ShowAnswer("Y");
        return;
      }
      if (typed == 'N') {
        GameState.Quitting = 1;
        ShowAnswer("N");
        QuitProgram();
      }
      if (typed >= '0' && typed <= '9') {
        SetDifficulty(static_cast<std::int16_t>(typed - '0'));
        return;
      }
      SignalEvent(EventRefused);
      continue;
    }
    if (key.size() < 2 || key[0] != '\0') continue;
    switch (static_cast<unsigned char>(key[1])) {
      case ScanF1:
        ShowHelp();
        break;
      case ScanF2:
        SwitchSound();
        return;
      case ScanF4:
        OpenScores();
        break;
      case ScanF7:
        if (GameState.CurrentLayer > 0) {
          ShowOtherLayer(-1);
        } else {
          SignalEvent(EventRefused);
        }
        break;
      case ScanF8:
        if (GameState.CurrentLayer < GameState.DeepestLayer) {
          ShowOtherLayer(+1);
        } else {
          SignalEvent(EventRefused);
        }
        break;
      default:
        SignalEvent(EventRefused);
        break;
    }
  }
}

void QuitProgram() {
  if (GameState.ScoresShown == 0) ShowScoreScreen();
  // The player is told while the panel is still there to say it, and may name another file.
  bool saved = SaveScores();
  if (saved) {
    ReportSave(saved, true);
  } else {
    saved = SaveScoresElsewhere();
  }
  SetScreenMode(TextMode);
  ShowFarewell();
  if (!saved) EndProgramFailed(ScoresNotSavedReason());
  EndProgram();
}
