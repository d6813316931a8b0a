// A small program for checking the desktop backend under a real X display: it draws a test picture
// through the platform core, reports every key string it reads and ends in text mode on "q". With
// --name-entry it is the game right after a won game of 261 points instead, asking the winner's name.
//   korvel-desktop-probe [--scale N] [--fullscreen] [--mute] [--name-entry]
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frontends/sdl/desktop_run.h"
#include "game/after_game.h"
#include "game/main_loop.h"
#include "platform/draw.h"
#include "platform/end.h"
#include "platform/keyboard.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "scores/score_file.h"
#include "scores/score_table.h"
#include "shared/game_state.h"

namespace {

void Report(const char* line) {
  std::printf("%s\n", line);
  std::fflush(stdout);
}

void OnClose() {
  Report("close");
  EndProgram();
}

// Colour bars 0 to 15 of 40 pixels each over rows 0 to 99, a one-pixel white cross centred on
// (320, 170) and a line of text on row 20.
void DrawPattern() {
  for (int color = 0; color < 16; ++color)
    FillBox(40 * color, 0, 40 * color + 39, 99, static_cast<std::int16_t>(color));
  DrawLine(320, 120, 320, 220, 15);
  DrawLine(100, 170, 540, 170, 15);
  LocateCursor(20, 1);
  PrintText("KORVEL desktop probe", true);
}

void EndInTextMode() {
  SetScreenMode(TextMode);
  SetTextColor(15, 1);
  LocateCursor(5, 10);
  PrintText("Text mode after the window", true);
  LocateCursor(7, 10);
  PrintText("second line", true);
  SetTextColor(7, 0);
  LocateCursor(9, 1);
  EndProgram();
}

void Probe() {
  SetCloseHandler(OnClose);
  if (!SetScreenMode(GraphicsMode)) {
    PrintText("no graphics", true);
    EndProgram();
  }
  DrawPattern();
  Report("ready");
  for (;;) {
    const KeyString key = WaitKey();
    std::string line = "key";
    for (const char character : key) line += " " + std::to_string(static_cast<unsigned char>(character));
    Report(line.c_str());
    if (key == "q") EndInTextMode();
    if (key == "b") SetTextColor(15, 1);  // colour 0 shows as blue
    if (key == "p") {
      PlayMusic("MFT120O4L8CDEC");
      Report("played");
    }
  }
}

// The after-game steps of a game won at difficulty 0 with 261 points, with the game's own close handler:
// the score file of the current directory loaded, the win counted as EndGame counts it.
void NameEntry() {
  ResetGameState();
  if (!SetScreenMode(GraphicsMode)) EndProgram();
  GameState.ScoreFileName = "KORVEL.SCO";
  LoadScores();
  SetCloseHandler(SaveAndEnd);
  GameState.Score = 261;
  GameState.Lives = 1;
  GameState.LastGameWon = 1;
  GameState.GameEnded = true;
  ++ScoreTable.Wins[0];
  if (ScoreTable.High[0] < 261) ScoreTable.High[0] = 261;
  Report("ready");
  AfterGame();
  Report("play again");
  SaveAndEnd();
}

}  // namespace

int main(int argc, char** argv) {
  SdlOptions options;
  void (*program)() = Probe;
  for (int at = 1; at < argc; ++at) {
    if (std::strcmp(argv[at], "--name-entry") == 0) {
      program = NameEntry;
    } else if (std::strcmp(argv[at], "--fullscreen") == 0) {
      options.FullScreen = true;
    } else if (std::strcmp(argv[at], "--mute") == 0) {
      options.Mute = true;
    } else if (std::strcmp(argv[at], "--scale") == 0 && at + 1 < argc) {
      options.Scale = std::atoi(argv[++at]);
    } else {
      std::fprintf(stderr,
                   "usage: korvel-desktop-probe [--scale N] [--fullscreen] [--mute] [--name-entry]\n");
      return 2;
    }
  }
  return RunOnDesktop(options, program);
}
