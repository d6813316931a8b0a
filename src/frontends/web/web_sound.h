// The browser's speaker: every tune is rendered by the band-limited synthesiser into one chunk of
// samples, which the page schedules on its audio clock at the chunk's time on the monotonic timeline.
// A tune queued while the one before still sounds carries on that synthesiser where its notes end,
// so the two chunks join without a seam.
#pragma once
#include <cstdint>
#include <vector>

#include "frontends/common/synth.h"
#include "platform/speaker.h"

// One tune's samples and where they go.
struct SoundChunk {
  double StartSeconds = 0;  // the monotonic time of the first sample
  bool FollowsOn = false;   // starts at the cut of the chunk before, sample for sample
  int CutSample = 0;        // a follower takes over here, just before the notes' end and the ring-out
  std::vector<float> Samples;
};

// The synthesiser between tunes.
struct WebSpeaker {
  int SampleRate = 0;          // 0: nothing rendered yet
  SpeakerSynth AtCut{};        // the synthesiser at the last chunk's cut
  double NotesEndSeconds = 0;  // when that chunk's notes end
};

// How long the filters ring on after a tune's last note, rendered into its chunk.
constexpr double ChunkTailSeconds = 0.05;

// Renders a tune's notes (in the order PlayMusic laid them out) at the given sample rate.
SoundChunk RenderTune(WebSpeaker& speaker, const std::vector<ScheduledNote>& notes, int sampleRate);
