// The desktop's sound. The audio thread renders the synthesiser into SDL's buffers; after a tune has
// rung out it sleeps in the callback until the next one, where the driver lets it.
#include "frontends/sdl/sdl_sound.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string_view>

#include "frontends/sdl/desktop_signals.h"

namespace {

constexpr int AudioSampleRate = 48000;
// 85 ms a buffer: while a tune plays the audio thread wakes 12 times a second. A tune after a silence
// still starts at once, as the thread waits for it in the callback with the card's queue run dry.
constexpr int AudioBufferSamples = 4096;
// After the last note the filters ring out for a moment before the timeline may jump.
constexpr double SynthTailSeconds = 0.05;
// The drivers whose audio thread may sleep in the callback while there is nothing to play: the sound
// server plays out the silence it was given and then simply waits for more. Not PipeWire, which calls
// the callback on its own thread, nor plain ALSA, which reports every such pause on the terminal.
constexpr std::string_view DriversThatMayWait[] = {"pulseaudio", "disk", "dummy"};

bool SynthIdle(const SpeakerSynth& synth, double lastNoteEnd) {
  return synth.Notes.empty() && !synth.InNote && synth.Level == 0 &&
         synth.TimelineSeconds > lastNoteEnd + SynthTailSeconds;
}

}  // namespace

void SdlSound::Leave() {
  wanted_ = false;
  if (device_ == 0) return;
  // Closing the device waits for the sound server to ask for more samples, up to a second or two after
  // the window has gone; paused, the callback never runs again, and the end of the process closes it.
  ReleaseAudioThread();
  SDL_PauseAudioDevice(device_, 1);
  left_ = true;
}

bool SdlSound::HasDevice() {
  Open();
  return device_ != 0;
}

void SdlSound::Open() {
  if (!wanted_) return;
  wanted_ = false;
  if (!TryOpen()) std::fprintf(stderr, "korvel: no sound device; playing silently\n");
}

bool SdlSound::TryOpen() {
  const QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = AudioSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = AudioBufferSamples;
  wanted.callback = &SdlSound::FillAudio;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    // No sound card: the game runs silent, and the core still times every tune.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    StartSynth(synth_, obtained.freq, clock_.MonotonicSeconds());
    lastNoteEnd_ = clock_.MonotonicSeconds();
    threadMayWait_ =
        driver != nullptr && std::find(std::begin(DriversThatMayWait), std::end(DriversThatMayWait),
                                       std::string_view(driver)) != std::end(DriversThatMayWait);
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlSound::ReleaseAudioThread() {
  // SDL holds the device's lock around the callback, so pausing or closing the device would wait for
  // a callback that waits for a tune.
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    released_ = true;
  }
  wake_.notify_all();
}

void SdlSound::Close() {
  if (device_ == 0) return;
  ReleaseAudioThread();
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL SdlSound::FillAudio(void* self, Uint8* stream, int length) {
  auto& sound = *static_cast<SdlSound*>(self);
  SpeakerSynth& synth = sound.synth_;
  std::unique_lock<std::mutex> lock(sound.mutex_);
  if (sound.synthIdle_ || SynthIdle(synth, sound.lastNoteEnd_)) {
    sound.synthIdle_ = true;
    // The last tune has rung out to silence. Rather than hand the card more of it, the audio thread
    // sleeps here until a tune comes, and plays it at once.
    if (sound.threadMayWait_) {
      sound.wake_.wait(lock, [&sound] { return !sound.synthIdle_ || sound.released_; });
    }
    if (sound.synthIdle_) {
      std::memset(stream, 0, static_cast<std::size_t>(length));
      return;
    }
  }
  RenderSynth(synth, reinterpret_cast<std::int16_t*>(stream),
              length / static_cast<int>(sizeof(std::int16_t)));
}

void SdlSound::Play(const std::vector<ScheduledNote>& notes) {
  if (notes.empty()) return;
  Open();
  if (device_ == 0) return;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (synthIdle_) {
      // After a silence the timeline starts again at the clock, so a tune sounds when it was played
      // however far the sound card's clock has drifted from ours meanwhile.
      StartSynth(synth_, synth_.SampleRate, clock_.MonotonicSeconds());
      synthIdle_ = false;
    }
    AddSynthNotes(synth_, notes);
    lastNoteEnd_ = std::max(lastNoteEnd_, NotesEndSeconds(notes));
  }
  wake_.notify_one();
}
