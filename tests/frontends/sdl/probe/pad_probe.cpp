// The whole game on the desktop backend, its clock at noon of 1 January 2000 (so every run plays the
// same maze), with one of SDL's virtual game controllers that lines on standard input plug in, press
// and pull out while the game runs in its real window:
//   attach | detach | press BUTTON | release BUTTON | axis AXIS VALUE | state FILE | opened
// BUTTON and AXIS are SDL's game controller names (a, b, dpup, leftshoulder, start, leftx, ...), VALUE
// from -32768 to 32767; state writes the state JSON; opened asks whether the game has opened the pad
// as its game controller. Each line is answered with "done" or "failed".
//   korvel-pad-probe [--mark-shapes]
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "board/mark_shapes.h"
#include "frontends/headless/state_json.h"
#include "frontends/sdl/desktop_run.h"
#include "game/main_loop.h"
#include "platform/backend.h"

namespace {

// The desktop backend with the time of day and the date held fixed.
class FixedDay final : public Backend {
 public:
  explicit FixedDay(Backend& inner) : inner_(inner) {}
  bool OpenGraphics() override { return inner_.OpenGraphics(); }
  void CloseGraphics() override { inner_.CloseGraphics(); }
  void Present() override { inner_.Present(); }
  void CollectInput(bool waiting, double maxSeconds) override { inner_.CollectInput(waiting, maxSeconds); }
  void WaitForInput() override { inner_.WaitForInput(); }
  void SleepUntil(double monotonicSeconds) override { inner_.SleepUntil(monotonicSeconds); }
  double MonotonicSeconds() override { return inner_.MonotonicSeconds(); }
  double SecondsSinceMidnight() override { return 43200; }
  std::string TodayDate() override { return "01-01-2000"; }
  void TuneQueued(bool foreground, std::string_view text, const std::vector<ScheduledNote>& notes) override {
    inner_.TuneQueued(foreground, text, notes);
  }
  bool FileWritten(const std::string& path) override { return inner_.FileWritten(path); }
  void SetWindowTitle(std::string_view title) override { inner_.SetWindowTitle(title); }

 private:
  Backend& inner_;
};

SDL_Joystick* Pad = nullptr;

int VirtualIndex() {
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (SDL_JoystickIsVirtual(index)) return index;
  }
  return -1;
}

bool Obey(const std::string& line) {
  std::istringstream words(line);
  std::string verb, name;
  words >> verb >> name;
  if (verb == "attach" && Pad == nullptr) {
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    pad.name = "KORVEL test pad";
    const int index = SDL_JoystickAttachVirtualEx(&pad);
    Pad = index < 0 ? nullptr : SDL_JoystickOpen(index);
    return Pad != nullptr;
  }
  if (verb == "detach" && Pad != nullptr) {
    SDL_JoystickClose(Pad);
    Pad = nullptr;
    return SDL_JoystickDetachVirtual(VirtualIndex()) == 0;
  }
  if (verb == "press" || verb == "release") {
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    return Pad != nullptr && button != SDL_CONTROLLER_BUTTON_INVALID &&
           SDL_JoystickSetVirtualButton(Pad, button, verb == "press" ? 1 : 0) == 0;
  }
  if (verb == "axis") {
    int value = 0;
    words >> value;
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
    return Pad != nullptr && axis != SDL_CONTROLLER_AXIS_INVALID &&
           SDL_JoystickSetVirtualAxis(Pad, axis, static_cast<Sint16>(value)) == 0;
  }
  // The game opens the pad as a game controller when it hears of it; the probe holds it as a joystick.
  if (verb == "opened")
    return Pad != nullptr && SDL_GameControllerFromInstanceID(SDL_JoystickInstanceID(Pad)) != nullptr;
  // Read while the game waits for its next key: the checks give it time to get there first.
  if (verb == "state") return WriteStateJson(name);
  return false;
}

void Play() {
  static FixedDay fixed(CurrentBackend());
  SetBackend(&fixed);
  std::thread([] {
    for (std::string line; std::getline(std::cin, line);) {
      const bool done = Obey(line);
      std::printf("%s\n", done ? "done" : "failed");
      std::fflush(stdout);
    }
  }).detach();
  RunProgram();
}

}  // namespace

int main(int argc, char** argv) {
  SdlOptions options;
  options.Scale = 1;
  options.Mute = true;
  for (int at = 1; at < argc; ++at) {
    if (std::strcmp(argv[at], "--mark-shapes") == 0) {
      MarkShapes.On = true;
    } else {
      std::fprintf(stderr, "usage: korvel-pad-probe [--mark-shapes]\n");
      return 2;
    }
  }
  return RunOnDesktop(options, Play);
}
