// The hidden access-code prompt, which turns the reveal mode on or off.
#include "game/password_prompt.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "board/cell_drawing.h"
#include "maze/maze_model.h"
#include "platform/keyboard.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/settings.h"
#include "shared/game_state.h"
#include "shared/panel_layout.h"

namespace {

constexpr const char* AccessCodeVariable = "KORVEL_ACCESS_CODE";
constexpr const char* DefaultAccessCode = "MobK";
constexpr std::size_t EntryLength = 4;

void DrawWholeLayer(void (*draw)(std::int16_t, std::int16_t, std::int16_t)) {
  for (std::int16_t row = 0; row < BoardSize; ++row) {
    for (std::int16_t column = 0; column < BoardSize; ++column) draw(GameState.CurrentLayer, row, column);
  }
}

}  // namespace

std::string AccessCode() {
  // Taken as it stands when set: an empty code cannot be typed, which shuts the mode off.
  return OutsideSetting(AccessCodeVariable).value_or(DefaultAccessCode);
}

void PasswordPrompt() {
  LocateCursor(24, PanelColumn);
  PrintText("Password: ", false);
  // Nothing typed is shown; Enter as the very first key gives up at once.
  std::string entry;
  while (entry != "\r" && entry.size() < EntryLength) entry += ReadKey();
  ErasePanelLine(24, false);
  if (entry == AccessCode()) {
    DrawWholeLayer(DrawCellRevealed);
    GameState.RevealMode = 1;
  } else {
    if (GameState.RevealMode == 1) DrawWholeLayer(DrawCell);
    DrawBoardFrame(14);
    GameState.RevealMode = 0;
  }
  // Any use of the prompt, right or wrong, costs the score so far.
  GameState.Score = 0;
}
