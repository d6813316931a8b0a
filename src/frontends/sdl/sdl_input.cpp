// The desktop backend's input: SDL's events become keys and presses in the core's queue, and its waits
// block in the display connection (or nap) instead of spinning.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string_view>
#include <thread>

#include "frontends/sdl/sdl_backend.h"
#include "frontends/sdl/sdl_keys.h"
#include "platform/cp437.h"
#include "platform/end.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace {

// A key wait has nothing to do before the player's next input; it comes back this often only because
// SDL keeps the screen saver away with a nudge when it reads events 30 s or more after its last one:
// a little longer, and every wake-up gives one.
constexpr double KeyWaitSeconds = 31.0;

}  // namespace

bool SdlBackend::ShowEnding(double seconds) {
  if (!window_.IsOpen() || Screen.Mode != TextMode) return false;
  // Keys and clicks from before the text showed do not end it.
  SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
  window_.Repaint();
  const double until = MonotonicSeconds() + seconds;
  for (double left = seconds; left > 0; left = until - MonotonicSeconds()) {
    SDL_Event event;
    if (!window_.NativeWait()) {
      if (SDL_PollEvent(&event) == 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(std::min(left, 0.005)));
        continue;
      }
    } else if (SDL_WaitEventTimeout(&event, std::max(1, static_cast<int>(std::ceil(left * 1000)))) == 0) {
      continue;
    }
    if (event.type == SDL_QUIT || event.type == SDL_MOUSEBUTTONDOWN ||
        (event.type == SDL_KEYDOWN && event.key.repeat == 0))
      break;
    if (event.type == SDL_WINDOWEVENT) window_.Paint();
  }
  return true;
}

void SdlBackend::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      // The game's handler saves the scores and ends the run; this does not come back then.
      RequestClose();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          window_.Paint();
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      window_.Paint();
      break;
    case SDL_KEYDOWN:
      HandleKeyDown(event.key);
      break;
    case SDL_TEXTINPUT:
      HandleText(event.text.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
      // A tap on a touch screen comes as the left button.
      if (event.button.button == SDL_BUTTON_LEFT)
        HandlePointer(event.button.x, event.button.y, PointerButton::Left);
      if (event.button.button == SDL_BUTTON_RIGHT)
        HandlePointer(event.button.x, event.button.y, PointerButton::Right);
      if (event.button.button == SDL_BUTTON_MIDDLE)
        HandlePointer(event.button.x, event.button.y, PointerButton::Middle);
      break;
    case SDL_MOUSEWHEEL: {
      const int turned = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      if (turned != 0)
        HandlePointer(event.wheel.mouseX, event.wheel.mouseY,
                      turned > 0 ? PointerButton::WheelUp : PointerButton::WheelDown);
      break;
    }
    default:
      gamepad_.Handle(event);
      break;
  }
}

void SdlBackend::HandleKeyDown(const SDL_KeyboardEvent& key) {
  const SDL_Scancode scancode = key.keysym.scancode;
  const Uint16 modifiers = key.keysym.mod;
  keypadTextPending_ = KeypadTypesDigit(scancode);
  if (IsFullScreenSwitch(scancode, modifiers)) {
    if (key.repeat == 0) window_.ToggleFullScreen();
    return;
  }
  QueueKey(KeyForPress(scancode, modifiers));
}

void SdlBackend::HandleText(const char* text) {
  const std::string_view typed(text);
  // With NumLock on the keypad also types its digit, right after the key string it already gave.
  if (keypadTextPending_) {
    keypadTextPending_ = false;
    if (typed.size() == 1 && std::strchr("0123456789.,", typed[0]) != nullptr) return;
  }
  for (std::size_t at = 0; at < typed.size();) {
    const int character = UnicodeToCp437(DecodeUtf8(typed, at));
    // Typed glyphs of the control range would arrive as Enter, Backspace or Esc.
    if (character >= 0x20 && character != 0x7F) QueueKey(KeyString(1, static_cast<char>(character)));
  }
}

void SdlBackend::HandlePointer(int windowX, int windowY, PointerButton button) {
  if (Screen.Mode != GraphicsMode) return;
  PointerPress press{0, 0, button, (SDL_GetModState() & KMOD_SHIFT) != 0};
  if (window_.ScreenPixelUnder(windowX, windowY, press.X, press.Y)) QueuePointer(press);
}

void SdlBackend::WaitForEvent(double seconds) {
  // What the game drew is on screen by now: the window is finished and the sound device may take its
  // time to open.
  window_.Finish();
  sound_.Open();
  gamepad_.Open();
  if (seconds <= 0) return;
  if (!window_.IsOpen()) {
    // Without a window only a signal can arrive; it is picked up by the poll after the nap.
    std::this_thread::sleep_for(std::chrono::duration<double>(std::min(seconds, 0.1)));
    return;
  }
  SDL_Event event;
  if (!window_.NativeWait() || gamepad_.Connected()) {
    // SDL would poll this driver (or a pad) every millisecond; naps of a few are as quick for a person
    // and cheaper.
    if (SDL_PollEvent(&event) != 0) {
      HandleEvent(event);
    } else {
      std::this_thread::sleep_for(std::chrono::duration<double>(std::min(seconds, 0.005)));
    }
    return;
  }
  const int milliseconds = std::max(1, static_cast<int>(std::ceil(seconds * 1000)));
  if (SDL_WaitEventTimeout(&event, milliseconds) != 0) HandleEvent(event);
}

void SdlBackend::CollectInput(bool waiting, double maxSeconds) {
  if (waiting) WaitForEvent(maxSeconds);
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) HandleEvent(event);
}

void SdlBackend::WaitForInput() { CollectInput(true, KeyWaitSeconds); }

void SdlBackend::SleepUntil(double monotonicSeconds) {
  // What was drawn before a tune is on screen while it plays.
  Present();
  for (;;) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) HandleEvent(event);
    const double left = monotonicSeconds - MonotonicSeconds();
    if (left <= 0) return;
    WaitForEvent(left);
  }
}
