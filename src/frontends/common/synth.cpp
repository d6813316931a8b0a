// The speaker's square wave, band-limited step by step, then filtered like the speaker it imitates.
#include "frontends/common/synth.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr int HalfKernel = 16;  // a step spreads over 16 samples either side of its instant
static_assert(HalfKernel + 1 <= SynthLookaheadSamples, "a step reaches as far ahead as the wave is laid out");
constexpr int PhasesPerSample = 512;
constexpr double KernelCutoff =
    0.42;  // of the sample rate: below the Nyquist frequency with room for the window
constexpr double Swing = 0.4 * 32767.0;
constexpr double HighPassHz = 120.0;
constexpr double LowPassHz = 4300.0;
// Notes that meet within this many samples are taken as joined.
constexpr double JoinTolerance = 1e-3;
constexpr double Never = std::numeric_limits<double>::infinity();
constexpr std::size_t RingMask = 63;

// The band-limited unit step from -HalfKernel to +HalfKernel samples: the running integral of a
// Blackman-windowed sinc, normalised to end at exactly 1.
struct StepTable {
  std::vector<double> Values;
  StepTable() : Values(2 * HalfKernel * PhasesPerSample + 1) {
    const auto kernel = [](double x) {
      const double window = 0.42 + 0.5 * std::cos(std::numbers::pi * x / HalfKernel) +
                            0.08 * std::cos(2 * std::numbers::pi * x / HalfKernel);
      const double arg = 2 * KernelCutoff * x;
      const double sinc = x == 0 ? 1.0 : std::sin(std::numbers::pi * arg) / (std::numbers::pi * arg);
      return 2 * KernelCutoff * sinc * window;
    };
    const double dx = 1.0 / PhasesPerSample;
    double sum = 0, previous = kernel(-HalfKernel);
    Values[0] = 0;
    for (std::size_t j = 1; j < Values.size(); ++j) {
      const double value = kernel(-HalfKernel + static_cast<double>(j) * dx);
      sum += (previous + value) * dx / 2;
      previous = value;
      Values[j] = sum;
    }
    for (double& value : Values) value /= sum;
  }
  double At(double x) const {
    if (x <= -HalfKernel) return 0;
    if (x >= HalfKernel) return 1;
    const double position = (x + HalfKernel) * PhasesPerSample;
    const auto index = static_cast<std::size_t>(position);
    if (index + 1 >= Values.size()) return 1;
    const double fraction = position - static_cast<double>(index);
    return Values[index] + (Values[index + 1] - Values[index]) * fraction;
  }
};

const StepTable& Steps() {
  static const StepTable table;
  return table;
}

double SamplePosition(const SpeakerSynth& synth, double seconds) {
  return (seconds - synth.StartSeconds) * synth.SampleRate;
}

// A change of the wave by delta at sample position t, spread as a band-limited step.
void AddStep(SpeakerSynth& synth, double t, double delta) {
  const StepTable& steps = Steps();
  const auto first = static_cast<std::int64_t>(std::floor(t)) - HalfKernel;
  const std::int64_t last = first + 2 * HalfKernel + 1;
  // Once t is this far past 0, every n - t below is exact (n lies within half and twice t), and so is
  // x - 1: the step's value there is the one just looked up for the sample before.
  const bool reuse = t >= 4 * HalfKernel;
  double previous = steps.At(static_cast<double>(first) - t - 1);
  for (std::int64_t n = first; n <= last; ++n) {
    const double x = static_cast<double>(n) - t;
    const double value = steps.At(x);
    const double change = delta * (value - (reuse ? previous : steps.At(x - 1)));
    previous = value;
    // Only a note laid out at the very start of the timeline reaches back before sample 0.
    if (n < synth.OutputSample) {
      synth.Integrated += change;
    } else {
      synth.StepDiffs[static_cast<std::size_t>(n) & RingMask] += change;
    }
  }
}

bool Audible(const SpeakerSynth& synth, const ScheduledNote& note) {
  return note.Hz > 0 && note.SoundSeconds > 0 && note.Hz < synth.SampleRate / 2.0;
}

// Where the next waiting note begins: in order, after the one before, never in the past.
double NextNoteStart(const SpeakerSynth& synth, double earliest) {
  const ScheduledNote& note = synth.Notes.front();
  double start = SamplePosition(synth, note.StartSeconds);
  if (start < synth.PreviousNoteEnd + JoinTolerance) start = synth.PreviousNoteEnd;
  return std::max(start, earliest);
}

void BeginNote(SpeakerSynth& synth, double start) {
  const ScheduledNote note = synth.Notes.front();
  synth.Notes.pop_front();
  synth.InNote = true;
  synth.SoundEnd = start + note.SoundSeconds * synth.SampleRate;
  synth.NoteEnd = synth.SoundEnd + std::max(0.0, note.SilenceSeconds) * synth.SampleRate;
  synth.Sounding = Audible(synth, note);
  if (!synth.Sounding) {
    synth.SoundEnd = start;
    if (synth.Level != 0) {
      AddStep(synth, start, -synth.Level);
      synth.Level = 0;
    }
    return;
  }
  synth.HalfPeriod = synth.SampleRate / (2 * note.Hz);
  if (synth.Level == 0) {
    AddStep(synth, start, 1);
    synth.Level = 1;
    synth.NextFlip = start + synth.HalfPeriod;
  } else {
    // A legato note: the half cycle under way completes, then the new pitch takes over.
    synth.NextFlip = std::min(synth.NextFlip, start + synth.HalfPeriod);
  }
}

// True when the note after the current one begins right where the current one's sound ends.
bool JoinsNext(const SpeakerSynth& synth) {
  if (synth.NoteEnd - synth.SoundEnd > JoinTolerance || synth.Notes.empty()) return false;
  if (!Audible(synth, synth.Notes.front())) return false;
  return SamplePosition(synth, synth.Notes.front().StartSeconds) < synth.NoteEnd + JoinTolerance;
}

// Lays out the wave's transitions in the sample interval [g, g + 1).
void Generate(SpeakerSynth& synth, std::int64_t g) {
  const auto begin = static_cast<double>(g);
  const double end = begin + 1;
  for (;;) {
    if (!synth.InNote) {
      if (synth.Notes.empty()) return;
      const double start = NextNoteStart(synth, begin);
      if (start >= end) return;
      BeginNote(synth, start);
      continue;
    }
    if (synth.Sounding) {
      if (synth.NextFlip < synth.SoundEnd) {
        if (synth.NextFlip >= end) return;
        AddStep(synth, synth.NextFlip, -2 * synth.Level);
        synth.Level = -synth.Level;
        synth.NextFlip += synth.HalfPeriod;
        continue;
      }
      if (synth.SoundEnd >= end) return;
      synth.Sounding = false;
      if (!JoinsNext(synth)) {
        AddStep(synth, synth.SoundEnd, -synth.Level);
        synth.Level = 0;
        synth.NextFlip = Never;
      }
      continue;
    }
    if (synth.NoteEnd >= end) return;
    synth.InNote = false;
    synth.PreviousNoteEnd = synth.NoteEnd;
  }
}

struct Filters {
  double HighPass, LowB0, LowB1, LowB2, LowA1, LowA2;
};

Filters FiltersFor(int sampleRate) {
  Filters filters{};
  const double dt = 1.0 / sampleRate;
  const double rc = 1.0 / (2 * std::numbers::pi * HighPassHz);
  filters.HighPass = rc / (rc + dt);
  // A second-order Butterworth low-pass (bilinear transform).
  const double w0 = 2 * std::numbers::pi * LowPassHz / sampleRate;
  const double alpha = std::sin(w0) / (2 * std::numbers::sqrt2 / 2);
  const double a0 = 1 + alpha;
  filters.LowB0 = (1 - std::cos(w0)) / 2 / a0;
  filters.LowB1 = (1 - std::cos(w0)) / a0;
  filters.LowB2 = filters.LowB0;
  filters.LowA1 = -2 * std::cos(w0) / a0;
  filters.LowA2 = (1 - alpha) / a0;
  return filters;
}

// std::lround of the level held to 16 bits, without the library call that costs a tenth of the
// audio thread's time: the fraction left by truncation is exact, and halves go away from zero.
std::int16_t RoundedSample(double level) {
  const double held = std::clamp(level, -32768.0, 32767.0);
  auto whole = static_cast<int>(held);
  const double fraction = held - whole;
  if (fraction >= 0.5) ++whole;
  if (fraction <= -0.5) --whole;
  return static_cast<std::int16_t>(whole);
}

}  // namespace

void StartSynth(SpeakerSynth& synth, int sampleRate, double startSeconds) {
  synth = SpeakerSynth{};
  synth.SampleRate = sampleRate;
  synth.StartSeconds = startSeconds;
  synth.TimelineSeconds = startSeconds;
  synth.NextFlip = Never;
  synth.PreviousNoteEnd = -Never;
  Steps();  // built here rather than on an audio thread
}

void AddSynthNotes(SpeakerSynth& synth, const std::vector<ScheduledNote>& notes) {
  synth.Notes.insert(synth.Notes.end(), notes.begin(), notes.end());
}

void RenderSynth(SpeakerSynth& synth, std::int16_t* out, int count) {
  const Filters filters = FiltersFor(synth.SampleRate);
  // The filters' state stays in registers across the loop: laying out the wave never touches it.
  double highPassIn = synth.HighPassIn, highPassOut = synth.HighPassOut;
  double lowPassIn1 = synth.LowPassIn1, lowPassIn2 = synth.LowPassIn2;
  double lowPassOut1 = synth.LowPassOut1, lowPassOut2 = synth.LowPassOut2;
  for (int i = 0; i < count; ++i) {
    const std::int64_t m = synth.OutputSample;
    while (synth.GeneratedSample <= m + HalfKernel) Generate(synth, synth.GeneratedSample++);
    double& diff = synth.StepDiffs[static_cast<std::size_t>(m) & RingMask];
    synth.Integrated += diff;
    diff = 0;
    // Rounding leaves crumbs after the last step; in silence the wave is exactly 0 again.
    if (synth.Level == 0 && std::abs(synth.Integrated) < 1e-9) synth.Integrated = 0;

    const double input = synth.Integrated * Swing;
    const double high = filters.HighPass * (highPassOut + input - highPassIn);
    highPassIn = input;
    highPassOut = high;
    const double low = filters.LowB0 * high + filters.LowB1 * lowPassIn1 + filters.LowB2 * lowPassIn2 -
                       filters.LowA1 * lowPassOut1 - filters.LowA2 * lowPassOut2;
    lowPassIn2 = lowPassIn1;
    lowPassIn1 = high;
    lowPassOut2 = lowPassOut1;
    lowPassOut1 = std::abs(low) < 1e-12 ? 0.0 : low;

    out[i] = RoundedSample(low);
    synth.OutputSample = m + 1;
  }
  synth.HighPassIn = highPassIn;
  synth.HighPassOut = highPassOut;
  synth.LowPassIn1 = lowPassIn1;
  synth.LowPassIn2 = lowPassIn2;
  synth.LowPassOut1 = lowPassOut1;
  synth.LowPassOut2 = lowPassOut2;
  synth.TimelineSeconds = synth.StartSeconds + static_cast<double>(synth.OutputSample) / synth.SampleRate;
}

double NotesEndSeconds(const std::vector<ScheduledNote>& notes) {
  double end = -Never;
  for (const ScheduledNote& note : notes) {
    const double start = std::max(end, note.StartSeconds);
    end = start + std::max(0.0, note.SoundSeconds) + std::max(0.0, note.SilenceSeconds);
  }
  return notes.empty() ? 0.0 : end;
}
