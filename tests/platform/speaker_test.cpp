// The music-macro interpreter and the note queue on the backend's timeline.
#include "platform/speaker.h"

#include <gtest/gtest.h>

#include "support/test_backend.h"

namespace {

double Length(const ScheduledNote& note) { return note.SoundSeconds + note.SilenceSeconds; }

TEST(MusicMacro, PitchesFollowTheOctaveSixTableRoundedHalvesUp) {
  TestPlatform platform;
  EXPECT_EQ(NoteHz(0, 6), 4186);
  EXPECT_EQ(NoteHz(11, 6), 7902);
  EXPECT_EQ(NoteHz(0, 2), 262);  // 261.625
  EXPECT_EQ(NoteHz(9, 2), 440);
  EXPECT_EQ(NoteHz(8, 0), 104);   // 6645 / 64 = 103.83
  EXPECT_EQ(NoteHz(2, 5), 2350);  // 4699 / 2 = 2349.5, half up
  const auto notes = ParseMusic("o2 c c# d- e+ b o6 a", 0);
  ASSERT_EQ(notes.size(), 6u);
  const double expected[] = {262, 277, 277, 349, 494, 7040};
  for (std::size_t i = 0; i < notes.size(); ++i) EXPECT_EQ(notes[i].Hz, expected[i]) << i;
}

TEST(MusicMacro, DurationsTempoLengthDotsAndArticulation) {
  TestPlatform platform;
  const auto notes = ParseMusic("t120 l4 c ml c8 ms c. mn c.. l16 c t60 p2 c32", 10.0);
  struct Expected {
    double length, sound;
  };
  const Expected expected[] = {
      {0.5, 0.5 * 7 / 8},      // quarter at tempo 120, normal
      {0.25, 0.25},            // its own length 8, legato
      {0.75, 0.75 * 3 / 4},    // dotted quarter, staccato
      {0.875, 0.875 * 7 / 8},  // two dots: 1.75 times
      {0.125, 0.125 * 7 / 8},  // L16
      {2.0, 0.0},              // a half pause at tempo 60
      {0.125, 0.125 * 7 / 8},  // 1/32 at tempo 60
  };
  ASSERT_EQ(notes.size(), std::size(expected));
  double start = 10.0;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    EXPECT_DOUBLE_EQ(notes[i].StartSeconds, start) << i;
    EXPECT_DOUBLE_EQ(Length(notes[i]), expected[i].length) << i;
    EXPECT_DOUBLE_EQ(notes[i].SoundSeconds, expected[i].sound) << i;
    start += expected[i].length;
  }
  EXPECT_EQ(notes[5].Hz, 0);
}

TEST(MusicMacro, OctaveStepsStopAtTheEndsAndUnknownCharactersAreSkipped) {
  TestPlatform platform;
  const auto notes = ParseMusic("O6>>C O0<<C xyz!C O9C", 0);
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_EQ(notes[0].Hz, 4186);
  EXPECT_EQ(notes[1].Hz, 65);  // 4186 / 64 = 65.4
  EXPECT_EQ(notes[2].Hz, 65);
  EXPECT_EQ(notes[3].Hz, 4186);  // octave numbers above 6 stop at 6
}

TEST(MusicMacro, SettingsCarryOverFromTuneToTune) {
  TestPlatform platform;
  // Before any tune: tempo 120, length 4, octave 4, normal, foreground.
  auto first = ParseMusic("c", 0);
  EXPECT_DOUBLE_EQ(Length(first[0]), 0.5);
  EXPECT_EQ(first[0].Hz, 1047);  // 4186 / 4 = 1046.5
  EXPECT_FALSE(Speaker.Background);

  ParseMusic("mbt60l4o2mncl8c.l16cl4cl8e-.l16dmll64e-mnl8d.l16cl8c.<l16bl2>c", 0);  // the lost tune
  EXPECT_EQ(Speaker.Tempo, 60);
  EXPECT_TRUE(Speaker.Background);
  const auto refusal = ParseMusic("mbL48MLo0g+gg-fee-dd-L8c", 0);
  ASSERT_EQ(refusal.size(), 9u);
  EXPECT_DOUBLE_EQ(Length(refusal[0]), 240.0 / (60 * 48));  // half as fast as at tempo 120
  EXPECT_DOUBLE_EQ(refusal[0].SoundSeconds, Length(refusal[0]));
  EXPECT_DOUBLE_EQ(Length(refusal[8]), 240.0 / (60 * 8));
  EXPECT_EQ(refusal[0].Hz, 104);
}

TEST(PlayMusic, BackgroundTunesQueueOneAfterAnotherAndCountDown) {
  TestPlatform platform;
  platform.backend.Now = 5.0;
  PlayMusic("mbt120l4cde");                     // three notes of half a second
  EXPECT_DOUBLE_EQ(platform.backend.Now, 5.0);  // returned at once
  PlayMusic("ff");
  ASSERT_EQ(platform.backend.Tunes.size(), 2u);
  EXPECT_FALSE(platform.backend.Tunes[0].Foreground);
  EXPECT_EQ(platform.backend.Tunes[0].Text, "mbt120l4cde");
  EXPECT_DOUBLE_EQ(platform.backend.Tunes[1].Notes[0].StartSeconds, 6.5);  // behind the first tune
  EXPECT_DOUBLE_EQ(Speaker.QueueEndSeconds, 7.5);

  const std::pair<double, int> counts[] = {{5.0, 5}, {5.49, 5}, {5.5, 4}, {6.2, 3}, {7.49, 1}, {7.5, 0}};
  for (const auto& [now, count] : counts) {
    platform.backend.Now = now;
    EXPECT_EQ(QueuedNotes(), count) << now;
  }
  // A tune queued when the speaker is idle starts now.
  platform.backend.Now = 9.0;
  PlayMusic("c");
  EXPECT_DOUBLE_EQ(platform.backend.Tunes[2].Notes[0].StartSeconds, 9.0);
}

TEST(PlayMusic, ForegroundTuneReturnsWhenItsLastNoteHasEnded) {
  TestPlatform platform;
  platform.backend.Now = 1.0;
  PlayMusic("mbt120l4c");            // sounds until 1.5
  PlayMusic("mft120l8mso2ecgec..");  // the shift tune, behind it
  ASSERT_EQ(platform.backend.Tunes.size(), 2u);
  EXPECT_TRUE(platform.backend.Tunes[1].Foreground);
  EXPECT_DOUBLE_EQ(platform.backend.Tunes[1].Notes[0].StartSeconds, 1.5);
  const double end = 1.5 + 0.25 * 4 + 0.25 * 1.75;
  EXPECT_DOUBLE_EQ(platform.backend.Now, end);
  EXPECT_EQ(QueuedNotes(), 0);
}

TEST(PlayMusic, WaitForQuietSpeakerSleepsToTheQueuesEnd) {
  TestPlatform platform;
  PlayMusic("mbt60l4cc");
  EXPECT_EQ(QueuedNotes(), 2);
  WaitForQuietSpeaker();
  EXPECT_DOUBLE_EQ(platform.backend.Now, 2.0);
  EXPECT_EQ(QueuedNotes(), 0);
  WaitForQuietSpeaker();  // idle: no time passes
  EXPECT_DOUBLE_EQ(platform.backend.Now, 2.0);
}

}  // namespace

namespace {

// Out-of-range numbers (possible only in a hand-written tune) keep the settings sane instead of
// wrapping the 16-bit tempo or reaching beyond the top octave.
TEST(MusicMacro, NumbersOutsideTheNotationsRangesAreIgnored) {
  TestPlatform platform;
  const auto notes = ParseMusic("t100000 l4 c l0 l65 c t31 c n85 c100 n84", 0);
  ASSERT_EQ(notes.size(), 5u);
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(Length(notes[i]), 0.5) << i;
  EXPECT_EQ(notes[4].Hz, 7902);  // note 84: the B of octave 6
  EXPECT_EQ(Speaker.Tempo, 120);
  EXPECT_EQ(Speaker.Length, 4);
}

}  // namespace
