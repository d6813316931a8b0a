// The least an SDL2 program does to be on screen: a window painted once, then nothing but waiting for
// events until it is closed. The desktop responsiveness bench measures the game beside it.
//
//   korvel-bare-window [--size WIDTH HEIGHT] [--audio | --paused-audio]
//     prints "frame SECONDS WINDOW main SECONDS init SECONDS open SECONDS" once the first frame is
//     shown (the monotonic clock at the frame, the X window, and when main ran, SDL stood and the
//     window with its renderer was open), then waits; the close button ends it. The window is 640 x 480
//     unless --size tells (the game's own window size, for a like-for-like first frame: painting and
//     sending a window's pixels costs by its area). With --audio it also plays silence on a sound device
//     opened as the game opens its own (48000 Hz, mono, 4096-sample buffers); with --paused-audio the
//     device is opened and left paused: what an open sound device costs an idle program.
#include <SDL.h>
#include <SDL_syswm.h>
#include <time.h>

#include <cstdio>

namespace {

double MonotonicNow() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

unsigned long X11WindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return 0;
  return static_cast<unsigned long>(info.info.x11.window);
}

void SDLCALL FillSilence(void*, Uint8* stream, int length) {
  SDL_memset(stream, 0, static_cast<size_t>(length));
}

void Paint(SDL_Renderer* renderer) {
  SDL_SetRenderDrawColor(renderer, 0, 0, 170, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
}

}  // namespace

int main(int argc, char** argv) {
  const double mainAt = MonotonicNow();
  int width = 640, height = 480;
  bool playing = false, paused = false;
  for (int i = 1; i < argc; ++i) {
    if (SDL_strcmp(argv[i], "--size") == 0 && i + 2 < argc) {
      width = SDL_atoi(argv[i + 1]);
      height = SDL_atoi(argv[i + 2]);
      i += 2;
    }
    playing = playing || SDL_strcmp(argv[i], "--audio") == 0;
    paused = paused || SDL_strcmp(argv[i], "--paused-audio") == 0;
  }
  if (width < 1 || height < 1) {
    std::fprintf(stderr, "korvel-bare-window: --size needs a width and a height\n");
    return 2;
  }
  // The game's choices: the software renderer, no OpenGL for the window surface either.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "korvel-bare-window: %s\n", SDL_GetError());
    return 1;
  }
  const double initAt = MonotonicNow();
  SDL_Window* window =
      SDL_CreateWindow("bare SDL2 window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
  SDL_Renderer* renderer =
      window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (renderer == nullptr) {
    std::fprintf(stderr, "korvel-bare-window: %s\n", SDL_GetError());
    return 1;
  }
  const double openAt = MonotonicNow();
  if (playing || paused) {
    SDL_AudioSpec wanted{};
    wanted.freq = 48000;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 4096;
    wanted.callback = FillSilence;
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID device =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0) : 0;
    if (device != 0 && playing) SDL_PauseAudioDevice(device, 0);
  }
  Paint(renderer);
  std::printf("frame %.6f %lu main %.6f init %.6f open %.6f\n", MonotonicNow(), X11WindowOf(window), mainAt,
              initAt, openAt);
  std::fflush(stdout);

  SDL_Event event;
  while (SDL_WaitEvent(&event) != 0) {
    if (event.type == SDL_QUIT) break;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) Paint(renderer);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
