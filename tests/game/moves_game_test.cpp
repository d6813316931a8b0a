// Whole games on the headless backend: a maze from a seed, played to a win or a loss by keys.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/tunes.h"
#include "maze/maze_model.h"
#include "platform/speaker.h"
#include "scores/score_table.h"
#include "shared/game_state.h"
#include "support/headless_run.h"
#include "support/planned_game.h"
#include "support/screen_text.h"

namespace {

const TuneRecord* LastTune(const ScriptRun& run, std::string_view text) {
  for (auto tune = run.Tunes.rbegin(); tune != run.Tunes.rend(); ++tune)
    if (tune->Text == text) return &*tune;
  return nullptr;
}

double TuneSeconds(const TuneRecord& tune) {
  double seconds = 0;
  for (const auto& note : tune.Notes) seconds += note.SoundSeconds + note.SilenceSeconds;
  return seconds;
}

TEST(MovesGameTest, AGameIsWonByWalkingToTheGoal) {
  const PlannedGame game = PlanWonGame();
  ScriptRunOptions options;
  options.ClockSeconds = game.Clock;

  ScriptRun run = RunScript(TitleKeys + game.Keys, options);

  ASSERT_EQ(run.Status, RunScriptUsedUp);
  EXPECT_TRUE(GameState.GameEnded);
  EXPECT_EQ(GameState.Lives, 1);
  EXPECT_EQ(GameState.LastGameWon, 1);
  EXPECT_EQ(ScoreTable.Wins[0], 1);
  EXPECT_EQ(ScoreTable.Losses[0], 0);
  EXPECT_EQ(ScoreTable.High[0], GameState.Score);
  EXPECT_GT(GameState.Score, 8);
  EXPECT_EQ(Maze.CellState[0][12][12], Visited);
  EXPECT_EQ(ScreenTextAt(14, 66, 9), " You win ");
  EXPECT_EQ(TextColorAt(14, 67), 10);
  // The game is over: the program asks for the name under which the win is recorded.
  EXPECT_EQ(ScreenTextAt(23, 60, 21), "Enter your name below");
  ASSERT_FALSE(run.Tunes.empty());
  EXPECT_EQ(run.Tunes.back().Text, GameWonTune);

  // The name taken, the win is ranked with its score negated and the next game is offered.
  const std::int16_t score = GameState.Score;
  run = RunScript(TitleKeys + game.Keys + "\"Ann\" Enter", options);
  ASSERT_EQ(run.Status, RunScriptUsedUp);
  EXPECT_EQ(ScoreTable.EntryCount, 1);
  EXPECT_EQ(ScoreTable.Entries[0].Name, "Ann");
  EXPECT_EQ(ScoreTable.Entries[0].Score, -score);
  EXPECT_EQ(ScreenTextAt(24, 60, 13), "Play again? \xDB");
}

TEST(MovesGameTest, AGameIsLostOnTheLastLife) {
  const PlannedGame game = Plan([](double clock) -> std::optional<PlannedGame> {
    const auto walk = SafeWalk({0, 0}, NextToDeath, HoldsItem);
    if (!walk) return std::nullopt;
    const Cell death = *DeathNextTo(walk->back());
    std::vector<Cell> steps = *walk;
    steps.push_back(death);
    return PlannedGame{clock, WalkKeys({0, 0}, steps), death};
  });
  ScriptRunOptions options;
  options.ClockSeconds = game.Clock;

  ScriptRun run = RunScript(TitleKeys + game.Keys, options);

  ASSERT_EQ(run.Status, RunScriptUsedUp);
  EXPECT_TRUE(GameState.GameEnded);
  EXPECT_EQ(GameState.Lives, 0);
  EXPECT_EQ(GameState.LastGameWon, 0);
  EXPECT_EQ(ScoreTable.Losses[0], 1);
  EXPECT_EQ(ScoreTable.Wins[0], 0);
  EXPECT_EQ(Maze.CellCode[0][game.Last.row][game.Last.column], FatalCode);
  EXPECT_EQ(ScreenTextAt(14, 64, 13), "You have died");
  EXPECT_EQ(ScreenTextAt(17, 60, 21), std::string(21, ' '));
  ASSERT_GE(run.Tunes.size(), 2u);
  EXPECT_EQ(run.Tunes[run.Tunes.size() - 2].Text, DeathStepTune);
  EXPECT_EQ(run.Tunes.back().Text, GameLostTune);

  // Whether or not a name is asked for, "Play again?" waits for the dirge to end.
  const std::string name = GameState.Score != 0 ? "\"Bo\" Enter" : "";
  run = RunScript(TitleKeys + game.Keys + name + " x", options);
  ASSERT_EQ(run.Status, RunScriptUsedUp);
  EXPECT_EQ(ScreenTextAt(24, 60, 13), "Play again? \xDB");
  const TuneRecord* dirge = LastTune(run, GameLostTune);
  ASSERT_NE(dirge, nullptr);
  EXPECT_DOUBLE_EQ(TuneSeconds(*dirge), 8.0625);
  // The x typed at the prompt is refused, and only once the dirge has ended.
  ASSERT_EQ(run.Tunes.back().Text, RefusalTune);
  EXPECT_GE(run.Tunes.back().Seconds, dirge->Seconds + 8.0625);
  // The refusal tune keeps the dirge's tempo 60: its short notes last 240 / (60 * 48) s.
  EXPECT_NEAR(run.Tunes.back().Notes[0].SoundSeconds, 240.0 / (60 * 48), 1e-9);
}

// An extra life next to the start, then a death step: one life left, back on the cell before.
TEST(MovesGameTest, ADeathStepWithTwoLivesGoesOn) {
  const PlannedGame game = Plan([](double clock) -> std::optional<PlannedGame> {
    const auto toLife = SafeWalk(
        {0, 0}, [](int r, int c) { return Maze.CellItem[0][r][c] == ExtraLife; },
        [](int, int) { return false; });
    if (!toLife || toLife->size() != 1) return std::nullopt;
    const Cell life = toLife->front();
    const auto walk = SafeWalk(life, NextToDeath, HoldsItem);
    if (!walk || walk->empty()) return std::nullopt;
    std::vector<Cell> steps = *walk;
    const Cell before = steps.back();
    steps.push_back(*DeathNextTo(before));
    return PlannedGame{clock, WalkKeys({0, 0}, *toLife) + WalkKeys(life, steps), before};
  });
  ScriptRunOptions options;
  options.ClockSeconds = game.Clock;

  const ScriptRun run = RunScript(TitleKeys + game.Keys, options);

  ASSERT_EQ(run.Status, RunScriptUsedUp);
  EXPECT_FALSE(GameState.GameEnded);
  EXPECT_EQ(GameState.Lives, 1);
  EXPECT_EQ(GameState.CursorRow, game.Last.row);
  EXPECT_EQ(GameState.CursorColumn, game.Last.column);
  EXPECT_EQ(ScreenTextAt(17, 60, 11), "1 life left");
  EXPECT_EQ(TextColorAt(17, 60), 12);
  EXPECT_EQ(ScoreTable.Losses[0], 0);
  std::vector<std::string> tunes;
  for (const auto& tune : run.Tunes) tunes.push_back(tune.Text);
  EXPECT_EQ(tunes, (std::vector<std::string>{std::string(ExtraLifeTuneFirst),
                                             std::string(ExtraLifeTuneSecond), std::string(DeathStepTune)}));
}

// The runner's sound log: each tune of a won game with the notes its notation gives.
TEST(MovesGameTest, TheSoundLogShowsTheWinningTune) {
  const PlannedGame game = PlanWonGame();
  const ScriptRun place = RunScript("", {});
  HeadlessOptions options;
  options.Script = TitleKeys + game.Keys;
  options.ClockSeconds = game.Clock;
  options.Directory = place.Dir.string();
  options.SoundLogFile = (place.Dir / "sound.log").string();
  std::string error;

  ASSERT_EQ(RunHeadless(options, error), RunScriptUsedUp) << error;

  std::istringstream log(ReadWholeFile(place.Dir / "sound.log"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(log, line);) lines.push_back(line);
  std::size_t play = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].starts_with("play bg ") && lines[i].ends_with("\"" + std::string(GameWonTune) + "\""))
      play = i;
  ASSERT_LT(play, lines.size());
  // Staccato sixteenths at tempo 120, dotted ones, short pauses and a double-dotted quarter in octave 3.
  const std::array<std::array<double, 3>, 13> expected = {{{262, 93.75, 31.25},
                                                           {262, 93.75, 31.25},
                                                           {262, 140.625, 46.875},
                                                           {0, -1, 31.25},
                                                           {330, 93.75, 31.25},
                                                           {330, 93.75, 31.25},
                                                           {330, 140.625, 46.875},
                                                           {0, -1, 31.25},
                                                           {392, 93.75, 31.25},
                                                           {392, 93.75, 31.25},
                                                           {392, 140.625, 46.875},
                                                           {0, -1, 31.25},
                                                           {523, 656.25, 218.75}}};
  ASSERT_GE(lines.size(), play + 1 + expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(lines[play + 1 + i]);
    std::istringstream fields(lines[play + 1 + i]);
    std::string word;
    double hz, sound, silence;
    fields >> word >> hz >> sound >> silence;
    EXPECT_EQ(word, "note");
    EXPECT_DOUBLE_EQ(hz, expected[i][0]);
    if (expected[i][1] < 0) {
      // A pause is silence in all: however the log splits it, it lasts a sixty-fourth note.
      EXPECT_NEAR(sound + silence, expected[i][2], 0.0005);
    } else {
      EXPECT_NEAR(sound, expected[i][1], 0.0005);
      EXPECT_NEAR(silence, expected[i][2], 0.0005);
    }
  }
}

}  // namespace
