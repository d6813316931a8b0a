// The desktop's gamepads through SDL's game controller API: buttons and directions go into the key
// queue as the keys they stand for, and pads may be plugged in or out while the game runs.
#pragma once
#include <SDL.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/gamepad.h"

class SdlGamepad {
 public:
  SdlGamepad() = default;
  ~SdlGamepad();
  SdlGamepad(const SdlGamepad&) = delete;
  SdlGamepad& operator=(const SdlGamepad&) = delete;

  // Starts listening for pads, once; pads already plugged in arrive as added events.
  void Open();
  // Takes a game controller event or one of the gamepad's own; false for any other event.
  bool Handle(const SDL_Event& event);
  // True while a pad is open: SDL reads pads by polling, so a wait must come back to look.
  bool Connected() const { return !pads_.empty(); }

 private:
  void Add(int deviceIndex);
  void Remove(SDL_JoystickID id);
  // Where the pads point now: the first that points anywhere, its d-pad before its stick.
  PadDirection Pointing() const;
  void Step(bool due);
  // The gamepad's own event at the hold's next deadline (a timer thread pushes it).
  void Schedule();
  static Uint32 SDLCALL Wake(Uint32 interval, void* event);
  // A new device in /dev/input wakes the wait, so that SDL looks for pads then, not at its next event.
  void WatchDevices();

  bool opened_ = false;
  std::vector<SDL_GameController*> pads_;
  Uint32 ownEvent_ = 0;  // SDL's number for the gamepad's own events
  SDL_TimerID timer_ = 0;
  PadHold hold_;
  int watchFd_ = -1;
  int stopFd_ = -1;
  std::thread watcher_;
};
