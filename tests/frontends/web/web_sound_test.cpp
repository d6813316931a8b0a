// Tunes as chunks for Web Audio: the desktop's synthesiser sample for sample, placed at the notes'
// time, and a tune queued behind another carrying on without a seam.
#include "frontends/web/web_sound.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int Rate = 48000;

// The synthesiser streamed from timeline time start, as the desktop's audio callback renders it.
std::vector<float> Streamed(const std::vector<ScheduledNote>& notes, double start, std::size_t count) {
  SpeakerSynth synth;
  StartSynth(synth, Rate, start);
  AddSynthNotes(synth, notes);
  std::vector<std::int16_t> samples(count);
  RenderSynth(synth, samples.data(), static_cast<int>(count));
  std::vector<float> out;
  for (const std::int16_t sample : samples) out.push_back(sample / 32768.0f);
  return out;
}

// Two notes of 440 and 660 Hz from start, each 0.1 s with 0.02 s of silence.
std::vector<ScheduledNote> Tune(double start) {
  return {{start, 440, 0.1, 0.02}, {start + 0.12, 660, 0.1, 0.02}};
}

TEST(RenderTune, IsTheSynthesiserStartingJustBeforeTheFirstNote) {
  WebSpeaker speaker;
  const SoundChunk chunk = RenderTune(speaker, Tune(10.0), Rate);
  EXPECT_FALSE(chunk.FollowsOn);
  EXPECT_LT(chunk.StartSeconds, 10.0);
  EXPECT_GT(chunk.StartSeconds, 10.0 - 0.01);
  // Up to the end of the notes, then the filters' ring-out; the cut comes just before the end.
  const auto endSample = static_cast<std::size_t>(std::floor((10.24 - chunk.StartSeconds) * Rate));
  EXPECT_EQ(chunk.Samples.size(), endSample + static_cast<std::size_t>(ChunkTailSeconds * Rate));
  EXPECT_LT(chunk.CutSample, static_cast<int>(endSample));
  EXPECT_GT(chunk.CutSample, static_cast<int>(endSample) - 100);
  EXPECT_EQ(chunk.Samples, Streamed(Tune(10.0), chunk.StartSeconds, chunk.Samples.size()));
  // Sound where the notes are, quiet where they are not.
  float loudest = 0;
  for (float sample : chunk.Samples) loudest = std::max(loudest, std::fabs(sample));
  EXPECT_GT(loudest, 0.3f);
  EXPECT_LT(loudest, 1.0f);
  EXPECT_LT(std::fabs(chunk.Samples.back()), 0.01f);
}

TEST(RenderTune, ATuneQueuedBehindAnotherCarriesOnSampleForSample) {
  WebSpeaker speaker;
  const SoundChunk first = RenderTune(speaker, Tune(5.0), Rate);
  const SoundChunk second = RenderTune(speaker, Tune(5.24), Rate);  // queued at the first one's end
  EXPECT_TRUE(second.FollowsOn);
  EXPECT_DOUBLE_EQ(second.StartSeconds, first.StartSeconds + static_cast<double>(first.CutSample) / Rate);
  // The first chunk up to its cut, then the second, is one streamed run of both tunes.
  std::vector<float> joined(first.Samples.begin(), first.Samples.begin() + first.CutSample);
  joined.insert(joined.end(), second.Samples.begin(), second.Samples.end());
  std::vector<ScheduledNote> both = Tune(5.0);
  for (const ScheduledNote& note : Tune(5.24)) both.push_back(note);
  EXPECT_EQ(joined, Streamed(both, first.StartSeconds, joined.size()));
}

TEST(RenderTune, ATuneAfterASilenceStartsAfreshAtItsOwnTime) {
  WebSpeaker speaker;
  RenderTune(speaker, Tune(1.0), Rate);
  const SoundChunk later = RenderTune(speaker, Tune(3.0), Rate);
  EXPECT_FALSE(later.FollowsOn);
  EXPECT_LT(later.StartSeconds, 3.0);
  EXPECT_GT(later.StartSeconds, 3.0 - 0.01);
  EXPECT_EQ(later.Samples, Streamed(Tune(3.0), later.StartSeconds, later.Samples.size()));
  // A new sample rate (another audio device) starts afresh too.
  EXPECT_FALSE(RenderTune(speaker, Tune(3.24), 44100).FollowsOn);
}

TEST(RenderTune, NothingToRenderGivesNoSamples) {
  WebSpeaker speaker;
  EXPECT_TRUE(RenderTune(speaker, {}, Rate).Samples.empty());
  EXPECT_TRUE(RenderTune(speaker, Tune(1.0), 0).Samples.empty());
}

}  // namespace
