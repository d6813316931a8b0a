// The synthesiser: pitch, level, the filters, clean note edges and sample-exact timing.
#include "frontends/common/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr int Rate = 44100;

std::vector<std::int16_t> Render(const std::vector<ScheduledNote>& notes, double seconds) {
  SpeakerSynth synth;
  StartSynth(synth, Rate, 0);
  AddSynthNotes(synth, notes);
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * Rate));
  // Odd block sizes: rendering in pieces must not change the sound.
  for (std::size_t at = 0; at < samples.size(); at += 997) {
    RenderSynth(synth, samples.data() + at,
                static_cast<int>(std::min<std::size_t>(997, samples.size() - at)));
  }
  return samples;
}

// The level of one frequency in a stretch of samples (Hann-windowed), in full-scale units.
double Level(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to, double hz) {
  double re = 0, im = 0, windowSum = 0;
  for (std::size_t i = from; i < to; ++i) {
    const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * (i - from) / (to - from));
    const double angle = 2 * std::numbers::pi * hz * i / Rate;
    re += samples[i] * window * std::cos(angle);
    im += samples[i] * window * std::sin(angle);
    windowSum += window;
  }
  return 2 * std::hypot(re, im) / windowSum / 32768;
}

double Rms(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return std::sqrt(sum / (to - from)) / 32768;
}

int Peak(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
  int peak = 0;
  for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
  return peak;
}

TEST(Synth, ToneHasItsPitchAtAboutHalfScale) {
  for (const double hz : {131.0, 440.0, 1047.0, 2093.0}) {
    const std::vector<std::int16_t> samples = Render({{0, hz, 1.0, 0}}, 1.0);
    // Zero crossings over the steady part: two per cycle.
    int crossings = 0;
    for (std::size_t i = 4410 + 1; i < 44100 - 100; ++i) {
      if ((samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
    }
    const double measured = crossings / 2.0 / ((44100 - 100 - 4411) / 44100.0);
    EXPECT_NEAR(measured, hz, hz * 0.01) << hz;
    const double rms = Rms(samples, 4410, 44000);
    EXPECT_GT(rms, 0.25) << hz;
    EXPECT_LT(rms, 0.55) << hz;
    EXPECT_LT(Peak(samples, 0, samples.size()), 32000) << hz;  // never clipped
  }
}

TEST(Synth, NothingAliasesAndLittleIsLeftAboveTheLowPass) {
  // The 15th harmonic of 2999 Hz lies at 44985 Hz: a naive square wave folds it back to 885 Hz.
  const std::vector<std::int16_t> samples = Render({{0, 2999, 1.0, 0}}, 1.0);
  const double fundamental = Level(samples, 4410, 44000, 2999);
  EXPECT_GT(fundamental, 0.2);
  for (const double alias : {885.0, 5113.0, 11111.0, 17109.0}) {
    EXPECT_LT(Level(samples, 4410, 44000, alias), fundamental * 1e-3) << alias;
  }
  // The low-pass near 4.3 kHz: a plain square wave has its 3rd, 5th and 7th harmonics at 1/3, 1/5, 1/7.
  EXPECT_LT(Level(samples, 4410, 44000, 3 * 2999.0), fundamental * 0.1);
  EXPECT_LT(Level(samples, 4410, 44000, 5 * 2999.0), fundamental * 0.025);
  EXPECT_LT(Level(samples, 4410, 44000, 7 * 2999.0), fundamental * 0.01);
}

TEST(Synth, HighPassTakesTheHumOut) {
  // The 120 Hz high-pass weakens a 40 Hz tone well below a 1 kHz one.
  const double low = Level(Render({{0, 40, 1.0, 0}}, 1.0), 4410, 44000, 40);
  const double mid = Level(Render({{0, 1000, 1.0, 0}}, 1.0), 4410, 44000, 1000);
  EXPECT_LT(low, mid * 0.5);
}

TEST(Synth, NoteEdgesAreNoSharperThanTheTone) {
  const std::vector<std::int16_t> samples = Render({{0.1, 523, 0.2, 0.05}, {0.35, 659, 0.2, 0}}, 0.8);
  int steadyStep = 0, anyStep = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    const int step = std::abs(samples[i] - samples[i - 1]);
    anyStep = std::max(anyStep, step);
    if (i > 4410 + 1000 && i < 4410 + 8000) steadyStep = std::max(steadyStep, step);
  }
  EXPECT_LE(anyStep, steadyStep * 11 / 10);
  EXPECT_EQ(Peak(samples, 0, 4410 - 20), 0);                            // silent before the first note
  EXPECT_LT(Peak(samples, 44100 * 6 / 10 + 2205, samples.size()), 30);  // and fades out after the last
}

TEST(Synth, NotesKeepExactTimeAndPlayInOrder) {
  // 600 short notes of 10.3 ms each (454.23 samples): whole-sample or whole-millisecond lengths would
  // drift by milliseconds over the run.
  std::vector<ScheduledNote> notes;
  for (int i = 0; i < 600; ++i) notes.push_back({i * 0.0103, 880, 0.0103 / 2, 0.0103 / 2});
  const std::vector<std::int16_t> samples = Render(notes, 6.5);
  const auto onsetAfter = [&](std::size_t from) {
    for (std::size_t i = from; i < samples.size(); ++i) {
      if (std::abs(samples[i]) > 3000) return i;
    }
    return samples.size();
  };
  for (const int note : {1, 300, 599}) {
    const double expected = note * 0.0103 * Rate;
    const auto onset = static_cast<double>(onsetAfter(static_cast<std::size_t>(expected) - 60));
    EXPECT_NEAR(onset, expected, 10) << note;  // within a quarter of a millisecond
  }

  // A note given too early waits for the end of the one before; a later one follows a silence.
  const std::vector<std::int16_t> ordered =
      Render({{0, 440, 0.5, 0}, {0.2, 660, 0.1, 0}, {1.0, 550, 0.1, 0}}, 1.2);
  EXPECT_GT(Level(ordered, 22100, 26400, 660), 0.2);
  EXPECT_LT(Level(ordered, 4410, 8820, 660), 0.01);
  EXPECT_LT(Peak(ordered, 26460 + 1500, 44100 - 20), 30);
  EXPECT_GT(Peak(ordered, 44100 + 100, 48510), 8000);
}

TEST(Synth, PausesAndIdleTimeAreSilentAndTheTimelineAdvances) {
  SpeakerSynth synth;
  StartSynth(synth, Rate, 3.0);
  std::vector<std::int16_t> samples(4410, 1);
  RenderSynth(synth, samples.data(), 4410);
  EXPECT_EQ(Peak(samples, 0, samples.size()), 0);
  EXPECT_DOUBLE_EQ(synth.TimelineSeconds, 3.1);
  // Notes whose time has passed play at once, from where the timeline stands: the pause, then the tone.
  AddSynthNotes(synth, {{3.05, 0, 0, 0.05}, {3.0, 440, 0.1, 0}});
  RenderSynth(synth, samples.data(), 4410);
  EXPECT_EQ(Peak(samples, 0, 2205 - 20), 0);
  EXPECT_GT(Peak(samples, 2205, 4410), 8000);
  EXPECT_NEAR(NotesEndSeconds({{3.05, 0, 0, 0.05}, {3.0, 440, 0.1, 0}}), 3.2, 1e-12);
}

}  // namespace
