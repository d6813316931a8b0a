// The desktop backend: an SDL2 window, keyboard and mouse, audio and the clock, each a part of its own.
#pragma once
#include <SDL.h>

#include <string>
#include <string_view>
#include <vector>

#include "frontends/sdl/desktop_clock.h"
#include "frontends/sdl/sdl_gamepad.h"
#include "frontends/sdl/sdl_options.h"
#include "frontends/sdl/sdl_sound.h"
#include "frontends/sdl/sdl_window.h"
#include "platform/backend.h"
#include "platform/pointer.h"
#include "platform/scheduled_note.h"

class SdlBackend final : public Backend {
 public:
  explicit SdlBackend(const SdlOptions& options);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  bool OpenGraphics() override;
  void CloseGraphics() override;
  void Present() override;
  void CollectInput(bool waiting, double maxSeconds) override;
  void WaitForInput() override;
  void SleepUntil(double monotonicSeconds) override;
  double MonotonicSeconds() override;
  double SecondsSinceMidnight() override;
  std::string TodayDate() override;
  void TuneQueued(bool foreground, std::string_view text, const std::vector<ScheduledNote>& notes) override;
  void SetWindowTitle(std::string_view title) override;

  // At the end of a run that left the text mode on screen (the farewell): shows it in the window until
  // a key, a click, a close request or the given seconds; false when there is no window to show it in.
  bool ShowEnding(double seconds);
  // Closes the window (the run is over).
  void CloseWindow();
  // The run is over: the sound stops at once and the device is left for the end of the process to close.
  void LeaveAudio();

  // The window, for checks of what it shows; null once closed.
  SDL_Window* Window() const { return window_.Handle(); }
  SDL_Renderer* Renderer() const { return window_.Renderer(); }
  // True when an audio device plays the tunes; the device is opened here if it has not been yet.
  bool HasAudio();

 private:
  // Input and events (sdl_input.cpp).
  void HandleEvent(const SDL_Event& event);
  void HandleKeyDown(const SDL_KeyboardEvent& key);
  void HandleText(const char* text);
  void HandlePointer(int windowX, int windowY, PointerButton button);
  void WaitForEvent(double seconds);

  DesktopClock clock_;
  SdlWindow window_;
  SdlSound sound_;
  SdlGamepad gamepad_;              // opened with the first wait, like the sound
  bool keypadTextPending_ = false;  // a keypad key was pressed; its NumLock digit may follow as text
};
