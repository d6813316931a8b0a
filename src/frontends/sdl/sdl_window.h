// The desktop's window and its painting: the picture scaled sharp into the window, bars black.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "frontends/common/display_scaling.h"
#include "platform/shown_picture.h"

class SdlWindow {
 public:
  SdlWindow(int scale, bool fullScreen) : scale_(scale), fullScreen_(fullScreen) {}
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Opens the window (once); false, saying why on standard error, when there is no display for it.
  bool Open();
  // The window's minimum size and icon, given once its first frame is up: the window manager takes
  // them as well then, and the first frame comes sooner.
  void Finish();
  // Closes the window (the run is over).
  void Close();
  bool IsOpen() const { return window_ != nullptr; }
  // The title (UTF-8), shown now or when the window opens.
  void SetWindowTitle(std::string_view title);
  void ToggleFullScreen();
  // Shows what the screen shows, unless the window shows it already.
  void Present();
  // Paints what the screen shows now (the window was exposed or resized).
  void Paint();
  // Paints it even where the window seems to show it already.
  void Repaint();
  // The screen pixel under a point of the window (in window points); false off the picture.
  bool ScreenPixelUnder(int windowX, int windowY, int& x, int& y) const;
  // True when the video driver's event wait sleeps in the display connection rather than polling.
  bool NativeWait() const { return nativeWait_; }

  SDL_Window* Handle() const { return window_; }
  SDL_Renderer* Renderer() const { return renderer_; }

 private:
  // 32-bit pixels of the whole output, where one frame is painted.
  struct Frame {
    std::uint32_t* Pixels = nullptr;
    int Pitch = 0;  // in pixels
    int Width = 0, Height = 0;
    SDL_Surface* Surface = nullptr;  // the window's own pixels, or null: the texture's
  };
  bool PaintFrame(const ScreenPicture& picture, std::uint8_t colorZero);
  bool BeginFrame(Frame& frame);
  bool EndFrame(const Frame& frame);
  // The scaler's samples for a drawing rectangle of this size.
  void SampleFor(const DrawingRect& rect);
  void SetIcon();
  void ApplyWindowTitle();
  void FitFrameIntoDesktop(const SDL_Rect& usable);

  int scale_;
  bool fullScreen_;
  std::string title_ = "KORVEL";
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;  // only where the renderer does not draw into the window's pixels
  int textureWidth_ = 0, textureHeight_ = 0;
  bool windowPixels_ = false;  // the software renderer: the picture goes straight into the window's pixels
  DrawingRect sampledRect_{0, 0, 0, 0};
  AxisSamples columns_, rows_;
  // What the window shows now, so a wait with nothing new drawn shows nothing twice. Neither page is
  // read before it is written whole (the first frame is always shown), so neither is zeroed first:
  // that would fetch their memory before the first frame.
  ScreenPicture shownPage_;
  std::uint8_t shownColorZero_ = 0;
  ScreenPicture textPage_;  // the text mode painted
  bool framePending_ = true;
  bool unfinished_ = false;  // Finish is still to come
  bool nativeWait_ = false;
};
