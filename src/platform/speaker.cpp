// The speaker: a music-macro interpreter that lays notes on the backend's monotonic timeline, and
// the bookkeeping of the background queue. The backend's audio sink turns the notes into sound.
#include "platform/speaker.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/backend.h"
#include "platform/quiet_run.h"

SpeakerData Speaker = {120, 4, 4, 7, false, 0.0, {}};

namespace {

constexpr std::int16_t Legato = 8, Normal = 7, Staccato = 6;
constexpr int HighestOctave = 6;

// Octave 6 of the speaker's equal-tempered scale, C to B, in whole hertz.
constexpr double TopOctaveHz[12] = {4186, 4435, 4699, 4978, 5274, 5588, 5920, 6272, 6645, 7040, 7459, 7902};

// Walks a tune text: upper-cased characters, blanks skipped, numbers read in place.
struct TuneReader {
  std::string_view Text;
  std::size_t Position = 0;

  void SkipBlanks() {
    while (Position < Text.size() && std::isspace(static_cast<unsigned char>(Text[Position]))) ++Position;
  }
  bool AtEnd() {
    SkipBlanks();
    return Position >= Text.size();
  }
  char Peek() {
    SkipBlanks();
    return Position < Text.size()
               ? static_cast<char>(std::toupper(static_cast<unsigned char>(Text[Position])))
               : '\0';
  }
  char Next() {
    const char character = Peek();
    if (Position < Text.size()) ++Position;
    return character;
  }
  // A decimal number right here, or -1 when there is none.
  int Number() {
    SkipBlanks();
    if (Position >= Text.size() || !std::isdigit(static_cast<unsigned char>(Text[Position]))) return -1;
    int value = 0;
    while (Position < Text.size() && std::isdigit(static_cast<unsigned char>(Text[Position]))) {
      value = std::min(value * 10 + (Text[Position] - '0'), 100000);
      ++Position;
    }
    return value;
  }
  // The factor of the dots here: 1.5 for one, 1.75 for two, each adding half the one before.
  double Dots() {
    double factor = 1.0, added = 0.5;
    while (Peek() == '.') {
      ++Position;
      factor += added;
      added /= 2;
    }
    return factor;
  }
};

// Length in seconds of a 1/n note at the current tempo.
double NoteSeconds(int lengthDivisor) { return 240.0 / (static_cast<double>(Speaker.Tempo) * lengthDivisor); }

}  // namespace

double NoteHz(int noteIndex, int octave) {
  // Notes pushed past B or below C by a sharp or flat move into the neighbouring octave.
  octave += noteIndex >= 0 ? noteIndex / 12 : -((11 - noteIndex) / 12);
  noteIndex = ((noteIndex % 12) + 12) % 12;
  const double hz = std::ldexp(TopOctaveHz[noteIndex], octave - HighestOctave);
  return std::floor(hz + 0.5);
}

std::vector<ScheduledNote> ParseMusic(std::string_view tune, double startSeconds) {
  static constexpr int NoteIndex[7] = {9, 11, 0, 2, 4, 5, 7};  // A to G
  std::vector<ScheduledNote> notes;
  double time = startSeconds;
  const auto addNote = [&](double hz, double seconds) {
    const double sound = hz > 0 ? seconds * Speaker.Articulation / 8.0 : 0.0;
    notes.push_back({time, hz, sound, seconds - sound});
    time += seconds;
  };

  TuneReader reader{tune};
  while (!reader.AtEnd()) {
    const char command = reader.Next();
    if (command >= 'A' && command <= 'G') {
      int index = NoteIndex[command - 'A'];
      if (const char sign = reader.Peek(); sign == '+' || sign == '#' || sign == '-') {
        reader.Next();
        index += sign == '-' ? -1 : 1;
      }
      const int length = reader.Number();
      const bool ownLength = length >= 1 && length <= 64;
      const double seconds = NoteSeconds(ownLength ? length : Speaker.Length) * reader.Dots();
      addNote(NoteHz(index, Speaker.Octave), seconds);
    } else if (command == 'P') {
      const int length = reader.Number();
      addNote(0, NoteSeconds(length >= 1 && length <= 64 ? length : Speaker.Length) * reader.Dots());
    } else if (command == 'N') {
      // Note number n of the seven octaves, 1 = C of octave 0; 0 is a rest.
      const int number = reader.Number();
      if (number < 0 || number > 84) continue;
      const double seconds = NoteSeconds(Speaker.Length) * reader.Dots();
      addNote(number == 0 ? 0 : NoteHz((number - 1) % 12, (number - 1) / 12), seconds);
    } else if (command == 'T') {
      // The notation's ranges: tempo 32 to 255, lengths 1 to 64; others are ignored.
      if (const int tempo = reader.Number(); tempo >= 32 && tempo <= 255) {
        Speaker.Tempo = static_cast<std::int16_t>(tempo);
      }
    } else if (command == 'L') {
      if (const int length = reader.Number(); length >= 1 && length <= 64) {
        Speaker.Length = static_cast<std::int16_t>(length);
      }
    } else if (command == 'O') {
      if (const int octave = reader.Number(); octave >= 0) {
        Speaker.Octave = static_cast<std::int16_t>(std::min(octave, HighestOctave));
      }
    } else if (command == '>') {
      Speaker.Octave = static_cast<std::int16_t>(std::min(Speaker.Octave + 1, HighestOctave));
    } else if (command == '<') {
      Speaker.Octave = static_cast<std::int16_t>(std::max(Speaker.Octave - 1, 0));
    } else if (command == 'M') {
      switch (reader.Peek()) {
        case 'B':
          Speaker.Background = true;
          break;
        case 'F':
          Speaker.Background = false;
          break;
        case 'L':
          Speaker.Articulation = Legato;
          break;
        case 'N':
          Speaker.Articulation = Normal;
          break;
        case 'S':
          Speaker.Articulation = Staccato;
          break;
        default:
          continue;  // not a mode letter: read it as a command of its own
      }
      reader.Next();
    }
    // Anything else is not part of the notation and is passed over.
  }
  return notes;
}

void PlayMusic(std::string_view tune) {
  Backend& backend = CurrentBackend();
  const double now = backend.MonotonicSeconds();
  QueuedNotes();  // drops the notes that have ended, so the list stays short over a long run
  const std::vector<ScheduledNote> notes = ParseMusic(tune, std::max(now, Speaker.QueueEndSeconds));
  const bool foreground = !Speaker.Background;
  // Read for its settings only: nothing sounds and nothing takes time.
  if (QuietRun()) return;
  for (const ScheduledNote& note : notes) {
    Speaker.PendingNoteEnds.push_back(note.StartSeconds + note.SoundSeconds + note.SilenceSeconds);
  }
  if (!notes.empty()) Speaker.QueueEndSeconds = Speaker.PendingNoteEnds.back();
  backend.TuneQueued(foreground, tune, notes);
  if (foreground && !notes.empty()) backend.SleepUntil(Speaker.QueueEndSeconds);
}

std::int16_t QueuedNotes() {
  const double now = CurrentBackend().MonotonicSeconds();
  auto& ends = Speaker.PendingNoteEnds;
  ends.erase(std::remove_if(ends.begin(), ends.end(), [now](double end) { return end <= now; }), ends.end());
  return static_cast<std::int16_t>(std::min<std::size_t>(ends.size(), 32767));
}

void WaitForQuietSpeaker() {
  Backend& backend = CurrentBackend();
  if (Speaker.QueueEndSeconds > backend.MonotonicSeconds()) backend.SleepUntil(Speaker.QueueEndSeconds);
  QueuedNotes();
}

void ResetSpeaker() {
  Speaker.Tempo = 120;
  Speaker.Length = 4;
  Speaker.Octave = 4;
  Speaker.Articulation = Normal;
  Speaker.Background = false;
  Speaker.QueueEndSeconds = 0;
  Speaker.PendingNoteEnds.clear();
}
