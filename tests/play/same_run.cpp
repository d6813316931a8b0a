// Runs the whole program on a virtual clock with random keys and prints what it showed and held, so
// that the build for the browser (run under node) can be compared with the desktop's build line by
// line: a digest of every picture the program showed, and the state JSON, every 100 keys.
//
//   korvel-same-run [--keys N] [--seed S]      (defaults: 100000 keys, seed 1)
//
// Score files go to the current directory. "n" is never typed, so the program never ends.
#include <sys/stat.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "frontends/headless/state_json.h"
#include "game/main_loop.h"
#include "game/program_reset.h"
#include "platform/backend.h"
#include "platform/end.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/shown_picture.h"

namespace {

struct KeysUsedUp {};

// FNV-1a over 64-bit words: quick enough to take every picture.
std::uint64_t Digest(const void* data, std::size_t size, std::uint64_t hash = 14695981039346656037ull) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::size_t at = 0;
  for (; at + 8 <= size; at += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + at, 8);
    hash = (hash ^ word) * 1099511628211ull;
  }
  for (; at < size; ++at) hash = (hash ^ bytes[at]) * 1099511628211ull;
  return hash;
}

class SameRunBackend final : public Backend {
 public:
  SameRunBackend(std::uint64_t seed, long keys) : rng_(seed), keysLeft_(keys) {}

  bool OpenGraphics() override { return true; }
  void CloseGraphics() override {}
  void Present() override {
    static std::uint8_t picture[ScreenHeight][ScreenWidth];
    ShownPicture(picture);
    pictures_ = Digest(picture, sizeof picture, pictures_);
    ++presents_;
  }
  void CollectInput(bool waiting, double) override {
    now_ += 0.001;
    if (!waiting) return;
    if (typed_ % 100 == 0) {
      std::printf("key %ld pictures %d %016" PRIx64 " state %s\n", typed_, presents_, pictures_,
                  StateJson().dump().c_str());
    }
    if (keysLeft_-- <= 0) throw KeysUsedUp{};
    ++typed_;
    now_ += 0.15;
    QueueKey(NextKey());
  }
  void SleepUntil(double seconds) override {
    if (seconds > now_) now_ = seconds;
  }
  double MonotonicSeconds() override { return now_; }
  double SecondsSinceMidnight() override { return 43200.0 + now_; }
  std::string TodayDate() override { return "03-09-2027"; }
  void TuneQueued(bool, std::string_view text, const std::vector<ScheduledNote>& notes) override {
    tunes_ = Digest(text.data(), text.size(), tunes_);
    for (const ScheduledNote& note : notes) tunes_ = Digest(&note, sizeof note, tunes_);
  }
  long Typed() const { return typed_; }
  std::uint64_t Tunes() const { return tunes_; }

 private:
  KeyString NextKey() {
    // Mostly play, some of every other key the game knows, and stray characters.
    static const unsigned char moves[] = {ScanHome,  ScanUp,  ScanPgUp, ScanLeft,
                                          ScanRight, ScanEnd, ScanDown, ScanPgDn};
    static const unsigned char others[] = {ScanF1,  ScanF2,  ScanF3,      ScanF4,  ScanF9, ScanF10,
                                           ScanF11, ScanF12, ScanCtrlF12, ScanIns, ScanDel};
    const int roll = static_cast<int>(rng_() % 1000);
    if (roll < 450) return ExtendedKey(moves[rng_() % 8]);
    if (roll < 700) return "\r";
    if (roll < 780) return ExtendedKey(rng_() % 2 ? ScanF5 : ScanF6);
    if (roll < 850) return ExtendedKey(rng_() % 2 ? ScanF7 : ScanF8);
    if (roll < 880) return "y";
    if (roll < 900) return std::string(1, static_cast<char>('0' + rng_() % 10));
    if (roll < 960) return ExtendedKey(others[rng_() % sizeof others]);
    char typed = static_cast<char>(roll < 990 ? 32 + rng_() % 95 : rng_() % 256);
    return std::string(1, typed == 'n' || typed == 'N' ? 'y' : typed);
  }

  std::mt19937_64 rng_;
  long keysLeft_;
  long typed_ = 0;
  int presents_ = 0;
  double now_ = 0;
  std::uint64_t pictures_ = 14695981039346656037ull;
  std::uint64_t tunes_ = 14695981039346656037ull;
};

}  // namespace

int main(int argc, char** argv) {
  long keys = 100000;
  std::uint64_t seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--keys") == 0) keys = std::atol(argv[i + 1]);
    if (std::strcmp(argv[i], "--seed") == 0) seed = std::strtoull(argv[i + 1], nullptr, 10);
  }
  // As the page does: Emscripten would otherwise create files that cannot be read back.
  ::umask(022);
  SameRunBackend backend(seed, keys);
  SetBackend(&backend);
  ResetProgramState();
  try {
    RunProgram();
  } catch (const KeysUsedUp&) {
  } catch (const ProgramEnded&) {
    std::printf("the program ended\n");
  }
  std::printf("%ld keys, tunes %016" PRIx64 "\n", backend.Typed(), backend.Tunes());
  std::printf("end state %s\n", StateJson().dump().c_str());
  return 0;
}
