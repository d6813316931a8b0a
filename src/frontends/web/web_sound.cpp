// Tunes as chunks of samples, from the same synthesiser the desktop streams.
#include "frontends/web/web_sound.h"

#include <algorithm>
#include <cmath>

namespace {

// A chunk begins a little before its first note, so the note's first band-limited step is whole.
constexpr double LeadSeconds = 0.001;

void Render(SpeakerSynth& synth, std::vector<float>& samples, std::int64_t count) {
  std::int16_t block[512];
  while (count > 0) {
    const int size = static_cast<int>(std::min<std::int64_t>(count, 512));
    RenderSynth(synth, block, size);
    for (int i = 0; i < size; ++i) samples.push_back(static_cast<float>(block[i]) / 32768.0f);
    count -= size;
  }
}

}  // namespace

SoundChunk RenderTune(WebSpeaker& speaker, const std::vector<ScheduledNote>& notes, int sampleRate) {
  SoundChunk chunk;
  if (notes.empty() || sampleRate <= 0) return chunk;
  const double start = notes.front().StartSeconds;
  // Within the tail of the tune before, that tune's synthesiser goes on (a gap is its silence);
  // later, the wave starts afresh at this tune's time.
  chunk.FollowsOn = speaker.SampleRate == sampleRate && start <= speaker.NotesEndSeconds + ChunkTailSeconds;
  SpeakerSynth synth = speaker.AtCut;
  if (!chunk.FollowsOn) StartSynth(synth, sampleRate, start - LeadSeconds);
  chunk.StartSeconds = synth.StartSeconds + static_cast<double>(synth.OutputSample) / sampleRate;
  AddSynthNotes(synth, notes);

  // The cut lies just far enough before the notes' end that a tune queued there joins as if it had
  // been queued with this one; the synthesiser as it stands at the cut is kept for it.
  const double end = NotesEndSeconds(notes);
  const auto endSample = static_cast<std::int64_t>(std::floor((end - synth.StartSeconds) * sampleRate));
  const std::int64_t cut = std::max(synth.OutputSample, endSample - 2 * SynthLookaheadSamples);
  Render(synth, chunk.Samples, cut - synth.OutputSample);
  chunk.CutSample = static_cast<int>(chunk.Samples.size());
  speaker.SampleRate = sampleRate;
  speaker.AtCut = synth;
  speaker.NotesEndSeconds = end;
  const auto tail = static_cast<std::int64_t>(std::ceil(ChunkTailSeconds * sampleRate));
  Render(synth, chunk.Samples, endSample + tail - synth.OutputSample);
  return chunk;
}
