// The speaker's sound: a band-limited square-wave synthesiser that times notes in samples.
#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/speaker.h"

// Streaming state of one synthesiser. Notes play in the order given; a note whose start lies
// after the end of the note before it is preceded by that much silence.
struct SpeakerSynth {
  int SampleRate;
  std::deque<ScheduledNote> Notes;  // waiting to be rendered
  // Everything else the renderer needs between calls (phase, filter state, position)
  // belongs to the synthesiser's implementation.
  double TimelineSeconds;           // the timeline position of the next sample
  double Phase;
  double HighPassState, LowPassState, LastInput;
  std::int64_t SamplesLeftInNote, SoundSamplesLeft;
  double CurrentHz;
  std::vector<float> PendingSteps;  // band-limited steps still spreading into the next samples
};

// A silent synthesiser at the given sample rate, its timeline at startSeconds.
void StartSynth(SpeakerSynth& synth, int sampleRate, double startSeconds);
// Queues notes (from PlayMusic) for rendering.
void AddSynthNotes(SpeakerSynth& synth, const std::vector<ScheduledNote>& notes);
// Renders the next count samples, 16-bit signed mono, about half of full scale at most.
void RenderSynth(SpeakerSynth& synth, std::int16_t* out, int count);
