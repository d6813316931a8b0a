// The speaker: the music-macro interpreter and the note queue.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/scheduled_note.h"

// The music player's settings, which carry over from tune to tune.
struct SpeakerData {
  std::int16_t Tempo, Length, Octave;
  std::int16_t Articulation;  // 8 legato, 7 normal, 6 staccato: eighths that sound
  bool Background;
  double QueueEndSeconds;               // when the last queued note ends
  std::vector<double> PendingNoteEnds;  // end times of notes not yet finished
};
extern SpeakerData Speaker;

// Plays a tune in the music-macro notation, in the background or the foreground.
void PlayMusic(std::string_view tune);
// Number of notes still waiting or sounding; 0 when the speaker is idle.
std::int16_t QueuedNotes();
// Waits, reading no keys, until the speaker is idle.
void WaitForQuietSpeaker();
// Turns a tune into notes starting at startSeconds, updating the settings; used by PlayMusic and tests.
std::vector<ScheduledNote> ParseMusic(std::string_view tune, double startSeconds);
// The equal-tempered pitch of a note: index 0 = C .. 11 = B, octave 0..6.
double NoteHz(int noteIndex, int octave);
// Back to the start-up settings (tempo 120, length 4, octave 4, normal, foreground), queue empty.
void ResetSpeaker();
