// The speaker's sound: a band-limited square-wave synthesiser that times notes in samples.
//
// Every transition of the square wave is a band-limited step (an integrated, windowed sinc), so
// nothing aliases; a gentle 120 Hz high-pass and a 4.3 kHz low-pass then round the tone off, as the
// speaker cone and the case did. The square wave swings to 0.4 of full scale either side; after the
// high-pass a low note peaks higher (up to about 0.8), never clipping. Note edges start and stop the
// wave with half a transition, so they are no louder than the tone itself, and legato notes run on
// without a gap. The synthesiser is not thread-safe: a caller that renders on an audio thread and
// adds notes on another holds a lock around both.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/scheduled_note.h"

// Streaming state of one synthesiser. Notes play in the order given; a note whose start lies
// after the end of the note before it is preceded by that much silence. Positions are in samples
// from the start of the timeline, kept as reals so note lengths never drift.
struct SpeakerSynth {
  int SampleRate;
  std::deque<ScheduledNote> Notes;  // waiting to be rendered
  double StartSeconds;              // the timeline time of sample 0
  double TimelineSeconds;           // the timeline position of the next sample
  std::int64_t OutputSample;        // the next sample to render
  // The wave is laid out a little ahead of the output, as the steps spread to both sides.
  std::int64_t GeneratedSample;
  double Level;  // -1, 0 or +1
  bool InNote, Sounding;
  double NextFlip, HalfPeriod, SoundEnd, NoteEnd, PreviousNoteEnd;
  double Integrated;                 // the band-limited wave before the filters
  std::array<double, 64> StepDiffs;  // sample-to-sample changes still to come, a ring by sample index
  double HighPassOut, HighPassIn;
  double LowPassIn1, LowPassIn2, LowPassOut1, LowPassOut2;
};

// How far ahead of its output the synthesiser lays out the wave, in samples. A note added when the
// output is still twice this far from its start sounds exactly as if it had been queued from the first.
constexpr int SynthLookaheadSamples = 17;

// A silent synthesiser at the given sample rate, its timeline at startSeconds.
void StartSynth(SpeakerSynth& synth, int sampleRate, double startSeconds);
// Queues notes (from PlayMusic) for rendering.
void AddSynthNotes(SpeakerSynth& synth, const std::vector<ScheduledNote>& notes);
// Renders the next count samples, 16-bit signed mono; the timeline advances by count samples.
void RenderSynth(SpeakerSynth& synth, std::int16_t* out, int count);
// When notes played in order (each no earlier than the end of the one before) have all ended.
double NotesEndSeconds(const std::vector<ScheduledNote>& notes);
