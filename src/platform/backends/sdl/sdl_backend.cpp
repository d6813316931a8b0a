// The desktop backend. The window uses SDL's software renderer on a plain window (no OpenGL context,
// no window re-created for one), which is ample for a 640 x 350 picture and keeps the game small; the
// picture is scaled straight into the window's pixels, where that renderer draws too.
#include "platform/backends/sdl/sdl_backend.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>
#include <thread>

#include "platform/backends/sdl/frame_bands.h"
#include "platform/backends/sdl/sdl_keys.h"
#include "platform/backends/sdl/window_icon.h"
#include "platform/backends/sdl/x11_errors.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/end.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/text_screen_picture.h"

namespace {

constexpr int AudioSampleRate = 48000;
// 85 ms a buffer: while a tune plays the audio thread wakes 12 times a second. A tune after a silence
// still starts at once, as the thread waits for it in the callback with the card's queue run dry.
constexpr int AudioBufferSamples = 4096;
// The frame a window manager commonly draws around a window (borders and title bar), allowed for before
// it can tell its own.
constexpr int FrameAllowanceWidth = 40;
constexpr int FrameAllowanceHeight = 60;
// After the last note the filters ring out for a moment before the timeline may jump.
constexpr double SynthTailSeconds = 0.05;
// A key wait has nothing to do before the player's next input; it comes back this often only because
// SDL keeps the screen saver away with a nudge when it reads events 30 s or more after its last one:
// a little longer, and every wake-up gives one.
constexpr double KeyWaitSeconds = 31.0;
// The drivers whose audio thread may sleep in the callback while there is nothing to play: the sound
// server plays out the silence it was given and then simply waits for more. Not PipeWire, which calls
// the callback on its own thread, nor plain ALSA, which reports every such pause on the terminal.
constexpr std::string_view DriversThatMayWait[] = {"pulseaudio", "disk", "dummy"};

bool SynthIdle(const SpeakerSynth& synth, double lastNoteEnd) {
  return synth.Notes.empty() && !synth.InNote && synth.Level == 0 &&
         synth.TimelineSeconds > lastNoteEnd + SynthTailSeconds;
}

// SDL falls back to drivers that show nothing when no display is reachable; a game nobody can see
// would wait for keys for ever, so those count only when SDL_VIDEODRIVER names them (as checks do).
bool DisplayIsVisible() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return false;
  const std::string_view name(driver);
  if (name != "offscreen" && name != "dummy" && name != "evdev") return true;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return asked != nullptr && std::string_view(asked).find(name) != std::string_view::npos;
}

// While SDL tries its drivers one after another, the libraries behind them (ALSA, libwayland) print
// their own complaints on standard error; the game says in one line what a failure means for the player.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(::dup(STDERR_FILENO)) {
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && nowhere >= 0) {
      std::fflush(stderr);
      ::dup2(nowhere, STDERR_FILENO);
    }
    if (nowhere >= 0) ::close(nowhere);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

}  // namespace

SdlBackend::SdlBackend(const SdlOptions& options)
    : options_(options), clockStart_(std::chrono::steady_clock::now()), fullScreen_(options.FullScreen) {
  // The event subsystem alone turns SIGINT and SIGTERM into a quit event, in text mode too.
  SDL_Init(SDL_INIT_EVENTS);
  // A closed terminal (SIGHUP) should save the scores like any other ending: it is passed on as the
  // SIGTERM that SDL turns into a quit event, unless someone chose to ignore it.
  struct sigaction hangup {};
  if (::sigaction(SIGHUP, nullptr, &hangup) == 0 && hangup.sa_handler == SIG_DFL) {
    hangup.sa_handler = [](int) { ::kill(::getpid(), SIGTERM); };
    ::sigemptyset(&hangup.sa_mask);
    hangup.sa_flags = SA_RESTART;
    ::sigaction(SIGHUP, &hangup, nullptr);
  }
  // The sound device opens when sound is first needed, once the first frame is up: its thread would
  // slow the window's own start, and a sound server may take a while to answer.
  audioWanted_ = !options_.Mute;
}

SdlBackend::~SdlBackend() {
  CloseWindow();
  if (audioLeft_) {
    // The sound device goes with the process: SDL_Quit would close it and wait.
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    return;
  }
  CloseAudio();
  SDL_Quit();
}

void SdlBackend::LeaveAudio() {
  audioWanted_ = false;
  if (audioDevice_ == 0) return;
  // Closing the device waits for the sound server to ask for more samples, up to a second or two after
  // the window has gone; paused, the callback never runs again, and the end of the process closes it.
  ReleaseAudioThread();
  SDL_PauseAudioDevice(audioDevice_, 1);
  audioLeft_ = true;
}

bool SdlBackend::HasAudio() {
  OpenAudio();
  return audioDevice_ != 0;
}

void SdlBackend::OpenAudio() {
  if (!audioWanted_) return;
  audioWanted_ = false;
  if (!TryOpenAudio()) std::fprintf(stderr, "korvel: no sound device; playing silently\n");
}

bool SdlBackend::TryOpenAudio() {
  const QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = AudioSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = AudioBufferSamples;
  wanted.callback = &SdlBackend::FillAudio;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  audioDevice_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (audioDevice_ == 0) {
    // No sound card: the game runs silent, and the core still times every tune.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  {
    const std::lock_guard<std::mutex> lock(audioMutex_);
    StartSynth(synth_, obtained.freq, MonotonicSeconds());
    lastNoteEnd_ = MonotonicSeconds();
    audioThreadMayWait_ =
        driver != nullptr && std::find(std::begin(DriversThatMayWait), std::end(DriversThatMayWait),
                                       std::string_view(driver)) != std::end(DriversThatMayWait);
  }
  SDL_PauseAudioDevice(audioDevice_, 0);
  return true;
}

void SdlBackend::ReleaseAudioThread() {
  // SDL holds the device's lock around the callback, so pausing or closing the device would wait for
  // a callback that waits for a tune.
  {
    const std::lock_guard<std::mutex> lock(audioMutex_);
    audioReleased_ = true;
  }
  audioWake_.notify_all();
}

void SdlBackend::CloseAudio() {
  if (audioDevice_ == 0) return;
  ReleaseAudioThread();
  SDL_CloseAudioDevice(audioDevice_);
  audioDevice_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL SdlBackend::FillAudio(void* self, Uint8* stream, int length) {
  auto& backend = *static_cast<SdlBackend*>(self);
  SpeakerSynth& synth = backend.synth_;
  std::unique_lock<std::mutex> lock(backend.audioMutex_);
  if (backend.synthIdle_ || SynthIdle(synth, backend.lastNoteEnd_)) {
    backend.synthIdle_ = true;
    // The last tune has rung out to silence. Rather than hand the card more of it, the audio thread
    // sleeps here until a tune comes, and plays it at once.
    if (backend.audioThreadMayWait_) {
      backend.audioWake_.wait(lock, [&backend] { return !backend.synthIdle_ || backend.audioReleased_; });
    }
    if (backend.synthIdle_) {
      std::memset(stream, 0, static_cast<std::size_t>(length));
      return;
    }
  }
  RenderSynth(synth, reinterpret_cast<std::int16_t*>(stream),
              length / static_cast<int>(sizeof(std::int16_t)));
}

void SdlBackend::TuneQueued(bool, std::string_view, const std::vector<ScheduledNote>& notes) {
  if (notes.empty()) return;
  OpenAudio();
  if (audioDevice_ == 0) return;
  {
    const std::lock_guard<std::mutex> lock(audioMutex_);
    if (synthIdle_) {
      // After a silence the timeline starts again at the clock, so a tune sounds when it was played
      // however far the sound card's clock has drifted from ours meanwhile.
      StartSynth(synth_, synth_.SampleRate, MonotonicSeconds());
      synthIdle_ = false;
    }
    AddSynthNotes(synth_, notes);
    lastNoteEnd_ = std::max(lastNoteEnd_, NotesEndSeconds(notes));
  }
  audioWake_.notify_one();
}

bool SdlBackend::OpenGraphics() {
  if (window_ != nullptr) return true;
  // Chosen before the window exists: the default renderer would load a software OpenGL with a thread
  // per core and re-create the window for it, and the window surface would ask for a texture too.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // Why there is no window goes to the terminal; the game itself shows its display message.
  OutliveLateWindowEvents();
  int videoStarted = 0;
  {
    const QuietStandardError quiet;
    videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO);
  }
  if (videoStarted != 0) {
    std::fprintf(stderr, "korvel: no window: %s\n", SDL_GetError());
    return false;
  }
  if (!DisplayIsVisible()) {
    std::fprintf(stderr, "korvel: no window: no display to show one on\n");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SDL_Rect usable{0, 0, 640, 480};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 && SDL_GetDisplayBounds(0, &usable) != 0)
    usable = {0, 0, 640, 480};
  int width = 0;
  int height = 0;
  if (InitialWindowSize(options_.Scale, usable.w, usable.h, FrameAllowanceWidth, FrameAllowanceHeight, width,
                        height)) {
    std::fprintf(stderr, "korvel: --scale %d does not fit the desktop; the window opens at %d x %d\n",
                 options_.Scale, width, height);
  }
  const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ =
      SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  SDL_RendererInfo info{};
  windowPixels_ = renderer_ != nullptr && SDL_GetRendererInfo(renderer_, &info) == 0 &&
                  std::string_view(info.name) == "software";
  if (window_ != nullptr && renderer_ == nullptr) {
    // A display without a plain framebuffer for windows: take whatever renderer it has. The window is
    // still hidden, so a re-created one never shows.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
  }
  if (renderer_ == nullptr) {
    std::fprintf(stderr, "korvel: no window: %s\n", SDL_GetError());
    CloseGraphics();
    return false;
  }
  // The drivers whose event wait sleeps in the display connection rather than polling.
  const std::string_view driver(SDL_GetCurrentVideoDriver());
  nativeWait_ = driver == "x11" || driver == "wayland";
  SetWindowTitle();
  SDL_ShowCursor(fullScreen_ ? SDL_DISABLE : SDL_ENABLE);
  SDL_ShowWindow(window_);
  FitFrameIntoDesktop(usable);
  SDL_StartTextInput();
  // The first frame is the game's own, shown when it first waits: a blank one before it would only
  // cost the start-up a whole frame.
  framePending_ = true;
  windowUnfinished_ = true;
  return true;
}

void SdlBackend::FinishWindow() {
  if (!windowUnfinished_ || window_ == nullptr) return;
  windowUnfinished_ = false;
  SDL_SetWindowMinimumSize(window_, 160, 120);
  SetWindowIcon();
}

void SdlBackend::FitFrameIntoDesktop(const SDL_Rect& usable) {
  // Once shown, the window manager may tell how large its frame really is: a frame larger than the one
  // allowed for would push the window off the desktop.
  int top = 0, left = 0, bottom = 0, right = 0;
  if (fullScreen_ || SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) return;
  if (left + right <= FrameAllowanceWidth && top + bottom <= FrameAllowanceHeight) return;
  int width = 0, height = 0, fitWidth = 0, fitHeight = 0;
  SDL_GetWindowSize(window_, &width, &height);
  InitialWindowSize(0, usable.w, usable.h, left + right, top + bottom, fitWidth, fitHeight);
  if (fitWidth >= width) return;
  SDL_SetWindowSize(window_, fitWidth, fitHeight);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void SdlBackend::SetWindowIcon() {
  // Taskbars and window switchers that do not match the window to the desktop entry show this one.
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(WindowIconRgb), WindowIconSize,
                                         WindowIconSize, 24, WindowIconSize * 3, SDL_PIXELFORMAT_RGB24);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void SdlBackend::CloseGraphics() {
  // The window stays, showing the text mode (the farewell) until the run ends.
  framePending_ = true;
  ShowFrame();
}

bool SdlBackend::ShowEnding(double seconds) {
  if (window_ == nullptr || Screen.Mode != TextMode) return false;
  // Keys and clicks from before the text showed do not end it.
  SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
  framePending_ = true;
  ShowFrame();
  const double until = MonotonicSeconds() + seconds;
  for (double left = seconds; left > 0; left = until - MonotonicSeconds()) {
    SDL_Event event;
    if (!nativeWait_) {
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
    if (event.type == SDL_WINDOWEVENT) ShowFrame();
  }
  return true;
}

void SdlBackend::CloseWindow() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) {
    SDL_StopTextInput();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  windowPixels_ = false;
  textureWidth_ = textureHeight_ = 0;
  sampledRect_ = {0, 0, 0, 0};
}

const SdlBackend::Picture& SdlBackend::PictureShown(std::uint8_t& colorZero) {
  if (Screen.Mode == GraphicsMode) {
    colorZero = Screen.ColorZeroShownAs;
    return Screen.Pages[0];
  }
  colorZero = 0;
  PaintTextScreen(textPage_);
  return textPage_;
}

void SdlBackend::Present() {
  if (window_ == nullptr) return;
  std::uint8_t colorZero = 0;
  const auto& picture = PictureShown(colorZero);
  if (!framePending_ && shownColorZero_ == colorZero &&
      std::memcmp(shownPage_, picture, sizeof shownPage_) == 0) {
    return;
  }
  ShowFrame();
}

void SdlBackend::ShowFrame() {
  if (renderer_ == nullptr) return;
  std::uint8_t colorZero = 0;
  const auto& picture = PictureShown(colorZero);
  if (!ShowInWindowPixels(picture, colorZero) && !ShowThroughTexture(picture, colorZero)) return;
  std::memcpy(shownPage_, picture, sizeof shownPage_);
  shownColorZero_ = colorZero;
  framePending_ = false;
}

void SdlBackend::SampleFor(const DrawingRect& rect) {
  if (rect.Width == sampledRect_.Width && rect.Height == sampledRect_.Height) return;
  columns_ = SampleAxis(ScreenWidth, rect.Width);
  rows_ = SampleAxis(ScreenHeight, rect.Height);
  sampledRect_ = rect;
}

bool SdlBackend::ShowInWindowPixels(const Picture& picture, std::uint8_t colorZero) {
  // The software renderer draws into the window's own pixels; the picture is scaled straight into them,
  // which spares a texture of the window's size and a copy of it for every frame.
  if (!windowPixels_) return false;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return false;
  const Uint32 format = surface->format->format;
  if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return false;
  const DrawingRect rect = FitDrawingRect(surface->w, surface->h);
  if (rect.Width <= 0 || rect.Height <= 0) return false;
  SampleFor(rect);
  // Bars beside or above the picture are black.
  if (rect.Width != surface->w || rect.Height != surface->h)
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  const int pitch = surface->pitch / static_cast<int>(sizeof(std::uint32_t));
  ScalePictureInBands(
      picture, colorZero, columns_, rows_,
      static_cast<std::uint32_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(rect.Y) * pitch + rect.X,
      pitch);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return SDL_UpdateWindowSurface(window_) == 0;
}

bool SdlBackend::ShowThroughTexture(const Picture& picture, std::uint8_t colorZero) {
  int outputWidth = 0;
  int outputHeight = 0;
  if (SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight) != 0) return false;
  const DrawingRect rect = FitDrawingRect(outputWidth, outputHeight);
  if (rect.Width <= 0 || rect.Height <= 0) return false;
  if (texture_ == nullptr || rect.Width != textureWidth_ || rect.Height != textureHeight_) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    // The window's own 32-bit layout makes the copy a plain one; 0xFFRRGGBB suits either.
    Uint32 format = SDL_GetWindowPixelFormat(window_);
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888)
      format = SDL_PIXELFORMAT_ARGB8888;
    texture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, rect.Width, rect.Height);
    if (texture_ == nullptr) return false;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    textureWidth_ = rect.Width;
    textureHeight_ = rect.Height;
  }
  SampleFor(rect);
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return false;
  ScalePictureInBands(picture, colorZero, columns_, rows_, static_cast<std::uint32_t*>(pixels),
                      pitch / static_cast<int>(sizeof(std::uint32_t)));
  SDL_UnlockTexture(texture_);
  // Bars beside or above the picture are black; a picture that fills the window covers it all.
  if (rect.Width != outputWidth || rect.Height != outputHeight) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  const SDL_Rect target{rect.X, rect.Y, rect.Width, rect.Height};
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  SDL_RenderPresent(renderer_);
  return true;
}

void SdlBackend::ShowTitle(std::string_view title) {
  title_ = title;
  if (window_ != nullptr) SetWindowTitle();
}

void SdlBackend::SetWindowTitle() {
  // X11 turns the title into the window's properties by the character type of the locale: in the "C"
  // locale a title beyond ASCII reaches the window manager garbled or not at all. An ASCII title stays
  // a plain one, which every tool reads.
  if (std::all_of(title_.begin(), title_.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    SDL_SetWindowTitle(window_, title_.c_str());
    return;
  }
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  const std::string saved = current != nullptr ? current : "C";
  const bool utf8 = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
  std::string shown = title_;
  if (!utf8) {
    for (std::size_t at = shown.find("\u2014"); at != std::string::npos; at = shown.find("\u2014"))
      shown.replace(at, std::string_view("\u2014").size(), "-");
  }
  SDL_SetWindowTitle(window_, shown.c_str());
  std::setlocale(LC_CTYPE, saved.c_str());
}

void SdlBackend::ToggleFullScreen() {
  if (window_ == nullptr) return;
  fullScreen_ = !fullScreen_;
  SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_ShowCursor(fullScreen_ ? SDL_DISABLE : SDL_ENABLE);
  framePending_ = true;
  ShowFrame();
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
          ShowFrame();
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      ShowFrame();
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
    if (key.repeat == 0) ToggleFullScreen();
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
  if (window_ == nullptr || Screen.Mode != GraphicsMode) return;
  // Events count in window points; the picture is drawn in output pixels, more of them on a high-DPI screen.
  int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  if (SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight) != 0 || windowWidth <= 0 ||
      windowHeight <= 0)
    return;
  const double outputX = (windowX + 0.5) * outputWidth / windowWidth;
  const double outputY = (windowY + 0.5) * outputHeight / windowHeight;
  PointerPress press{0, 0, button, (SDL_GetModState() & KMOD_SHIFT) != 0};
  if (!ScreenPixelAt(FitDrawingRect(outputWidth, outputHeight), outputX, outputY, press.X, press.Y)) return;
  QueuePointer(press);
}

void SdlBackend::WaitForEvent(double seconds) {
  // What the game drew is on screen by now: the window is finished and the sound device may take its
  // time to open.
  FinishWindow();
  OpenAudio();
  gamepad_.Open();
  if (seconds <= 0) return;
  if (window_ == nullptr) {
    // Without a window only a signal can arrive; it is picked up by the poll after the nap.
    std::this_thread::sleep_for(std::chrono::duration<double>(std::min(seconds, 0.1)));
    return;
  }
  SDL_Event event;
  if (!nativeWait_ || gamepad_.Connected()) {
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

double SdlBackend::MonotonicSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - clockStart_).count();
}

static std::tm LocalNow(double* fraction) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  if (fraction != nullptr) {
    const auto whole = std::chrono::system_clock::from_time_t(seconds);
    *fraction = std::chrono::duration<double>(now - whole).count();
    if (*fraction < 0 || *fraction >= 1) *fraction = 0;
  }
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

double SdlBackend::SecondsSinceMidnight() {
  double fraction = 0;
  const std::tm local = LocalNow(&fraction);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

std::string SdlBackend::TodayDate() {
  const std::tm local = LocalNow(nullptr);
  return FormatDate(local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
}
