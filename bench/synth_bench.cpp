// How fast the synthesiser renders: a second of a busy tune, and a second of silence.
#include <benchmark/benchmark.h>

#include <vector>

#include "frontends/common/synth.h"

namespace {

// One second of audio: a buffer of Rate samples is what the first two benchmarks render per
// iteration.
constexpr int Rate = 44100;

// Each note takes 4 ms of sound and 1 ms of silence, matching the 5 ms step between starts, so 200
// notes fill exactly one second.
std::vector<ScheduledNote> BusyTune() {
  std::vector<ScheduledNote> notes;
  for (int i = 0; i < 200; ++i) notes.push_back({i * 0.005, 200.0 + 37.0 * (i % 50), 0.004, 0.001});
  return notes;
}

void BM_RenderTone(benchmark::State& state) {
  std::vector<std::int16_t> samples(Rate);
  for (auto _ : state) {
    // A fresh synth each time makes every iteration render the tune from its start; the setup and
    // the building of the notes are therefore timed too.
    SpeakerSynth synth;
    StartSynth(synth, Rate, 0);
    AddSynthNotes(synth, BusyTune());
    RenderSynth(synth, samples.data(), Rate);
    benchmark::DoNotOptimize(samples.data());
  }
  state.SetItemsProcessed(state.iterations() * Rate);
}
BENCHMARK(BM_RenderTone);

void BM_RenderSilence(benchmark::State& state) {
  std::vector<std::int16_t> samples(Rate);
  SpeakerSynth synth;
  StartSynth(synth, Rate, 0);
  for (auto _ : state) {
    RenderSynth(synth, samples.data(), Rate);
    benchmark::DoNotOptimize(samples.data());
  }
  state.SetItemsProcessed(state.iterations() * Rate);
}
BENCHMARK(BM_RenderSilence);

// The audio callback's size: 512 samples at a time.
void BM_RenderCallbackBlocks(benchmark::State& state) {
  std::vector<std::int16_t> samples(512);
  SpeakerSynth synth;
  StartSynth(synth, Rate, 0);
  for (auto _ : state) {
    // Refilled only when no note is left, starting at the synth's current time, so the blocks keep
    // having a tone to render.
    if (synth.Notes.empty()) AddSynthNotes(synth, {{synth.TimelineSeconds, 880, 0.2, 0.05}});
    RenderSynth(synth, samples.data(), 512);
    benchmark::DoNotOptimize(samples.data());
  }
  state.SetItemsProcessed(state.iterations() * 512);
}
BENCHMARK(BM_RenderCallbackBlocks);

}  // namespace

BENCHMARK_MAIN();
