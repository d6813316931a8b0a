// Enter on a cell: uncovering, death steps, extra lives, and the end test.
#include <array>
#include <cstdlib>
#include <cstring>

#include "game/end_game.h"
#include "game/events.h"
#include "game/moves.h"
#include "game/tunes.h"
#include "moves_fixture.h"
#include "support/screen_text.h"

namespace {

using SelectCellTest = MovesTest;

TEST_F(SelectCellTest, EnterOnTheVisitedStartCellChangesNothing) {
  GameState.Score = 5;
  DrawBoard();
  std::vector<std::uint8_t> before(&Screen.Pages[0][0][0], &Screen.Pages[0][0][0] + sizeof Screen.Pages[0]);
  std::int16_t states[BoardSize][BoardSize];
  std::memcpy(states, Maze.CellState[0], sizeof states);

  EXPECT_FALSE(SelectCell());

  EXPECT_EQ(GameState.Score, 5);
  EXPECT_EQ(std::memcmp(states, Maze.CellState[0], sizeof states), 0);
  EXPECT_EQ(std::memcmp(before.data(), Screen.Pages[0], before.size()), 0);
  EXPECT_TRUE(Tunes().empty());
}

// A count-0 cell opens its hidden neighbours and nothing else, wherever it sits on the board.
TEST_F(SelectCellTest, CountZeroCellOpensExactlyItsHiddenNeighbours) {
  struct Case {
    int row, column;
  };
  for (const Case where : {Case{6, 6}, Case{0, 12}, Case{12, 0}, Case{12, 7}}) {
    SCOPED_TRACE(::testing::Message() << "cell " << where.row << "," << where.column);
    SetUp();
    const int r = where.row, c = where.column;
    Place(0, r, c, 0, Open);
    // Two neighbours carry the player's marks, which an uncovering must not wipe.
    const int markRow = r == 0 ? 1 : r - 1;
    Place(0, markRow, c, 1, MarkedLife);
    Place(0, r, c == 0 ? 1 : c - 1, 1, MarkedDeath);
    PutCursor(r, c);
    DrawBoard();

    EXPECT_FALSE(SelectCell());

    for (int row = 0; row < BoardSize; ++row) {
      for (int column = 0; column < BoardSize; ++column) {
        const bool neighbour =
            std::abs(row - r) <= 1 && std::abs(column - c) <= 1 && !(row == r && column == c);
        std::int16_t expected = Hidden;
        if (row == 0 && column == 0) expected = Visited;
        if (neighbour) expected = Open;
        if (row == markRow && column == c) expected = MarkedLife;
        if (row == r && column == (c == 0 ? 1 : c - 1)) expected = MarkedDeath;
        if (row == r && column == c) expected = Visited;
        ASSERT_EQ(Maze.CellState[0][row][column], expected) << row << "," << column;
        if (neighbour || (row == r && column == c)) {
          EXPECT_EQ(CellFill(row, column), StateColors[expected]) << row << "," << column;
        }
      }
    }
    // A count-0 cell is worth one point; the opened neighbours are worth nothing yet.
    EXPECT_EQ(GameState.Score, 1);
    EXPECT_TRUE(Tunes().empty());
  }
}

// Uncovered neighbours show what they hold while the reveal mode is on, and only then.
TEST_F(SelectCellTest, RevealModeShowsUncoveredNeighboursRevealed) {
  for (const std::int16_t reveal : {0, 1}) {
    SCOPED_TRACE(reveal);
    SetUp();
    GameState.RevealMode = reveal;
    Place(0, 4, 4, 1, Open);
    Place(0, 5, 5, DeathCode, Hidden);
    PutCursor(4, 4);

    SelectCell();

    EXPECT_EQ(Maze.CellState[0][5][5], Open);
    // The revealed look paints a death cell dark grey with a skull; the normal look light blue.
    EXPECT_EQ(CellFill(5, 5), reveal == 1 ? 8 : 9);
    EXPECT_EQ(CellFill(3, 3), 9);
  }
}

TEST_F(SelectCellTest, DeathStepWithTwoLivesCostsTenPointsAndStepsBack) {
  GameState.Lives = 2;
  GameState.Score = 30;
  GameState.PrevCursorRow = 4;
  GameState.PrevCursorColumn = 4;
  // An untaken extra life on the cell the player is put back on must wait for a real step.
  Place(0, 4, 4, 2, Open, ExtraLife);
  Place(0, 5, 5, DeathCode, Open);
  PutCursor(5, 5);

  EXPECT_FALSE(SelectCell());

  EXPECT_EQ(GameState.Lives, 1);
  EXPECT_EQ(GameState.Score, 20);
  EXPECT_EQ(GameState.CursorRow, 4);
  EXPECT_EQ(GameState.CursorColumn, 4);
  EXPECT_EQ(GameState.DeathRow, 5);
  EXPECT_EQ(GameState.DeathColumn, 5);
  EXPECT_EQ(GameState.DiedThisMove, 1);
  EXPECT_FALSE(GameState.GameEnded);
  EXPECT_EQ(Maze.CellState[0][5][5], Visited);
  EXPECT_EQ(Maze.CellCode[0][5][5], DeathCode);
  EXPECT_EQ(Maze.CellItem[0][4][4], ExtraLife);
  // A death cell opens nothing around it.
  EXPECT_EQ(Maze.CellState[0][6][6], Hidden);
  EXPECT_EQ(Maze.CellState[0][4][5], Hidden);
  // A visited death cell shows red with its skull.
  EXPECT_EQ(CellFill(5, 5), 4);
  EXPECT_EQ(Tunes(), (std::vector<std::string>{std::string(DeathStepTune)}));
}

TEST_F(SelectCellTest, DeathStepWithTheLastLifeLosesTheGame) {
  GameState.Lives = 1;
  GameState.Score = 30;
  GameState.PrevCursorRow = 0;
  GameState.PrevCursorColumn = 0;
  ScoreTable.Losses[3] = 4;
  Place(0, 0, 1, DeathCode, Open);
  PutCursor(0, 1);
  LocateCursor(17, 60);
  PrintText("1 life left", true);

  EXPECT_TRUE(SelectCell());

  EXPECT_TRUE(GameState.GameEnded);
  EXPECT_EQ(GameState.Lives, 0);
  EXPECT_EQ(GameState.LastGameWon, 0);
  EXPECT_EQ(ScoreTable.Losses[3], 5);
  EXPECT_EQ(ScoreTable.Wins[3], 0);
  EXPECT_EQ(Maze.CellCode[0][0][1], FatalCode);
  // The fatal figure: a light-red skull on black.
  EXPECT_EQ(CellFill(0, 1), 0);
  int skullPixels = 0;
  for (int y = 0; y < 26; ++y)
    for (int x = 35; x < 70; ++x) skullPixels += GetPixel(x, y) == 12;
  EXPECT_GT(skullPixels, 20);
  // 30 - 10 for the step - 8 for the lost game + 2 for the start cell drawn again at the end.
  EXPECT_EQ(GameState.Score, 14);
  EXPECT_EQ(ScoreTable.High[3], 14);
  EXPECT_EQ(ScreenTextAt(14, 64, 13), "You have died");
  EXPECT_EQ(TextColorAt(14, 64), 12);
  EXPECT_EQ(ScreenTextAt(17, 60, 21), std::string(21, ' '));
  // The four nested frames of the message area, outermost first.
  EXPECT_EQ(GetPixel(472, 167), 15);
  EXPECT_EQ(GetPixel(478, 170), 7);
  EXPECT_EQ(GetPixel(484, 173), 8);
  EXPECT_EQ(GetPixel(490, 176), 0);
  EXPECT_EQ(Tunes(), (std::vector<std::string>{std::string(DeathStepTune), std::string(GameLostTune)}));
}

TEST_F(SelectCellTest, ExtraLifeIsTakenOnce) {
  GameState.Lives = 2;
  GameState.Score = 7;
  Place(0, 1, 1, 2, Open, ExtraLife);
  PutCursor(1, 1);

  EXPECT_FALSE(SelectCell());

  EXPECT_EQ(GameState.Lives, 3);
  EXPECT_EQ(GameState.Score, 7 + 3 + 10);
  EXPECT_EQ(Maze.CellItem[0][1][1], NoItem);
  EXPECT_EQ(ScreenTextAt(17, 60, 21), "3 lives left         ");
  EXPECT_EQ(Tunes(),
            (std::vector<std::string>{std::string(ExtraLifeTuneFirst), std::string(ExtraLifeTuneSecond)}));

  EXPECT_FALSE(SelectCell());
  EXPECT_EQ(GameState.Lives, 3);
  EXPECT_EQ(GameState.Score, 20);
  EXPECT_EQ(Tunes().size(), 2u);
}

// Only row 12, column 12 of the deepest layer ends the game.
TEST_F(SelectCellTest, TheGoalIsOnTheDeepestLayerOnly) {
  struct Case {
    std::int16_t deepest, layer;
    int row, column;
    bool over;
  };
  const Case cases[] = {
      {0, 0, 12, 12, true},  {2, 2, 12, 12, true},  {2, 1, 12, 12, false},
      {2, 0, 12, 12, false}, {0, 0, 12, 11, false}, {0, 0, 11, 12, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(::testing::Message() << "layer " << test.layer << " of " << test.deepest << " at "
                                      << test.row << "," << test.column);
    SetUp();
    GameState.DeepestLayer = test.deepest;
    GameState.CurrentLayer = test.layer;
    Place(test.layer, test.row, test.column, 1, Open);
    PutCursor(test.row, test.column);
    EXPECT_EQ(SelectCell(), test.over);
    EXPECT_EQ(GameState.GameEnded, test.over);
    EXPECT_EQ(ScoreTable.Wins[3], test.over ? 1 : 0);
  }
}

TEST_F(SelectCellTest, ReachingTheGoalWinsTheGame) {
  GameState.Lives = 2;
  GameState.Score = 40;
  ScoreTable.High[3] = 12;
  Place(0, 12, 12, 4, Open);
  PutCursor(12, 12);

  EXPECT_TRUE(SelectCell());

  EXPECT_TRUE(GameState.GameEnded);
  EXPECT_EQ(GameState.LastGameWon, 1);
  EXPECT_EQ(ScoreTable.Wins[3], 1);
  EXPECT_EQ(ScoreTable.Losses[3], 0);
  // 40 + 5 for the goal cell + 8 for the win, then the start and goal cells pay again (2 + 5).
  EXPECT_EQ(GameState.Score, 60);
  EXPECT_EQ(ScoreTable.High[3], 60);
  EXPECT_EQ(ScreenTextAt(14, 66, 9), " You win ");
  EXPECT_EQ(TextColorAt(14, 67), 10);
  EXPECT_EQ(GetPixel(472, 167), 12);
  EXPECT_EQ(GetPixel(478, 170), 14);
  EXPECT_EQ(GetPixel(484, 173), 10);
  EXPECT_EQ(GetPixel(490, 176), 9);
  EXPECT_EQ(Tunes(), (std::vector<std::string>{std::string(GameWonTune)}));
}

// The goal test looks at where the cursor ends up, so being put back on the goal wins.
TEST_F(SelectCellTest, DeathStepBackOntoTheGoalWinsTheGame) {
  GameState.Lives = 2;
  GameState.PrevCursorRow = 12;
  GameState.PrevCursorColumn = 12;
  Place(0, 12, 12, 1, Open);
  Place(0, 11, 11, DeathCode, Open);
  PutCursor(11, 11);

  EXPECT_TRUE(SelectCell());

  EXPECT_TRUE(GameState.GameEnded);
  EXPECT_EQ(GameState.Lives, 1);
  EXPECT_EQ(GameState.LastGameWon, 1);
  EXPECT_EQ(ScoreTable.Wins[3], 1);
  EXPECT_EQ(Maze.CellState[0][12][12], Open);
  EXPECT_EQ(Tunes(), (std::vector<std::string>{std::string(DeathStepTune), std::string(GameWonTune)}));
}

// A mark key saves the cursor cell too, so a death step after it leaves the cursor on the death cell.
TEST_F(SelectCellTest, DeathStepRightAfterAMarkKeyStaysOnTheDeathCell) {
  GameState.Lives = 3;
  GameState.PrevCursorRow = 2;
  GameState.PrevCursorColumn = 3;
  Place(0, 2, 3, DeathCode, Open);
  PutCursor(2, 3);

  EXPECT_FALSE(SelectCell());

  EXPECT_EQ(GameState.Lives, 2);
  EXPECT_EQ(GameState.CursorRow, 2);
  EXPECT_EQ(GameState.CursorColumn, 3);
  EXPECT_EQ(Maze.CellState[0][2][3], Visited);
}

// The end-of-game drawing settles the marks on death cells of the shown layer only.
TEST_F(SelectCellTest, TheEndOfTheGameSettlesDeathMarks) {
  GameState.DeepestLayer = 2;
  GameState.CurrentLayer = 2;
  GameState.Lives = 1;
  for (int layer = 0; layer <= 2; ++layer) Maze.CellState[layer][0][0] = Hidden;
  // An edge cell whose five board neighbours are death cells: with three off-board positions it is
  // enclosed on all eight sides, so a correct mark at difficulty 3 pays (3 + 1) * 8 / 2 = 16.
  Place(2, 0, 5, DeathCode, MarkedDeath);
  for (const auto [row, column] : {std::array{0, 4}, {0, 6}, {1, 4}, {1, 5}, {1, 6}}) {
    Place(2, row, column, DeathCode, Hidden);
  }
  // A death cell taken for safe costs 3 - 7 = 4 points.
  Place(2, 8, 8, DeathCode, MarkedLife);
  // Marks on another layer and on safe cells pay nothing.
  Place(1, 5, 5, DeathCode, MarkedDeath);
  Place(2, 9, 9, 3, MarkedDeath);
  Place(2, 9, 8, DeathCode, Open);
  PutCursor(9, 8);
  GameState.Score = 100;

  EXPECT_TRUE(SelectCell());

  EXPECT_EQ(GameState.Lives, 0);
  EXPECT_EQ(GameState.Score, 100 - 10 - 8 + 16 - 4);
}

TEST_F(SelectCellTest, TheBestScoreOnlyRises) {
  struct Case {
    std::int16_t score, high, expectedHigh;
  };
  // The won game adds 8, the start and goal cells 2 and 1 more; a negative end score shows and counts as 0.
  for (const Case test : {Case{50, 12, 61}, Case{50, 100, 100}, Case{-40, 0, 0}, Case{-40, 5, 5}}) {
    SCOPED_TRACE(test.score);
    SetUp();
    GameState.Score = test.score;
    ScoreTable.High[3] = test.high;
    Place(0, 12, 12, 8, Visited);
    PutCursor(12, 12);
    EndGame();
    EXPECT_EQ(ScoreTable.High[3], test.expectedHigh);
    EXPECT_GE(GameState.Score, 0);
  }
}

// Score, lives and the cursor move the same with the sound off; only the tunes go.
TEST_F(SelectCellTest, SoundOffChangesNothingButTheTunes) {
  for (const std::int16_t sound : {1, 0}) {
    SCOPED_TRACE(sound);
    SetUp();
    GameState.SoundOn = sound;
    GameState.Lives = 2;
    GameState.Score = 30;
    GameState.PrevCursorRow = 0;
    GameState.PrevCursorColumn = 0;
    Place(0, 1, 1, DeathCode, Open);
    PutCursor(1, 1);
    SelectCell();
    EXPECT_EQ(GameState.Lives, 1);
    EXPECT_EQ(GameState.Score, 20);
    EXPECT_EQ(GameState.CursorRow, 0);
    EXPECT_EQ(Tunes().size(), sound == 1 ? 1u : 0u);
  }
}

}  // namespace
