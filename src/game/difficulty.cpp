// Choosing the difficulty with the digit keys.
#include "game/difficulty.h"

#include <string>

#include "platform/printing.h"
#include "platform/screen.h"
#include "shared/game_state.h"
#include "shared/panel_layout.h"

void SetDifficulty(std::int16_t difficulty) {
  if (difficulty == GameState.Difficulty) return;
  GameState.Difficulty = difficulty;
  // The new digit in the cursor's colour, until the new game's panel shows it in white.
  LocateCursor(9, 75);
  SetTextColor(CursorColor);
  PrintText(std::to_string(difficulty), false);
  ErasePanelLine(24, false);
}
