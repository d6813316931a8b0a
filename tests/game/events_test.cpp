// Game events: their effects on score, lives and cursor, their tunes, and the notes those tunes give.
#include "game/events.h"

#include "game/tunes.h"
#include "moves_fixture.h"
#include "support/screen_text.h"

namespace {

using SignalEventTest = MovesTest;

// Every event's effect is the same with the sound on or off; only the tunes go.
TEST_F(SignalEventTest, EachEventChangesScoreLivesAndCursor) {
  struct Case {
    std::int16_t code;
    std::int16_t score, lives, row, column, died;
    std::vector<std::string_view> tunes;
  };
  const Case cases[] = {
      {EventRefused, 20, 2, 5, 6, 0, {RefusalTune}},
      {EventExtraLife, 30, 2, 5, 6, 0, {ExtraLifeTuneFirst, ExtraLifeTuneSecond}},
      {EventGameLost, 12, 2, 5, 6, 0, {GameLostTune}},
      {EventGameWon, 28, 2, 5, 6, 0, {GameWonTune}},
      {EventDeathStep, 10, 1, 1, 2, 1, {DeathStepTune}},
      {EventShift, 20, 2, 5, 6, 0, {ShiftTune}},
      {-1, 20, 2, 5, 6, 0, {}},
      {6, 20, 2, 5, 6, 0, {}},
      {200, 20, 2, 5, 6, 0, {}},
  };
  for (const std::int16_t sound : {1, 0}) {
    for (const Case& test : cases) {
      SCOPED_TRACE(::testing::Message() << "event " << test.code << ", sound " << sound);
      SetUp();
      GameState.SoundOn = sound;
      GameState.Score = 20;
      GameState.Lives = 2;
      PutCursor(5, 6);
      GameState.PrevCursorRow = 1;
      GameState.PrevCursorColumn = 2;

      SignalEvent(test.code);

      EXPECT_EQ(GameState.Score, test.score);
      EXPECT_EQ(GameState.Lives, test.lives);
      EXPECT_EQ(GameState.CursorRow, test.row);
      EXPECT_EQ(GameState.CursorColumn, test.column);
      EXPECT_EQ(GameState.DiedThisMove, test.died);
      std::vector<std::string> expected;
      if (sound == 1)
        for (auto tune : test.tunes) expected.emplace_back(tune);
      EXPECT_EQ(Tunes(), expected);
    }
  }
}

// Only the shift holds the game while its tune plays.
TEST_F(SignalEventTest, OnlyTheShiftTunePlaysInTheForeground) {
  for (std::int16_t code = EventRefused; code <= EventShift; ++code) SignalEvent(code);
  ASSERT_EQ(backend().Tunes.size(), 7u);
  for (const auto& tune : backend().Tunes) EXPECT_EQ(tune.Foreground, tune.Text == ShiftTune) << tune.Text;
}

// The caller has added the life already: the line shows the new count, always in the plural.
TEST_F(SignalEventTest, AnExtraLifeRewritesTheLivesLine) {
  SetTextColor(15);
  LocateCursor(17, 60);
  PrintText("12 lives left", true);
  GameState.Lives = 2;

  SignalEvent(EventExtraLife);

  EXPECT_EQ(ScreenTextAt(17, 60, 21), "2 lives left         ");
  EXPECT_EQ(TextColorAt(17, 60), 15);
  EXPECT_EQ(TextRow(), 18);
  EXPECT_EQ(TextColumn(), 1);
}

// A note as the music-macro table gives it: pitch, whole length in seconds, eighths that sound.
struct Note {
  double Hz;
  double Seconds;
  int Eighths;
};

void ExpectNotes(const std::vector<ScheduledNote>& played, const std::vector<Note>& expected,
                 std::string_view tune) {
  SCOPED_TRACE(tune);
  ASSERT_EQ(played.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "note " << i);
    EXPECT_NEAR(played[i].Hz, expected[i].Hz, 1e-9);
    if (expected[i].Hz == 0) {
      EXPECT_NEAR(played[i].SoundSeconds + played[i].SilenceSeconds, expected[i].Seconds, 1e-9);
    } else {
      EXPECT_NEAR(played[i].SoundSeconds, expected[i].Seconds * expected[i].Eighths / 8, 1e-9);
      EXPECT_NEAR(played[i].SilenceSeconds, expected[i].Seconds * (8 - expected[i].Eighths) / 8, 1e-9);
    }
  }
}

std::vector<Note> RefusalNotes(int tempo) {
  const double short_note = 240.0 / (tempo * 48), last = 240.0 / (tempo * 8);
  std::vector<Note> notes;
  for (double hz : {104, 98, 93, 87, 82, 78, 73, 69}) notes.push_back({hz, short_note, 8});
  notes.push_back({65, last, 8});
  return notes;
}

// The tunes of one game's events in a row, as the speaker plays them: settings carry over between
// tunes, so the refusal tune plays at the tempo of whatever sounded before it.
TEST_F(SignalEventTest, EachTunePlaysTheNotesOfItsNotation) {
  const std::int16_t events[] = {EventRefused,  EventExtraLife, EventRefused, EventDeathStep, EventShift,
                                 EventGameLost, EventRefused,   EventGameWon, EventRefused};
  GameState.Lives = 2;
  for (const std::int16_t code : events) SignalEvent(code);
  ASSERT_EQ(backend().Tunes.size(), 10u);
  const auto& tunes = backend().Tunes;

  ExpectNotes(tunes[0].Notes, RefusalNotes(120), "refusal before any other tune");
  // The first half keeps the legato the refusal tune left until its own MS.
  ExpectNotes(tunes[1].Notes, {{262, 240.0 / 1440, 8}, {392, 240.0 / 360, 6}}, "extra life, first");
  ExpectNotes(tunes[2].Notes, {{330, 240.0 / 1440, 7}, {523, 240.0 / 360, 7}}, "extra life, second");
  ExpectNotes(tunes[3].Notes, RefusalNotes(180), "refusal after an extra life");

  std::vector<Note> death;
  for (double hz : {1661, 1568, 1480, 1397, 1319, 1245, 1175, 1109, 1047, 831, 784, 740, 699, 659,
                    622,  587,  554,  523,  415,  392,  370,  349,  330,  311, 294, 277, 262})
    death.push_back({hz, 240.0 / (120 * 64), 8});
  ExpectNotes(tunes[4].Notes, death, "death step");

  ExpectNotes(tunes[5].Notes,
              {{330, 0.25, 6}, {262, 0.25, 6}, {392, 0.25, 6}, {330, 0.25, 6}, {262, 0.4375, 6}}, "shift");
  ExpectNotes(tunes[6].Notes,
              {{262, 1.0, 7},
               {262, 0.75, 7},
               {262, 0.25, 7},
               {262, 1.0, 7},
               {311, 0.75, 7},
               {294, 0.25, 7},
               {311, 0.0625, 8},
               {294, 0.75, 7},
               {262, 0.25, 7},
               {262, 0.75, 7},
               {247, 0.25, 7},
               {262, 2.0, 7}},
              "lost game");
  ExpectNotes(tunes[7].Notes, RefusalNotes(60), "refusal after a lost game");

  ExpectNotes(tunes[8].Notes,
              {{262, 0.125, 6},
               {262, 0.125, 6},
               {262, 0.1875, 6},
               {0, 0.03125, 8},
               {330, 0.125, 6},
               {330, 0.125, 6},
               {330, 0.1875, 6},
               {0, 0.03125, 8},
               {392, 0.125, 6},
               {392, 0.125, 6},
               {392, 0.1875, 6},
               {0, 0.03125, 8},
               {523, 0.875, 6}},
              "won game");
  ExpectNotes(tunes[9].Notes, RefusalNotes(120), "refusal after a won game");
}

// Switching the sound off stops new tunes but lets a queued one play to its end.
TEST_F(SignalEventTest, AQueuedTunePlaysOnWhenTheSoundGoesOff) {
  SignalEvent(EventGameLost);
  const std::int16_t queued = QueuedNotes();
  ASSERT_GT(queued, 0);

  GameState.SoundOn = 0;
  SignalEvent(EventRefused);
  SignalEvent(EventDeathStep);

  EXPECT_EQ(QueuedNotes(), queued);
  EXPECT_EQ(backend().Tunes.size(), 1u);
}

}  // namespace
