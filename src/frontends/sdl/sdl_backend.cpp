// The desktop backend: what the core asks of it, passed to the window, the sound and the clock.
#include "frontends/sdl/sdl_backend.h"

#include "frontends/sdl/desktop_signals.h"

SdlBackend::SdlBackend(const SdlOptions& options)
    // The sound device opens when sound is first needed, once the first frame is up: its thread would
    // slow the window's own start, and a sound server may take a while to answer.
    : window_(options.Scale, options.FullScreen), sound_(clock_, !options.Mute) {
  // The event subsystem alone turns SIGINT and SIGTERM into a quit event, in text mode too.
  SDL_Init(SDL_INIT_EVENTS);
  PassHangupAsTerminate();
}

SdlBackend::~SdlBackend() {
  CloseWindow();
  if (sound_.Left()) {
    // The sound device goes with the process: SDL_Quit would close it and wait.
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    return;
  }
  sound_.Close();
  SDL_Quit();
}

void SdlBackend::LeaveAudio() { sound_.Leave(); }

bool SdlBackend::HasAudio() { return sound_.HasDevice(); }

void SdlBackend::TuneQueued(bool, std::string_view, const std::vector<ScheduledNote>& notes) {
  sound_.Play(notes);
}

bool SdlBackend::OpenGraphics() { return window_.Open(); }

void SdlBackend::CloseGraphics() {
  // The window stays, showing the text mode (the farewell) until the run ends.
  window_.Repaint();
}

void SdlBackend::CloseWindow() { window_.Close(); }

void SdlBackend::Present() { window_.Present(); }

void SdlBackend::SetWindowTitle(std::string_view title) { window_.SetWindowTitle(title); }

double SdlBackend::MonotonicSeconds() { return clock_.MonotonicSeconds(); }

double SdlBackend::SecondsSinceMidnight() { return clock_.SecondsSinceMidnight(); }

std::string SdlBackend::TodayDate() { return clock_.TodayDate(); }
