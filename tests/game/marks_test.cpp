// F5 and F6: marks put, cleared and switched on uncovered cells, refused elsewhere.
#include "game/marks.h"

#include "game/command_keys.h"
#include "loop_fixture.h"

namespace {

using MarkKeysTest = LoopTest;

// A cell that already carries a mark still counts as markable; otherwise a second press could
// neither clear a mark nor switch it.
TEST_F(MarkKeysTest, OnlyUncoveredUnvisitedCellsTakeMarks) {
  struct Case {
    std::int16_t state;
    std::int16_t markable;
  };
  for (const Case c :
       {Case{Hidden, 0}, Case{Open, 1}, Case{MarkedLife, 1}, Case{MarkedDeath, 1}, Case{Visited, 0}}) {
    SCOPED_TRACE(c.state);
    // Layer, row and column all differ, so a mix-up of the indexes would look at another cell than
    // the one placed.
    Place(2, 7, 8, 1, c.state);
    EXPECT_EQ(CanMark(2, 7, 8), c.markable);
  }
}

TEST_F(MarkKeysTest, MarksToggleAndSwitchAndShowTheirColour) {
  struct Press {
    ScanCode key;
    std::int16_t state;
  };
  // No state is placed here: the cell starts as the fixture leaves it, which must be a state that
  // takes marks.
  PutCursor(4, 9);
  DrawCell(0, 4, 9);
  // The presses act on one cell in turn, so each expected state depends on the one before. The key
  // of the present mark clears it to Open; the other key switches it directly, as when F5 turns
  // MarkedDeath into MarkedLife.
  const Press presses[] = {{ScanF5, MarkedLife}, {ScanF5, Open},        {ScanF6, MarkedDeath},
                           {ScanF5, MarkedLife}, {ScanF6, MarkedDeath}, {ScanF6, Open}};
  for (const Press press : presses) {
    SCOPED_TRACE(::testing::Message() << "key " << static_cast<int>(press.key) << " gives " << press.state);
    EXPECT_EQ(HandleKey(ExtendedKey(press.key)), NextTurn);
    EXPECT_EQ(Maze.CellState[0][4][9], press.state);
    // Nothing in the loop draws, so the new fill must come from handling the key.
    EXPECT_EQ(CellFill(4, 9), StateColors[press.state]);
  }
  EXPECT_EQ(Refusals(), 0);
  EXPECT_EQ(GameState.Score, 0);
}

// A cell state and a mark key.
struct RefusedMark {
  std::int16_t State;
  ScanCode Key;
};
// Each pair runs as its own test on a new fixture, so the one refusal counted belongs to its
// single key press.
class RefusedMarkTest : public LoopTest, public ::testing::WithParamInterface<RefusedMark> {};

TEST_P(RefusedMarkTest, HiddenAndVisitedCellsRefuseBothMarks) {
  const auto [state, key] = GetParam();
  Place(0, 2, 2, 3, state);
  PutCursor(2, 2);
  DrawCell(0, 2, 2);
  // Taken after the cell is drawn, so a difference can only come from the key.
  const auto before = Page0();
  HandleKey(ExtendedKey(key));
  EXPECT_EQ(Maze.CellState[0][2][2], state);
  EXPECT_EQ(Refusals(), 1);
  EXPECT_TRUE(Page0() == before);
}

INSTANTIATE_TEST_SUITE_P(MarkKeys, RefusedMarkTest,
                         ::testing::Values(RefusedMark{Hidden, ScanF5}, RefusedMark{Hidden, ScanF6},
                                           RefusedMark{Visited, ScanF5}, RefusedMark{Visited, ScanF6}),
                         [](const ::testing::TestParamInfo<RefusedMark>& info) {
                           // Every state but Hidden is named Visited here; another state added to
                           // the values would need its own name, since test names must be unique.
                           return std::string(info.param.State == Hidden ? "Hidden" : "Visited") +
                                  (info.param.Key == ScanF5 ? "F5" : "F6");
                         });

// In the reveal mode a mark is still drawn in the normal look: no unclaimed-life box shows.
TEST_F(MarkKeysTest, AMarkInTheRevealModeShowsTheNormalLook) {
  GameState.RevealMode = 1;
  Place(0, 6, 6, 2, Open, ExtraLife);
  DrawCellRevealed(0, 6, 6);
  // This is pixel (222, 164), 12 right and 8 down in the cell. Finding the box's colour 10 first
  // proves that the mark later replaces it.
  EXPECT_EQ(GetPixel(35 * 6 + 12, 26 * 6 + 8), 10);
  PutCursor(6, 6);
  HandleKey(ExtendedKey(ScanF5));
  EXPECT_EQ(GetPixel(35 * 6 + 12, 26 * 6 + 8), StateColors[MarkedLife]);
  EXPECT_EQ(CellFill(6, 6), StateColors[MarkedLife]);
}

}  // namespace
