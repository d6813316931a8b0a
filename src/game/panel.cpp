// The start of a game and the right-hand panel: its fixed lines and the per-turn refresh.
#include "game/panel.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "board/cell_drawing.h"
#include "game/events.h"
#include "game/game_recording.h"
#include "maze/generation.h"
#include "platform/draw.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/window_title.h"
#include "scores/score_panel.h"
#include "scores/score_table.h"
#include "shared/game_state.h"
#include "shared/panel_layout.h"

namespace {

constexpr std::int16_t PanelTextColor = 7;
constexpr std::int16_t LastLifeColor = 12;
constexpr std::int16_t Yellow = 14;  // the board frame and the goal marker

// Prints in whatever text colour was set last, so callers choose the colour first.
void PrintPanelLine(std::int16_t row, std::string_view text) {
  LocateCursor(row, PanelColumn);
  PrintText(text, true);
}

}  // namespace

void StartGame() {
  GameState.Lives = 1;
  GameState.ScoreOnDraw = 1;
  GameState.LastGameWon = 0;
  GameState.ScoresShown = 0;
  GameState.GameEnded = false;
  // The record starts from the generator as it stands before the maze is drawn.
  BeginRecording();
  GameState.CurrentLayer = GenerateMaze();
  DrawBoardFrame(BackgroundColor);
  DrawLayer(GameState.CurrentLayer);
  // Whatever the first drawing counted for the visited start cell does not belong to the game.
  GameState.Score = 0;
  ShowPanel();
  SetTextColor(15);
  DrawBoardFrame(Yellow);
  GameState.CursorRow = 0;
  GameState.CursorColumn = 0;
}

void ShowPanel() {
  SetTextColor(PanelTextColor);
  ShowSoundLine();
  PrintPanelLine(3, "F3 to quit");
  // With no scores the blank text overwrites an F4 line that may still be on screen.
  PrintPanelLine(4, ScoreTable.EntryCount > 0 ? "F4 for scores" : BlankPanelLine);
  SetTextColor(StateColors[2]);
  PrintPanelLine(5, "F5 to guess life");
  SetTextColor(StateColors[3]);
  PrintPanelLine(6, "F6 to guess death");
  // ShowStatus writes rows 7 and 8 only above difficulty 6, so a layered game's lines would
  // otherwise stay into a flat one.
  ErasePanelLine(7, true);
  ErasePanelLine(8, true);
  SetTextColor(StateColors[4]);
  PrintPanelLine(9, "Difficulty now " + std::to_string(GameState.Difficulty));
  PrintPanelLine(10, "  (0 to " + std::to_string(HighestDifficulty) + " sets)");
  SetTextColor(PanelTextColor);
  // The message area with a pixel row above and below: the last game's ending frame goes.
  FillBox(EndingArea.X1, EndingArea.Y1, EndingArea.X2, EndingArea.Y2, 0);
  PrintPanelLine(13, "Arrows to move cursor");
  PrintPanelLine(14, "Enter to select cell");
  ErasePanelLine(23, false);
  ErasePanelLine(24, false);
}

// Layers count from 0 but are shown from 1: layer 0 with deepest layer 2 gives "(1/3)".
void ShowLayerLine() {
  PrintPanelLine(7, "F7 to go up (" + std::to_string(GameState.CurrentLayer + 1) + "/" +
                        std::to_string(GameState.DeepestLayer + 1) + ")");
}

void ShowStatus() {
  SetTextColor(PanelTextColor);
  // The two spaces rub out the " *" once the reveal mode is off.
  PrintPanelLine(1, std::string("F1 for help") + (GameState.RevealMode == 1 ? " *" : "  "));
  if (GameState.Difficulty > 6) {
    ShowLayerLine();
    PrintPanelLine(8, "F8 to go down");
  }
  SetTextColor(15);
  // Drawn before the cursor frame, so the cursor's colour wins when it stands on the goal.
  if (GameState.CurrentLayer == GameState.DeepestLayer) DrawCursorFrame(12, 12, Yellow);
  DrawCursorFrame(GameState.CursorRow, GameState.CursorColumn, CursorColor);
  ShowScorePanel();
  // SelectCell takes no item while this is 1, so it must be cleared before the next move.
  GameState.DiedThisMove = 0;
  ShowLivesLine();
  ShowWindowTitle();
}

void ShowWindowTitle() {
  if (GameState.Difficulty <= 6) {
    SetWindowTitle("KORVEL");
    return;
  }
  SetWindowTitle("KORVEL \u2014 difficulty " + std::to_string(GameState.Difficulty) + ", layer " +
                 std::to_string(GameState.CurrentLayer + 1) + "/" +
                 std::to_string(GameState.DeepestLayer + 1));
}

void ShowLivesLine() {
  // The texts differ in length: "1 life left" over "2 lives left" would leave a stray last letter.
  ErasePanelLine(17, true);
  if (GameState.Lives > 1) {
    PrintPanelLine(17, std::to_string(GameState.Lives) + " lives left");
  } else {
    SetTextColor(LastLifeColor);
    PrintPanelLine(17, "1 life left");
    SetTextColor(15);
  }
}
