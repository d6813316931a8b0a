// A small program for checking the desktop backend under a real X display: it draws a test picture
// through the platform core, reports every key string it reads and ends in text mode on "q".
//   korvel-desktop-probe [--scale N] [--fullscreen] [--mute]
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/backends/sdl/desktop_run.h"
#include "platform/draw.h"
#include "platform/end.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "platform/text.h"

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

}  // namespace

int main(int argc, char** argv) {
  SdlOptions options;
  for (int at = 1; at < argc; ++at) {
    if (std::strcmp(argv[at], "--fullscreen") == 0) {
      options.FullScreen = true;
    } else if (std::strcmp(argv[at], "--mute") == 0) {
      options.Mute = true;
    } else if (std::strcmp(argv[at], "--scale") == 0 && at + 1 < argc) {
      options.Scale = std::atoi(argv[++at]);
    } else {
      std::fprintf(stderr, "usage: korvel-desktop-probe [--scale N] [--fullscreen] [--mute]\n");
      return 2;
    }
  }
  return RunOnDesktop(options, Probe);
}
