// The desktop's window. It uses SDL's software renderer on a plain window (no OpenGL context, no
// window re-created for one), which is ample for a 640 x 350 picture and keeps the game small; the
// picture is scaled straight into the window's pixels, where that renderer draws too.
#include "frontends/sdl/sdl_window.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>

#include "frontends/sdl/desktop_signals.h"
#include "frontends/sdl/frame_bands.h"
#include "frontends/sdl/window_icon.h"
#include "frontends/sdl/x11_errors.h"

namespace {

// The frame a window manager commonly draws around a window (borders and title bar), allowed for before
// it can tell its own.
constexpr int FrameAllowanceWidth = 40;
constexpr int FrameAllowanceHeight = 60;
// Bars beside or above the picture; the top byte is alpha where the window's format has one.
constexpr std::uint32_t BarPixel = 0xFF000000;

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

}  // namespace

bool SdlWindow::Open() {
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
  if (InitialWindowSize(scale_, usable.w, usable.h, FrameAllowanceWidth, FrameAllowanceHeight, width,
                        height)) {
    std::fprintf(stderr, "korvel: --scale %d does not fit the desktop; the window opens at %d x %d\n", scale_,
                 width, height);
  }
  const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Created under the plain name and retitled at once as every later title is: a title beyond ASCII
  // given at creation (a replay's "— replay") goes through Xlib in the "C" locale, garbled and leaked.
  window_ = SDL_CreateWindow("KORVEL", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (window_ != nullptr) ApplyWindowTitle();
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
    Close();
    return false;
  }
  // The drivers whose event wait sleeps in the display connection rather than polling.
  const std::string_view driver(SDL_GetCurrentVideoDriver());
  nativeWait_ = driver == "x11" || driver == "wayland";
  ApplyWindowTitle();
  SDL_ShowCursor(fullScreen_ ? SDL_DISABLE : SDL_ENABLE);
  SDL_ShowWindow(window_);
  FitFrameIntoDesktop(usable);
  SDL_StartTextInput();
  // The first frame is the game's own, shown when it first waits: a blank one before it would only
  // cost the start-up a whole frame.
  framePending_ = true;
  unfinished_ = true;
  return true;
}

void SdlWindow::Finish() {
  if (!unfinished_ || window_ == nullptr) return;
  unfinished_ = false;
  SDL_SetWindowMinimumSize(window_, 160, 120);
  SetIcon();
}

void SdlWindow::FitFrameIntoDesktop(const SDL_Rect& usable) {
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

void SdlWindow::SetIcon() {
  // Taskbars and window switchers that do not match the window to the desktop entry show this one.
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(WindowIconRgb), WindowIconSize,
                                         WindowIconSize, 24, WindowIconSize * 3, SDL_PIXELFORMAT_RGB24);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void SdlWindow::Close() {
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

void SdlWindow::Present() {
  if (window_ == nullptr) return;
  const ScreenShownNow shown = ScreenShown(textPage_);
  if (!framePending_ && shownColorZero_ == shown.ColorZero &&
      std::memcmp(shownPage_, shown.Picture, sizeof shownPage_) == 0) {
    return;
  }
  Paint();
}

void SdlWindow::Repaint() {
  framePending_ = true;
  Paint();
}

void SdlWindow::Paint() {
  if (renderer_ == nullptr) return;
  const ScreenShownNow shown = ScreenShown(textPage_);
  if (!PaintFrame(shown.Picture, shown.ColorZero)) return;
  std::memcpy(shownPage_, shown.Picture, sizeof shownPage_);
  shownColorZero_ = shown.ColorZero;
  framePending_ = false;
}

void SdlWindow::SampleFor(const DrawingRect& rect) {
  if (rect.Width == sampledRect_.Width && rect.Height == sampledRect_.Height) return;
  columns_ = SampleAxis(ScreenWidth, rect.Width);
  rows_ = SampleAxis(ScreenHeight, rect.Height);
  sampledRect_ = rect;
}

bool SdlWindow::PaintFrame(const ScreenPicture& picture, std::uint8_t colorZero) {
  Frame frame;
  if (!BeginFrame(frame)) return false;
  const DrawingRect rect = FitDrawingRect(frame.Width, frame.Height);
  if (rect.Width > 0 && rect.Height > 0) {
    SampleFor(rect);
    // Bars beside or above the picture are black; a picture that fills the window covers it all.
    for (int y = 0; y < frame.Height; ++y) {
      std::uint32_t* row = frame.Pixels + static_cast<std::ptrdiff_t>(y) * frame.Pitch;
      if (y < rect.Y || y >= rect.Y + rect.Height) {
        std::fill(row, row + frame.Width, BarPixel);
      } else {
        std::fill(row, row + rect.X, BarPixel);
        std::fill(row + rect.X + rect.Width, row + frame.Width, BarPixel);
      }
    }
    ScalePictureInBands(picture, colorZero, columns_, rows_,
                        frame.Pixels + static_cast<std::ptrdiff_t>(rect.Y) * frame.Pitch + rect.X,
                        frame.Pitch);
  }
  return EndFrame(frame) && rect.Width > 0 && rect.Height > 0;
}

bool SdlWindow::BeginFrame(Frame& frame) {
  // The software renderer draws into the window's own pixels; the picture is scaled straight into them,
  // which spares a texture of the window's size and a copy of it for every frame.
  if (windowPixels_) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface != nullptr && (surface->format->format == SDL_PIXELFORMAT_RGB888 ||
                               surface->format->format == SDL_PIXELFORMAT_ARGB8888)) {
      if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
      frame = {static_cast<std::uint32_t*>(surface->pixels),
               surface->pitch / static_cast<int>(sizeof(std::uint32_t)), surface->w, surface->h, surface};
      return true;
    }
  }
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) return false;
  if (texture_ == nullptr || width != textureWidth_ || height != textureHeight_) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    // The window's own 32-bit layout makes the copy a plain one; 0xFFRRGGBB suits either.
    Uint32 format = SDL_GetWindowPixelFormat(window_);
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888)
      format = SDL_PIXELFORMAT_ARGB8888;
    texture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, width, height);
    textureWidth_ = texture_ != nullptr ? width : 0;
    textureHeight_ = texture_ != nullptr ? height : 0;
    if (texture_ == nullptr) return false;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return false;
  frame = {static_cast<std::uint32_t*>(pixels), pitch / static_cast<int>(sizeof(std::uint32_t)), width,
           height, nullptr};
  return true;
}

bool SdlWindow::EndFrame(const Frame& frame) {
  if (frame.Surface != nullptr) {
    if (SDL_MUSTLOCK(frame.Surface)) SDL_UnlockSurface(frame.Surface);
    return SDL_UpdateWindowSurface(window_) == 0;
  }
  SDL_UnlockTexture(texture_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  return true;
}

bool SdlWindow::ScreenPixelUnder(int windowX, int windowY, int& x, int& y) const {
  if (window_ == nullptr) return false;
  // Events count in window points; the picture is drawn in output pixels, more of them on a high-DPI screen.
  int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  if (SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight) != 0 || windowWidth <= 0 ||
      windowHeight <= 0)
    return false;
  const double outputX = (windowX + 0.5) * outputWidth / windowWidth;
  const double outputY = (windowY + 0.5) * outputHeight / windowHeight;
  return ScreenPixelAt(FitDrawingRect(outputWidth, outputHeight), outputX, outputY, x, y);
}

void SdlWindow::SetWindowTitle(std::string_view title) {
  title_ = title;
  if (window_ != nullptr) ApplyWindowTitle();
}

void SdlWindow::ApplyWindowTitle() {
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

void SdlWindow::ToggleFullScreen() {
  if (window_ == nullptr) return;
  fullScreen_ = !fullScreen_;
  SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_ShowCursor(fullScreen_ ? SDL_DISABLE : SDL_ENABLE);
  Repaint();
}
