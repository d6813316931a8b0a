// The desktop's gamepads. SDL notices pads being plugged in only when it reads its events, and a key
// wait sleeps up to half a minute; a small thread watching /dev/input wakes it when a device appears.
#include "platform/backends/sdl/sdl_gamepad.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "platform/keyboard.h"

namespace {

// The gamepad's own events: the hold's deadline, and a device appeared.
constexpr Sint32 DeadlineCode = 0;
constexpr Sint32 DeviceCode = 1;
// The pad's device node takes a moment to be ready after it appears.
constexpr double DeviceLookSeconds[] = {0.0, 0.3, 1.0};

// The d-pad's buttons are not in this table: they count as directions and reach the key queue
// through Pointing and Step.
constexpr struct {
  SDL_GameControllerButton Sdl;
  PadButton Button;
} Buttons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::A},
    {SDL_CONTROLLER_BUTTON_B, PadButton::B},
    {SDL_CONTROLLER_BUTTON_X, PadButton::X},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
};

double Seconds() { return SDL_GetTicks64() / 1000.0; }

// SDL's axes run from -32768 to 32767, so full right gives 1.0 and full left a hair beyond -1.0.
double AxisValue(SDL_GameController* pad, SDL_GameControllerAxis axis) {
  return SDL_GameControllerGetAxis(pad, axis) / 32767.0;
}

// Called from the watcher thread and SDL's timer thread too, so it touches no member and leaves
// the work to Handle.
void PushOwnEvent(Uint32 type, Sint32 code) {
  SDL_Event event{};
  event.type = type;
  event.user.code = code;
  SDL_PushEvent(&event);
}

}  // namespace

// The order matters: the thread polls both descriptors, so it is told to stop and joined before
// they are closed.
SdlGamepad::~SdlGamepad() {
  if (stopFd_ >= 0) {
    const std::uint64_t one = 1;
    if (::write(stopFd_, &one, sizeof one) < 0) {
      // The thread then ends with the process.
    }
  }
  if (watcher_.joinable()) watcher_.join();
  if (watchFd_ >= 0) ::close(watchFd_);
  if (stopFd_ >= 0) ::close(stopFd_);
  // If SDL has already shut a subsystem down, its timer or pads went with it and must not be
  // touched here.
  if (timer_ != 0 && SDL_WasInit(SDL_INIT_TIMER) != 0) SDL_RemoveTimer(timer_);
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) {
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
  }
}

void SdlGamepad::Open() {
  if (opened_) return;
  opened_ = true;
  // After a failure opened_ stays true, so a later call does not try again, and ownEvent_ stays 0,
  // which keeps timers and the watcher off.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_TIMER) != 0) return;
  ownEvent_ = SDL_RegisterEvents(1);
  if (ownEvent_ == static_cast<Uint32>(-1)) ownEvent_ = 0;
  if (ownEvent_ != 0) WatchDevices();
}

void SdlGamepad::WatchDevices() {
  watchFd_ = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  stopFd_ = ::eventfd(0, EFD_CLOEXEC);
  if (watchFd_ < 0 || stopFd_ < 0 || ::inotify_add_watch(watchFd_, "/dev/input", IN_CREATE | IN_ATTRIB) < 0)
    return;
  // The event number is copied into the thread, but the descriptors are read through this, so they
  // must not change until the join.
  watcher_ = std::thread([this, type = ownEvent_] {
    for (;;) {
      pollfd waiting[2] = {{watchFd_, POLLIN, 0}, {stopFd_, POLLIN, 0}};
      if (::poll(waiting, 2, -1) < 0) continue;
      // The stop counter is never read back, so it stays readable and whichever poll comes next
      // sees it.
      if ((waiting[1].revents & POLLIN) != 0) return;
      char events[4096];
      // What the records say is not needed; emptying the queue keeps the next poll from returning
      // at once. The non-blocking descriptor ends the loop.
      while (::read(watchFd_, events, sizeof events) > 0) {
      }
      const auto since = std::chrono::steady_clock::now();
      // The times count from one start, so the pauses are about 0, 300 and 700 ms.
      for (const double at : DeviceLookSeconds) {
        pollfd stop = {stopFd_, POLLIN, 0};
        const auto left = since + std::chrono::duration<double>(at) - std::chrono::steady_clock::now();
        const int ms = static_cast<int>(
            std::max<long long>(0, std::chrono::duration_cast<std::chrono::milliseconds>(left).count()));
        // This poll is both the pause and the check for stopping, so the destructor need not wait
        // out a whole second.
        if (::poll(&stop, 1, ms) > 0) return;
        PushOwnEvent(type, DeviceCode);
      }
    }
  });
}

bool SdlGamepad::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      Add(event.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Remove(event.cdevice.which);
      // The pad that left may have been the one pointing, so the direction is worked out again
      // from those that remain.
      Step(PadPointsTo(hold_, Pointing(), Seconds()));
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
      for (const auto& b : Buttons) {
        if (event.cbutton.button == b.Sdl) QueueKey(KeyForPadButton(b.Button));
      }
      Step(PadPointsTo(hold_, Pointing(), Seconds()));
      return true;
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
      Step(PadPointsTo(hold_, Pointing(), Seconds()));
      return true;
    default:
      break;
  }
  if (ownEvent_ == 0 || event.type != ownEvent_) return false;
  // A device event needs nothing more: reading the events has let SDL look for pads.
  if (event.user.code == DeadlineCode) Step(PadStepDue(hold_, Seconds()));
  return true;
}

// Takes SDL's device index, whereas Remove gets an instance id: the two events use the same field
// differently.
void SdlGamepad::Add(int deviceIndex) {
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (pad == nullptr) return;
  // SDL may report a pad twice (added at start and found again): it is opened once.
  if (std::find(pads_.begin(), pads_.end(), pad) != pads_.end()) {
    // Opening an open pad returns the same pointer with its use count raised; this close gives
    // back the extra count.
    SDL_GameControllerClose(pad);
    return;
  }
  pads_.push_back(pad);
}

void SdlGamepad::Remove(SDL_JoystickID id) {
  for (auto at = pads_.begin(); at != pads_.end(); ++at) {
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*at)) == id) {
      SDL_GameControllerClose(*at);
      pads_.erase(at);
      return;
    }
  }
}

PadDirection SdlGamepad::Pointing() const {
  for (SDL_GameController* pad : pads_) {
    const PadDirection buttons =
        DirectionOfButtons(SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP) != 0,
                           SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN) != 0,
                           SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT) != 0,
                           SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) != 0);
    if (buttons != PadDirection{}) return buttons;
    const PadDirection stick = DirectionOfStick(AxisValue(pad, SDL_CONTROLLER_AXIS_LEFTX),
                                                AxisValue(pad, SDL_CONTROLLER_AXIS_LEFTY));
    if (stick != PadDirection{}) return stick;
  }
  return {};
}

// Schedules even when no key is due, since the hold's deadline may have changed.
void SdlGamepad::Step(bool due) {
  if (due) QueueKey(KeyForPadDirection(hold_.Held));
  Schedule();
}

// At most one timer is kept: the old one goes first, and a negative deadline means none is needed.
void SdlGamepad::Schedule() {
  if (timer_ != 0) SDL_RemoveTimer(timer_);
  timer_ = 0;
  const double deadline = PadNextDeadline(hold_);
  if (deadline < 0 || ownEvent_ == 0) return;
  const double wait = std::max(0.0, deadline - Seconds());
  // The timer's own event number travels as its parameter.
  timer_ = SDL_AddTimer(static_cast<Uint32>(wait * 1000) + 1, Wake,
                        reinterpret_cast<void*>(static_cast<std::uintptr_t>(ownEvent_)));
}

// Returning 0 makes the timer fire once; Handle's Step sets the next.
Uint32 SDLCALL SdlGamepad::Wake(Uint32, void* event) {
  PushOwnEvent(static_cast<Uint32>(reinterpret_cast<std::uintptr_t>(event)), DeadlineCode);
  return 0;
}
