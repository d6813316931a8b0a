// The whole program on the headless backend: the first turn's panel, the start-up state, leaving.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "maze/maze_model.h"
#include "platform/draw.h"
#include "platform/screen.h"
#include "scores/score_table.h"
#include "shared/game_state.h"
#include "support/headless_run.h"
#include "support/screen_text.h"

namespace {

// The title's three pages each take a key.
constexpr const char* PastTheTitle = "Space Space Space ";

struct PanelRow {
  int row;
  std::string text;
  int color;  // of the first character
};

TEST(LoopHeadlessTest, TheFirstTurnShowsThePanel) {
  const ScriptRun run = RunScript(PastTheTitle);
  ASSERT_EQ(run.Status, RunScriptUsedUp) << run.Error;
  const PanelRow rows[] = {
      {1, "F1 for help  ", 7},          {2, "F2 to turn sound off", 7},   {3, "F3 to quit", 7},
      {4, std::string(21, ' '), 0},  // no scores yet
      {5, "F5 to guess life", 2},       {6, "F6 to guess death", 4},      {7, std::string(21, ' '), 0},
      {8, std::string(21, ' '), 0},     {9, "Difficulty now 0", 15},      {10, "  (0 to 9 sets)", 15},
      {13, "Arrows to move cursor", 7}, {14, "Enter to select cell ", 7}, {17, "1 life left          ", 12},
      {19, "Your score is 0 ", 15},     {24, std::string(21, ' '), 0},
  };
  for (const PanelRow& line : rows) {
    SCOPED_TRACE(line.row);
    EXPECT_EQ(ScreenTextAt(line.row, 60, static_cast<int>(line.text.size())), line.text);
    const std::size_t shown = line.text.find_first_not_of(' ');
    if (shown != std::string::npos) {
      EXPECT_EQ(TextColorAt(line.row, 60 + static_cast<int>(shown)), line.color);
    }
  }
  EXPECT_EQ(TextColorAt(9, 75), 15);
  EXPECT_EQ(TextColorAt(10, 68), 15);
  // The yellow board frame, the cursor on the start cell, the goal marker on the one layer.
  EXPECT_EQ(GetPixel(455, 170), 14);
  EXPECT_EQ(GetPixel(200, 338), 14);
  EXPECT_EQ(GetPixel(10, 1), CursorColor);
  EXPECT_EQ(GetPixel(35 * 12 + 10, 26 * 12), 14);
}

// What the state holds once the first game has started: the start-up and game-start values.
TEST(LoopHeadlessTest, TheStateAtTheFirstTurn) {
  const ScriptRun run = RunScript(std::string(PastTheTitle) + "state:first.json");
  ASSERT_EQ(run.Status, RunScriptUsedUp) << run.Error;
  const auto state = nlohmann::json::parse(ReadWholeFile(run.Dir / "first.json"));
  const auto& game = state.at("GameState");
  const std::pair<const char*, int> numbers[] = {
      {"Difficulty", 0},   {"SoundOn", 1},      {"RevealMode", 0},    {"Quitting", 0},
      {"FirstMaze", 0},    {"Lives", 1},        {"ScoreOnDraw", 1},   {"LastGameWon", 0},
      {"ScoresShown", 0},  {"CurrentLayer", 0}, {"DeepestLayer", 0},  {"Score", 0},
      {"CursorRow", 0},    {"CursorColumn", 0}, {"PrevCursorRow", 0}, {"PrevCursorColumn", 0},
      {"DiedThisMove", 0}, {"DeathRow", 0},     {"DeathColumn", 0},
  };
  for (const auto& [name, value] : numbers) EXPECT_EQ(game.at(name).get<int>(), value) << name;
  EXPECT_EQ(game.at("ScoreFileName").get<std::string>(), "KORVEL.SCO");
  EXPECT_EQ(game.at("MergeFileName").get<std::string>(), "");
  EXPECT_EQ(state.at("Screen").at("Mode").get<std::string>(), "graphics");
}

TEST(LoopHeadlessTest, WithoutGraphicsTheMessageShowsAndTheRunEnds) {
  ScriptRunOptions options;
  options.NoGraphics = true;
  const ScriptRun run = RunScript(PastTheTitle, options);
  EXPECT_EQ(run.Status, RunFailed) << run.Error;
  EXPECT_EQ(TextModeTextAt(1, 1, 70),
            "This program requires either EGA or VGA in order to operate correctly.");
  EXPECT_EQ(TextModeTextAt(2, 1, 71),
            "You appear to be attempting to run it on a computer that has some other");
  EXPECT_EQ(TextModeTextAt(3, 1, 16), "type of monitor.");
  EXPECT_FALSE(std::filesystem::exists(run.Dir / "KORVEL.SCO"));
}

// A digit drops the game for a new one at that difficulty: three layers at 7.
TEST(LoopHeadlessTest, ADigitStartsALayeredGame) {
  const ScriptRun run = RunScript(std::string(PastTheTitle) + "7");
  ASSERT_EQ(run.Status, RunScriptUsedUp) << run.Error;
  EXPECT_EQ(GameState.Difficulty, 7);
  EXPECT_EQ(GameState.DeepestLayer, 2);
  EXPECT_EQ(ScreenTextAt(9, 60, 16), "Difficulty now 7");
  EXPECT_EQ(ScreenTextAt(7, 60, 17), "F7 to go up (" + std::to_string(GameState.CurrentLayer + 1) + "/3)");
  EXPECT_EQ(ScreenTextAt(8, 60, 13), "F8 to go down");
  EXPECT_EQ(ScoreTable.EntryCount, 0);
}

// "y" at the prompt starts a fresh game at once: the prompt is gone and the first turn waits.
TEST(LoopHeadlessTest, PlayingAgainStartsAFreshGame) {
  const ScriptRun run = RunScript(std::string(PastTheTitle) + "F3 y shot:prompt.png y");
  ASSERT_EQ(run.Status, RunScriptUsedUp) << run.Error;
  EXPECT_EQ(ScreenTextAt(24, 60, 21), std::string(21, ' '));
  EXPECT_EQ(ScreenTextAt(13, 60, 21), "Arrows to move cursor");
  EXPECT_EQ(GameState.Lives, 1);
  EXPECT_EQ(GameState.ScoresShown, 0);
  EXPECT_TRUE(std::filesystem::exists(run.Dir / "prompt.png"));
}

// F3 and "y" end the game with nothing to record; "n" leaves through the farewell, the file saved
// with the difficulty last played.
TEST(LoopHeadlessTest, QuittingSavesAndSaysFarewell) {
  const ScriptRun run = RunScript(std::string(PastTheTitle) + "4 F3 y n");
  EXPECT_EQ(run.Status, RunEnded) << run.Error;
  EXPECT_EQ(Screen.Mode, TextMode);
  EXPECT_EQ(GameState.Quitting, 1);
  const std::string saved = ReadWholeFile(run.Dir / "KORVEL.SCO");
  EXPECT_EQ(saved.size(), 473u);
  EXPECT_EQ(saved.substr(0, 5), "0,4\r\n");
}

}  // namespace
