// The desktop's sound: an SDL audio device whose thread pulls the speaker's notes from the synthesiser.
#pragma once
#include <SDL.h>

#include <condition_variable>
#include <mutex>
#include <vector>

#include "frontends/common/synth.h"
#include "frontends/sdl/desktop_clock.h"
#include "platform/scheduled_note.h"

class SdlSound {
 public:
  // wanted false: the device is never opened (muted), and every tune still takes its time.
  SdlSound(const DesktopClock& clock, bool wanted) : clock_(clock), wanted_(wanted) {}
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  // Opens the device the first time sound is needed; says on standard error when there is none.
  void Open();
  // True when a device plays the tunes (opened here if it has not been yet).
  bool HasDevice();
  // Plays a tune's notes on the speaker's timeline.
  void Play(const std::vector<ScheduledNote>& notes);
  // The run is over: the sound stops at once and the device is left for the end of the process to close.
  void Leave();
  // True once Leave has left an open device.
  bool Left() const { return left_; }
  // Closes the device, if one is open.
  void Close();

 private:
  bool TryOpen();
  void ReleaseAudioThread();
  static void SDLCALL FillAudio(void* self, Uint8* stream, int length);

  const DesktopClock& clock_;
  bool wanted_;  // the device is still to be opened, when sound is first needed
  SDL_AudioDeviceID device_ = 0;
  bool left_ = false;  // paused for good and left open
  // The audio thread and the game's thread share what follows under mutex_.
  std::mutex mutex_;
  std::condition_variable wake_;  // a tune came, or the device is about to be paused or closed
  SpeakerSynth synth_{};
  double lastNoteEnd_ = 0;
  bool synthIdle_ = false;      // silent since the last tune: the next one restarts the timeline
  bool threadMayWait_ = false;  // the callback may sleep while nothing plays
  bool released_ = false;       // the callback may no longer wait for a tune
};
