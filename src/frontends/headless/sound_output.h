// The speaker's output of a headless run: the sound log and the WAV file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "frontends/headless/headless_backend.h"

constexpr int WavSampleRate = 44100;

// One "play fg|bg T "TEXT"" line per tune, then one "note HZ SOUND_MS SILENCE_MS" line per note.
std::string SoundLog(const std::vector<TuneRecord>& tunes);
// The speaker on the virtual timeline from 0 to endSeconds or the last note, whichever is later.
std::vector<std::int16_t> RenderTunes(const std::vector<TuneRecord>& tunes, double endSeconds);
// The 44-byte header of a 16-bit mono PCM WAV file of that many samples.
std::vector<std::uint8_t> WavHeader(std::size_t sampleCount, int sampleRate);
// A 16-bit mono PCM WAV file of the samples.
std::vector<std::uint8_t> WavBytes(const std::vector<std::int16_t>& samples, int sampleRate);
// Writes RenderTunes' samples as a WAV file, block by block; false when it cannot be written.
bool WriteTunesWav(const std::string& file, const std::vector<TuneRecord>& tunes, double endSeconds);
// Writes bytes to a file; false when it cannot be written.
bool WriteBytes(const std::string& file, const std::string& bytes);
bool WriteBytes(const std::string& file, const std::vector<std::uint8_t>& bytes);
