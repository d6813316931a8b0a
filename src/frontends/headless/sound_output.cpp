// The sound log and the WAV rendering of a headless run.
#include "frontends/headless/sound_output.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>

#include "frontends/common/synth.h"
#include "platform/scheduled_note.h"

namespace {

// Turns the recorded tunes of a run into text for the log and into 16-bit samples for a WAV file.
// RenderTimeline is the shared core: it joins the tunes' notes, gives them to one synth and hands
// out blocks, which RenderTunes gathers in memory and WriteTunesWav streams to disk. WavHeader
// serves both WavBytes, which knows the length beforehand, and WriteTunesWav, which learns it only
// after rendering.
void AppendLine(std::string& out, const char* format, auto... values) {
  char line[160];
  std::snprintf(line, sizeof line, format, values...);
  out += line;
}

// Bytes may be any container with data() and size() whose elements are one byte each, since size()
// is taken as the byte count.
template <typename Bytes>
bool WriteAll(const std::string& file, const Bytes& bytes) {
  std::ofstream out(file, std::ios::binary);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Flushing before the answer lets a failure of the last buffered bytes, such as a full disk,
  // count too.
  return static_cast<bool>(out.flush());
}

// Little-endian 16-bit samples, as WAV files hold them.
void AppendSamples(std::vector<std::uint8_t>& bytes, const std::int16_t* samples, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    // Going through the unsigned type keeps the bit pattern: -2 becomes 0xFFFE and is stored as
    // FE, then FF.
    const auto sample = static_cast<std::uint16_t>(samples[i]);
    bytes.push_back(static_cast<std::uint8_t>(sample));
    bytes.push_back(static_cast<std::uint8_t>(sample >> 8));
  }
}

}  // namespace

std::string SoundLog(const std::vector<TuneRecord>& tunes) {
  std::string log;
  for (const TuneRecord& tune : tunes) {
    log += tune.Foreground ? "play fg " : "play bg ";
    AppendLine(log, "%.3f", tune.Seconds * 1000);
    log += " \"" + tune.Text + "\"\n";
    for (const ScheduledNote& note : tune.Notes) {
      // Pitches are whole hertz; the times keep three decimals.
      AppendLine(log, "note %.0f %.3f %.3f\n", note.Hz, note.SoundSeconds * 1000, note.SilenceSeconds * 1000);
    }
  }
  return log;
}

// Renders the whole timeline block by block, handing each block to sink.
void RenderTimeline(const std::vector<TuneRecord>& tunes, double endSeconds,
                    const std::function<void(const std::int16_t*, int)>& sink) {
  std::vector<ScheduledNote> notes;
  for (const TuneRecord& tune : tunes) notes.insert(notes.end(), tune.Notes.begin(), tune.Notes.end());
  // An endSeconds after the last note leaves a tail to render; an earlier one does not cut the
  // notes off.
  const double lastSeconds = std::max(endSeconds, NotesEndSeconds(notes));
  // Rounded up, so a started sample is kept: 0.5 s gives 22050 samples, 0.00001 s gives 1. A
  // negative end counts as 0, and sink is then not called.
  const auto count = static_cast<std::size_t>(std::ceil(std::max(0.0, lastSeconds) * WavSampleRate));
  SpeakerSynth synth;
  StartSynth(synth, WavSampleRate, 0);
  AddSynthNotes(synth, notes);
  constexpr std::size_t Block = 4096;
  std::int16_t block[Block];
  for (std::size_t at = 0; at < count; at += Block) {
    // The last block may be shorter: 10000 samples come as 4096, 4096 and 1808. The buffer is
    // reused, so sink must take the samples before it returns.
    const auto size = static_cast<int>(std::min(Block, count - at));
    RenderSynth(synth, block, size);
    sink(block, size);
  }
}

std::vector<std::int16_t> RenderTunes(const std::vector<TuneRecord>& tunes, double endSeconds) {
  std::vector<std::int16_t> samples;
  RenderTimeline(tunes, endSeconds, [&](const std::int16_t* block, int size) {
    samples.insert(samples.end(), block, block + size);
  });
  return samples;
}

std::vector<std::uint8_t> WavHeader(std::size_t sampleCount, int sampleRate) {
  const auto dataBytes = static_cast<std::uint32_t>(sampleCount * 2);
  // The calls below fill these bytes in order through at; their sizes must add up to exactly 44.
  std::vector<std::uint8_t> bytes(44);
  std::size_t at = 0;
  const auto text = [&](const char* four) {
    for (int i = 0; i < 4; ++i) bytes[at++] = static_cast<std::uint8_t>(four[i]);
  };
  const auto number = [&](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes[at++] = static_cast<std::uint8_t>(value >> (8 * i));
  };
  text("RIFF");
  // The RIFF size leaves out the 8 bytes up to its own end: 100 samples give 36 + 200 = 236.
  number(36 + dataBytes, 4);
  text("WAVE");
  text("fmt ");
  number(16, 4);
  number(1, 2);  // PCM
  number(1, 2);  // mono
  number(static_cast<std::uint32_t>(sampleRate), 4);
  // Bytes per second, at two bytes a sample: 88200 for 44100 Hz.
  number(static_cast<std::uint32_t>(sampleRate) * 2, 4);
  number(2, 2);
  number(16, 2);
  text("data");
  number(dataBytes, 4);
  return bytes;
}

std::vector<std::uint8_t> WavBytes(const std::vector<std::int16_t>& samples, int sampleRate) {
  std::vector<std::uint8_t> bytes = WavHeader(samples.size(), sampleRate);
  AppendSamples(bytes, samples.data(), samples.size());
  return bytes;
}

bool WriteTunesWav(const std::string& file, const std::vector<TuneRecord>& tunes, double endSeconds) {
  std::ofstream out(file, std::ios::binary);
  if (!out) return false;
  // The header's length is known only at the end: a placeholder first, the real one after the samples.
  std::size_t count = 0;
  std::vector<std::uint8_t> bytes = WavHeader(0, WavSampleRate);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  RenderTimeline(tunes, endSeconds, [&](const std::int16_t* block, int size) {
    bytes.clear();
    AppendSamples(bytes, block, static_cast<std::size_t>(size));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    count += static_cast<std::size_t>(size);
  });
  bytes = WavHeader(count, WavSampleRate);
  // The real header is as long as the placeholder, so it replaces just that and leaves the samples
  // alone.
  out.seekp(0);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A stream that has failed stays failed, so this one check also covers the writes above.
  return static_cast<bool>(out.flush());
}

bool WriteBytes(const std::string& file, const std::string& bytes) { return WriteAll(file, bytes); }

bool WriteBytes(const std::string& file, const std::vector<std::uint8_t>& bytes) {
  return WriteAll(file, bytes);
}
