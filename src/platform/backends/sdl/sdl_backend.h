// The desktop backend: an SDL2 window, keyboard, audio and clock.
#pragma once
#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/backends/sdl/sdl_gamepad.h"
#include "platform/backends/sdl/sdl_options.h"
#include "platform/display_scaling.h"
#include "platform/pointer.h"
#include "platform/scheduled_note.h"
#include "platform/screen.h"
#include "platform/synth.h"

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
  void ShowTitle(std::string_view title) override;

  // At the end of a run that left the text mode on screen (the farewell): shows it in the window until
  // a key, a click, a close request or the given seconds; false when there is no window to show it in.
  bool ShowEnding(double seconds);
  // Closes the window (the run is over).
  void CloseWindow();
  // The run is over: the sound stops at once and the device is left for the end of the process to close.
  void LeaveAudio();

  // The window, for checks of what it shows; null once closed.
  SDL_Window* Window() const { return window_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  // True when an audio device plays the tunes; the device is opened here if it has not been yet.
  bool HasAudio();

 private:
  void OpenAudio();
  bool TryOpenAudio();
  void ReleaseAudioThread();
  void CloseAudio();
  using Picture = std::uint8_t[ScreenHeight][ScreenWidth];
  void ShowFrame();
  bool ShowInWindowPixels(const Picture& picture, std::uint8_t colorZero);
  bool ShowThroughTexture(const Picture& picture, std::uint8_t colorZero);
  // The scaler's samples for a drawing rectangle of this size.
  void SampleFor(const DrawingRect& rect);
  // What the window shows: page 0 in the graphics mode, the text screen painted in the text mode.
  const Picture& PictureShown(std::uint8_t& colorZero);
  // The window's minimum size and icon, given once its first frame is up: the window manager takes
  // them as well then, and the first frame comes sooner.
  void FinishWindow();
  void SetWindowIcon();
  void SetWindowTitle();
  void FitFrameIntoDesktop(const SDL_Rect& usable);
  void ToggleFullScreen();
  void HandleEvent(const SDL_Event& event);
  void HandleKeyDown(const SDL_KeyboardEvent& key);
  void HandleText(const char* text);
  void HandlePointer(int windowX, int windowY, PointerButton button);
  void WaitForEvent(double seconds);
  static void SDLCALL FillAudio(void* self, Uint8* stream, int length);

  SdlOptions options_;
  std::chrono::steady_clock::time_point clockStart_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;  // only where the renderer does not draw into the window's pixels
  int textureWidth_ = 0, textureHeight_ = 0;
  bool windowPixels_ = false;  // the software renderer: the picture goes straight into the window's pixels
  DrawingRect sampledRect_{0, 0, 0, 0};
  AxisSamples columns_, rows_;
  bool fullScreen_ = false;
  std::string title_ = "KORVEL";
  // What the window shows now, so a wait with nothing new drawn shows nothing twice. Neither page is
  // read before it is written whole (the first frame is always shown), so neither is zeroed first:
  // that would fetch their memory before the first frame.
  std::uint8_t shownPage_[ScreenHeight][ScreenWidth];
  std::uint8_t shownColorZero_ = 0;
  std::uint8_t textPage_[ScreenHeight][ScreenWidth];  // the text mode painted
  bool framePending_ = true;
  bool windowUnfinished_ = false;   // FinishWindow is still to come
  bool nativeWait_ = false;         // the video driver blocks in its wait instead of polling
  bool keypadTextPending_ = false;  // a keypad key was pressed; its NumLock digit may follow as text
  SdlGamepad gamepad_;              // opened with the first wait, like the sound
  bool audioWanted_ = true;         // the device is still to be opened, when sound is first needed
  SDL_AudioDeviceID audioDevice_ = 0;
  bool audioLeft_ = false;  // paused for good and left open
  // The audio thread and the game's thread share what follows under audioMutex_.
  std::mutex audioMutex_;
  std::condition_variable audioWake_;  // a tune came, or the device is about to be paused or closed
  SpeakerSynth synth_{};
  double lastNoteEnd_ = 0;
  bool synthIdle_ = false;           // silent since the last tune: the next one restarts the timeline
  bool audioThreadMayWait_ = false;  // the callback may sleep while nothing plays
  bool audioReleased_ = false;       // the callback may no longer wait for a tune
};
