// Feeds arbitrary text to the music-macro interpreter: it must end, and every note must be sane.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_backend.h"
#include "game/program_reset.h"
#include "platform/speaker.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzBackend backend;
  SetBackend(&backend);
  ResetProgramState();
  const std::string_view tune(reinterpret_cast<const char*>(data), size);
  for (const ScheduledNote& note : ParseMusic(tune, 0.0)) {
    if (!std::isfinite(note.Hz) || note.Hz < 0 || note.Hz > 20000) __builtin_trap();
    if (!(note.SoundSeconds >= 0) || !(note.SilenceSeconds >= 0)) __builtin_trap();
    if (!std::isfinite(note.SoundSeconds + note.SilenceSeconds)) __builtin_trap();
  }
  return 0;
}
