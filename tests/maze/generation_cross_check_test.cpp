// GenerateMaze against a second, deliberately plain builder: every step done as the rules read, one
// draw after another, with a recursive region fill and a connectivity scan that starts again from
// layer 0 after every carved path. The faster forms in the game (work list, a scan that goes on where
// it stopped) must give the same maze from the same seed and use the same number of draws.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "game/program_reset.h"
#include "maze/draws.h"
#include "maze/generation.h"
#include "maze/maze_model.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "shared/game_state.h"

namespace {

// Code holds the death-neighbour count plus a link band: 0-8 no link, 9-17 up, 18-26 both ways,
// 27-35 down, and 36 for a death cell. Item serves twice: region numbers while regions are joined,
// then the items themselves.
struct PlainMaze {
  std::int16_t Code[8][13][13], State[8][13][13], Item[8][13][13], Census[8][37];
  int Deepest, Region, Difficulty;
  long Draws;
  bool Exhausted;  // a draw loop ran far longer than any sound maze needs
};
PlainMaze P;

// Ends the draw loops that might never find a cell. Exhausted stays set once raised, so later
// loops stop too, and the test rejects the unfinished maze.
bool Budget() {
  if (P.Draws > 5'000'000) P.Exhausted = true;
  return !P.Exhausted;
}

// Each call uses exactly one draw. For 2 to 10, a draw of 0.5 gives floor(4.5) + 2 = 6.
int Uniform(int low, int high) {
  ++P.Draws;
  return static_cast<int>(std::floor(Random() * (high - low + 1))) + low;
}

bool OnBoard(int r, int c) { return r >= 0 && r < 13 && c >= 0 && c < 13; }
int Sign(int v) { return (v > 0) - (v < 0); }
bool Death(int l, int r, int c) { return P.Code[l][r][c] == 36; }

// Death cells of the 3 x 3 block (off-board positions deadly when asked), minus one.
int Block(int l, int r, int c, bool offBoardDeadly) {
  int n = 0;
  for (int dr = -1; dr <= 1; ++dr) {
    for (int dc = -1; dc <= 1; ++dc) {
      if (OnBoard(r + dr, c + dc)) {
        n += Death(l, r + dr, c + dc) ? 1 : 0;
      } else {
        n += offBoardDeadly ? 1 : 0;
      }
    }
  }
  // The cell itself is in the sum, so 8 means a death cell with a deadly ring, while a safe cell
  // reaches 7 at most. An empty layer's corner gives 5 - 1 = 4 with off-board positions deadly,
  // and -1 without.
  return n - 1;
}

int Neighbours(int l, int r, int c) {
  int n = 0;
  for (int dr = -1; dr <= 1; ++dr) {
    for (int dc = -1; dc <= 1; ++dc) {
      if ((dr != 0 || dc != 0) && OnBoard(r + dr, c + dc) && Death(l, r + dr, c + dc)) ++n;
    }
  }
  return n;
}

int OnBoardNeighbourCount(int r, int c) {
  int n = 0;
  for (int dr = -1; dr <= 1; ++dr) {
    for (int dc = -1; dc <= 1; ++dc) n += (dr != 0 || dc != 0) && OnBoard(r + dr, c + dc) ? 1 : 0;
  }
  return n;
}

// Adds one direction to a cell and keeps its count: 3 linked down becomes 30, and linked up as
// well becomes 21. Codes 18-26 already have both directions and stay as they are. A death cell
// becomes safe with count 0.
void Link(int l, int r, int c, bool down) {
  std::int16_t& k = P.Code[l][r][c];
  if (k >= 0 && k <= 8) {
    k = static_cast<std::int16_t>(k + (down ? 27 : 9));
  } else if (k >= 9 && k <= 17) {
    if (down) k = static_cast<std::int16_t>(k + 9);
  } else if (k >= 27 && k <= 35) {
    if (!down) k = static_cast<std::int16_t>(k - 9);
  } else if (k == 36) {
    k = down ? 27 : 9;
  }
  P.Item[l][r][c] = static_cast<std::int16_t>(P.Region);
}

void Mark(int l, int r, int c) {
  if (P.Item[l][r][c] != 0) return;
  // Set before the recursion, because a nonzero Item is what stops it from coming back here. Death
  // cells get the number too but are not expanded, so they bound the region.
  P.Item[l][r][c] = static_cast<std::int16_t>(P.Region);
  if (Death(l, r, c)) return;
  const int code = P.Code[l][r][c];
  const int up = code >= 9 && code <= 26, down = code >= 18 && code <= 35;
  // A link reaches the whole 3 x 3 block on the next layer, not just the cell straight across.
  // Code 20 has both links and covers l - 1 to l + 1.
  for (int b = l - up; b <= l + down; ++b) {
    if (b < 0 || b > P.Deepest) continue;
    for (int rr = r - 1; rr <= r + 1; ++rr) {
      for (int cc = c - 1; cc <= c + 1; ++cc) {
        if (OnBoard(rr, cc)) Mark(b, rr, cc);
      }
    }
  }
}

void Carve(int l1, int r1, int c1, int l2, int r2, int c2) {
  const int sl = Sign(l2 - l1);
  int l = l1, r = r1, c = c1;
  for (;;) {
    // At most one layer is changed per step, and only where both ends are already safe. Layers
    // still left at the target's row and column are handled by the loop at the end.
    if (l != l2 && !Death(l, r, c) && !Death(l + sl, r, c)) {
      Link(l, r, c, sl > 0);
      l += sl;
      Link(l, r, c, sl < 0);
    }
    const int dr = std::abs(r2 - r), dc = std::abs(c2 - c);
    // The longer distance is shortened first, then the path runs diagonally: from (0, 0) to (3, 8)
    // it takes five steps along the row and three diagonal ones.
    if (dr > dc) {
      r += Sign(r2 - r);
    } else if (dr < dc) {
      c += Sign(c2 - c);
    } else {
      r += Sign(r2 - r);
      c += Sign(c2 - c);
    }
    if (Death(l, r, c)) P.Code[l][r][c] = 0;
    P.Item[l][r][c] = static_cast<std::int16_t>(P.Region);
    if (r == r2 && c == c2) break;
  }
  while (l != l2) {
    if (Death(l, r, c)) P.Code[l][r][c] = 0;
    P.Item[l][r][c] = static_cast<std::int16_t>(P.Region);
    Link(l, r, c, sl > 0);
    l += sl;
    Link(l, r, c, sl < 0);
  }
}

void LinkScan(int l, bool down) {
  const int other = down ? l + 1 : l - 1;
  // The row is drawn before the column; swapping them would give another maze from the same seed.
  const int r0 = Uniform(0, 12), c0 = Uniform(0, 12);
  int r = r0, c = c0;
  for (;;) {
    r = (r + 1) % 13;
    if (r == r0) return;
    for (;;) {
      // The column is not reset between rows. After a link the next row goes on one column
      // further, and has no columns to try if that is c0. Row r0 and column c0 never get a link,
      // and a row gets one at most.
      c = (c + 1) % 13;
      if (c == c0) break;
      if (c == r || Death(other, r, c) || Death(l, r, c)) continue;
      Link(l, r, c, down);
      Link(other, r, c, !down);
      break;
    }
  }
}

void LinkEnclosed(bool down) {
  const int first = down ? 0 : P.Deepest, last = down ? P.Deepest - 1 : 1, step = down ? 1 : -1;
  for (int l = first; down ? l <= last : l >= last; l += step) {
    const int other = l + step;
    for (int r = 0; r < 13; ++r) {
      for (int c = 0; c < 13; ++c) {
        const int a = Block(l, r, c, true), b = Block(other, r, c, true);
        // The far cell must be safe and have a safe neighbour: a value of 7 there would mean that
        // its whole ring is deadly.
        if (a == 8 && Death(l, r, c) && b < 7 && !Death(other, r, c)) {
          // Counts are final by now, so the count is written directly. All on-board neighbours are
          // deadly, which gives 27 + 3 = 30 in a corner and 35 inside the board. For the same
          // reason no safe neighbour's count goes out of date.
          P.Code[l][r][c] = static_cast<std::int16_t>((down ? 27 : 9) + OnBoardNeighbourCount(r, c));
          Link(other, r, c, !down);
        }
      }
    }
  }
}

void PlaceItem(int l, int low, int high, bool offDiagonal, std::int16_t item) {
  int row = 0, column = 0;
  // A diagonal hit redraws only the column, but a death cell or a taken cell redraws both. The
  // number of draws depends on this.
  do {
    row = Uniform(low, high);
    column = Uniform(low, high);
    while (offDiagonal && column == row && Budget()) column = Uniform(low, high);
  } while ((Death(l, row, column) || P.Item[l][row][column] != 0) && Budget());
  P.Item[l][row][column] = item;
}

int BuildPlain(int d) {
  std::memset(&P, 0, sizeof P);
  P.Difficulty = d;
  P.Deepest = d >= 7 ? 2 * (d - 6) : 0;
  // Drawn even for a one-layer maze, where it gives 0. With Deepest 6 the result is 0 to 5, so a
  // layered game never starts on the deepest layer.
  const int start = static_cast<int>(std::floor(P.Deepest * Random()));
  ++P.Draws;
  const int bound = d <= 1 ? 1 : (d <= 6 ? d : d + 1);

  for (int l = 0; l <= P.Deepest; ++l) {
    for (int r = 0; r < 13; ++r) {
      for (int accepted = 0; accepted < bound + 1 && Budget();) {
        const int c = Uniform(0, 12);
        const int deaths = Block(l, r, c, false);
        // A cell passes with up to bound death cells around it. From difficulty 7 on bound is at
        // least 8, which an empty cell's value never reaches, so only occupied cells are refused.
        if (deaths >= bound || P.Code[l][r][c] != 0) continue;
        // Counted before the exceptions below, so a draw that sets nothing still uses up part of
        // the row's quota.
        ++accepted;
        if (l == start && r <= 1 && c <= 2) continue;
        if (l == P.Deepest && r == 11 && deaths >= 3) continue;
        if (l == P.Deepest && r == 12) {
          // The checks above looked at layer l, but the death cell goes to the start layer. In a
          // layered maze the drawn cell stays empty, so the same column can be accepted again.
          if (c < 12 || deaths < 3) P.Code[start][12][c] = 36;
          continue;
        }
        P.Code[l][r][c] = 36;
      }
    }
  }

  for (int l = 0; l <= P.Deepest; ++l) {
    int onDiagonal = 0;
    for (int k = 0; k < 13; ++k) onDiagonal += Death(l, k, k) ? 1 : 0;
    while (onDiagonal < 2 && Budget()) {
      int k = 0;
      // From 2 to 10 the block never leaves the board. A value of 4 still passes, which means five
      // death neighbours.
      do k = Uniform(2, 10);
      while ((Death(l, k, k) || Block(l, k, k, true) > 4) && Budget());
      P.Code[l][k][k] = 36;
      ++onDiagonal;
    }
  }

  if (P.Deepest > 0) {
    for (int l = 0; l < P.Deepest; ++l) {
      for (int n = 0; n < P.Deepest; ++n) LinkScan(l, true);
    }
    for (int l = P.Deepest; l >= 1; --l) {
      for (int n = 0; n < P.Deepest; ++n) LinkScan(l, false);
    }
  }

  // Still 0 during the link scans, so the Item values written by Link left every cell unmarked.
  P.Region = 0;
  int seeds[3][3] = {};
  bool restart = true;
  while (restart) {
    restart = false;
    for (int l = 0; l <= P.Deepest && !restart; ++l) {
      for (int i = 0; i < 13 && !restart; ++i) {
        for (int j = 0; j < 13 && !restart; ++j) {
          const int r = l % 2 == 0 ? i : 12 - i, c = l % 2 == 0 ? j : 12 - j;
          if (Death(l, r, c) || P.Item[l][r][c] != 0) continue;
          ++P.Region;
          seeds[P.Region][0] = l, seeds[P.Region][1] = r, seeds[P.Region][2] = c;
          Mark(l, r, c);
          if (P.Region == 2) {
            Carve(seeds[1][0], seeds[1][1], seeds[1][2], seeds[2][0], seeds[2][1], seeds[2][2]);
            P.Region = 1;
            // The newest region becomes the start of the next path, so regions are joined in a
            // chain. Older marks stay, and any nonzero Item counts as joined.
            std::memcpy(seeds[1], seeds[2], sizeof seeds[1]);
            restart = true;
          }
        }
      }
    }
  }

  // Must come before the counting, or the neighbours would count this cell as deadly.
  P.Code[P.Deepest][12][12] = 0;
  bool thinned = true;
  while (thinned) {
    thinned = false;
    for (int l = 0; l <= P.Deepest && !thinned; ++l) {
      for (int r = 0; r < 13 && !thinned; ++r) {
        for (int c = 0; c < 13 && !thinned; ++c) {
          P.Item[l][r][c] = 0;
          if (Death(l, r, c)) continue;
          P.Code[l][r][c] = static_cast<std::int16_t>(P.Code[l][r][c] + Neighbours(l, r, c));
          if (d > 3 || P.Code[l][r][c] <= d + 4) continue;
          for (int rr = r - 1; rr <= r + 1 && !thinned; ++rr) {
            for (int cc = c - 1; cc <= c + 1 && !thinned; ++cc) {
              if (OnBoard(rr, cc) && Death(l, rr, cc)) {
                P.Code[l][rr][cc] = 0;
                thinned = true;
              }
            }
          }
          // Counts are added to Code, so a recount without this would double them. No link is
          // lost, since thinning happens only up to difficulty 3, where there is one layer.
          for (auto& line : P.Code[l]) {
            for (auto& code : line) code = code == 36 ? code : 0;
          }
        }
      }
    }
  }

  if (P.Deepest > 0) {
    LinkEnclosed(true);
    LinkEnclosed(false);
    LinkEnclosed(true);
  }

  P.State[start][0][0] = Visited;
  P.State[start][0][1] = P.State[start][1][0] = P.State[start][1][1] = Open;
  // LinkEnclosed has written region numbers into Item again, and PlaceItem would take those cells
  // as occupied.
  std::memset(P.Item, 0, sizeof P.Item);
  const int k = Uniform(0, 2);
  const int lifeRow[3] = {0, 1, 1}, lifeColumn[3] = {1, 1, 0};
  P.Item[start][lifeRow[k]][lifeColumn[k]] = ExtraLife;
  // Halves round to the even number: difficulty 1 gives 1 + 0, 2 gives 1 + 1, and 3 and above give
  // 1 + 2.
  const int farLives = d == 0 ? 0 : 1 + static_cast<int>(std::nearbyint((d < 4 ? d : 4) / 2.0));
  for (int l = 0; l <= P.Deepest; ++l) {
    for (int n = 0; n < 2; ++n) PlaceItem(l, 0, 6, true, ExtraLife);
    for (int n = 0; n < farLives; ++n) PlaceItem(l, 0, 12, true, ExtraLife);
  }
  for (int l = 0; l <= P.Deepest; ++l) {
    for (int n = 0; n < d; ++n) PlaceItem(l, 2, 10, false, ShiftCell);
  }

  for (int l = 0; l <= P.Deepest; ++l) {
    for (int r = 0; r < 13; ++r) {
      for (int c = 0; c < 13; ++c) {
        if (Death(l, r, c) && Block(l, r, c, true) == 8) P.Item[l][r][c] = EnclosedDeath;
        // The remainder drops the link band, so 30 counts as 3. Death cells need their own index
        // because 36 % 9 is 0.
        ++P.Census[l][Death(l, r, c) ? 36 : P.Code[l][r][c] % 9];
      }
    }
    // Turns the counts into running totals. Index 36 is left out and keeps the plain number of
    // death cells.
    for (int i = 1; i <= 35; ++i)
      P.Census[l][i] = static_cast<std::int16_t>(P.Census[l][i] + P.Census[l][i - 1]);
  }
  return start;
}

TEST(LiteralGeneration, GameMazeEqualsTheStepByStepMaze) {
  int compared = 0;
  for (std::int16_t d = 0; d <= 9; ++d) {
    for (int seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(testing::Message() << "difficulty " << d << ", seed " << seed * 3.5);
      ResetProgramState();
      ResetDrawTally();
      GameState.Difficulty = d;
      SeedRandom(seed * 3.5);
      const std::int16_t start = GenerateMaze();
      // The draw after the maze shows where the sequence stands; the plain builder must leave it
      // at the same place.
      const double nextGame = Random();
      bool skipped = false;
      for (const std::int64_t count : DrawTally.Skipped) skipped = skipped || count != 0;
      if (skipped) continue;  // the game leaves out an item that has no cell; the plain builder would not end

      SeedRandom(seed * 3.5);
      const int plainStart = BuildPlain(d);
      ASSERT_FALSE(P.Exhausted);
      EXPECT_EQ(Random(), nextGame) << "a different number of draws";
      ASSERT_EQ(start, plainStart);
      ASSERT_EQ(GameState.DeepestLayer, P.Deepest);
      for (int l = 0; l <= P.Deepest; ++l) {
        for (int r = 0; r < 13; ++r) {
          for (int c = 0; c < 13; ++c) {
            ASSERT_EQ(Maze.CellCode[l][r][c], P.Code[l][r][c]) << "code at " << l << "," << r << "," << c;
            ASSERT_EQ(Maze.CellState[l][r][c], P.State[l][r][c]) << "state at " << l << "," << r << "," << c;
            ASSERT_EQ(Maze.CellItem[l][r][c], P.Item[l][r][c]) << "item at " << l << "," << r << "," << c;
          }
        }
        for (int v = 0; v < 37; ++v)
          ASSERT_EQ(Maze.LayerCensus[l][v], P.Census[l][v]) << "census " << l << "," << v;
      }
      ++compared;
    }
  }
  // Of 400 mazes more than 350 must really be compared, so that skipped seeds cannot empty the
  // test.
  EXPECT_GT(compared, 350);
}

}  // namespace
