// Maze codes: every position of every difficulty comes back from its code, and a code with one
// letter changed or two neighbours swapped is refused.
#include "maze/maze_code.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t Largest = std::numeric_limits<std::uint64_t>::max();
constexpr std::string_view Alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// Positions at the edges of each field's size, the game's own seeds among them.
std::vector<RandomPosition> EdgePositions() {
  const std::uint64_t seeds[] = {0,
                                 1,
                                 86'399'999,  // the latest the game seeds with: 23:59:59.999
                                 (1u << 30) - 1,
                                 1u << 30,
                                 static_cast<std::uint64_t>(-1000),  // SeedRandom(-1)
                                 std::uint64_t{1} << 63,
                                 Largest};
  const std::uint64_t draws[] = {
      0, 1, 31, 32, 1'000'000, (std::uint64_t{1} << 60) - 1, std::uint64_t{1} << 60, Largest};
  std::vector<RandomPosition> positions;
  for (std::uint64_t seed : seeds)
    for (std::uint64_t drawn : draws) positions.push_back({seed, drawn});
  return positions;
}

std::vector<RandomPosition> RandomPositions(int count) {
  std::mt19937_64 pick(21);
  std::vector<RandomPosition> positions;
  for (int i = 0; i < count; ++i) {
    // Mostly the game's own seeds and modest draw counts; now and then any 64-bit value.
    const std::uint64_t seed = i % 4 == 0 ? pick() : pick() % 86'400'000;
    const std::uint64_t drawn = i % 5 == 0 ? pick() >> (pick() % 64) : pick() % 200'000;
    positions.push_back({seed, drawn});
  }
  return positions;
}

CodedMaze Read(const std::string& code) {
  CodedMaze maze;
  std::string why;
  EXPECT_TRUE(ReadMazeCode(code, maze, why)) << code << ": " << why;
  return maze;
}

bool Refused(const std::string& code) {
  CodedMaze maze;
  std::string why;
  const bool read = ReadMazeCode(code, maze, why);
  if (!read) {
    EXPECT_FALSE(why.empty()) << code;
  }
  return !read;
}

TEST(MazeCode, EveryPositionAndDifficultyComesBack) {
  std::vector<RandomPosition> positions = EdgePositions();
  for (const RandomPosition& position : RandomPositions(2000)) positions.push_back(position);
  for (std::int16_t difficulty = 0; difficulty <= 9; ++difficulty) {
    for (const RandomPosition& position : positions) {
      const std::string code = MazeCodeOf(difficulty, position);
      ASSERT_EQ(code[0], '0' + difficulty);
      const CodedMaze maze = Read(code);
      ASSERT_EQ(maze.Difficulty, difficulty) << code;
      ASSERT_EQ(maze.Position.Seed, position.Seed) << code;
      ASSERT_EQ(maze.Position.Draws, position.Draws) << code;
    }
  }
}

TEST(MazeCode, LooksAsThePlayerReadsIt) {
  struct Case {
    std::int16_t Difficulty;
    RandomPosition Position;
    std::size_t Length;  // with its dashes
  };
  // A run's first maze takes eight letters after the difficulty; a later one a few more.
  const Case cases[] = {
      {8, {43'200'000, 0}, 11},    {0, {0, 0}, 11}, {9, {86'399'999, 0}, 11}, {7, {43'200'000, 5000}, 15},
      {3, {Largest, Largest}, 36},
  };
  for (const Case& c : cases) {
    const std::string code = MazeCodeOf(c.Difficulty, c.Position);
    EXPECT_EQ(code.size(), c.Length) << code;
    EXPECT_EQ(code[1], '-') << code;
    for (std::size_t at = 2; at < code.size(); ++at) {
      if ((at - 1) % 5 == 0) {
        EXPECT_EQ(code[at], '-') << code;
      } else {
        EXPECT_NE(Alphabet.find(code[at]), std::string_view::npos) << code;
      }
    }
  }
  EXPECT_EQ(MazeCodeOf(10, {}), "");
  EXPECT_EQ(MazeCodeOf(-1, {}), "");
}

TEST(MazeCode, EveryChangedLetterAndEverySwapIsRefused) {
  std::vector<RandomPosition> positions = EdgePositions();
  for (const RandomPosition& position : RandomPositions(200)) positions.push_back(position);
  int tried = 0;
  for (std::int16_t difficulty = 0; difficulty <= 9; ++difficulty) {
    for (const RandomPosition& position : positions) {
      std::string code = MazeCodeOf(difficulty, position);
      std::erase(code, '-');
      for (std::size_t at = 0; at < code.size(); ++at) {
        for (char other : Alphabet) {
          if (other == code[at]) continue;
          std::string changed = code;
          changed[at] = other;
          ASSERT_TRUE(Refused(changed)) << code << " read as " << changed;
          ++tried;
        }
        if (at + 1 < code.size() && code[at] != code[at + 1]) {
          std::string swapped = code;
          std::swap(swapped[at], swapped[at + 1]);
          ASSERT_TRUE(Refused(swapped)) << code << " read as " << swapped;
        }
      }
    }
  }
  EXPECT_GT(tried, 100'000);
}

TEST(MazeCode, ReadsAsItIsTyped) {
  const std::string code = MazeCodeOf(8, {43'210'987, 12'345});
  std::string bare = code;
  std::erase(bare, '-');
  std::string lower = code;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string spaced;
  for (char c : bare) (spaced += c) += ' ';
  const std::string typed[] = {code,       bare, lower, spaced, " " + code + " ", "8 - " + code.substr(2),
                               "\t" + bare};
  for (const std::string& text : typed) {
    const CodedMaze maze = Read(text);
    EXPECT_EQ(maze.Difficulty, 8) << text;
    EXPECT_EQ(maze.Position.Seed, 43'210'987u) << text;
    EXPECT_EQ(maze.Position.Draws, 12'345u) << text;
  }
  // The letters the alphabet leaves out read as the digits they look like.
  std::string look = MazeCodeOf(1, {0x2100000, 1});
  std::string alike = look;
  for (char& c : alike) c = c == '0' ? 'o' : c == '1' ? 'L' : c;
  ASSERT_NE(alike, look);
  EXPECT_EQ(Read(alike).Position.Seed, 0x2100000u);
}

TEST(MazeCode, WhatIsNoCodeIsRefused) {
  const std::string good = MazeCodeOf(8, {43'200'000, 0});
  const std::string refused[] = {
      "",
      "   ",
      "--",
      good.substr(0, good.size() - 1),  // its check letter left out
      good + "0",
      good + "-" + good,
      good.substr(0, 4) + "U" + good.substr(5),  // U is no letter of the code
      good.substr(0, 4) + "*" + good.substr(5),
      good.substr(0, 4) + "\xc3\xa9" + good.substr(5),
      "8",
      std::string(200, '0'),
      "#maze=" + good,
  };
  for (const std::string& text : refused) EXPECT_TRUE(Refused(text)) << text;
}

// Other spellings of a position could pass their check letter: only MazeCodeOf's own is a code.
TEST(MazeCode, OnlyTheOneSpellingOfAPositionIsRead) {
  // Builds letters with a right check letter, as a code crafted by hand would have.
  auto withCheck = [](std::vector<int> letters) {
    auto multiply = [](int a, int b) {
      int product = 0;
      for (; b != 0; b >>= 1) {
        if ((b & 1) != 0) product ^= a;
        a <<= 1;
        if ((a & 32) != 0) a ^= 0b100101;
      }
      return product;
    };
    int sum = 0;
    int weight = 1;
    for (int letter : letters) {
      sum ^= multiply(letter, weight);
      weight = multiply(weight, 2);
    }
    for (int check = 0; check < 32; ++check) {
      if ((sum ^ multiply(check, weight)) == 0) {
        letters.push_back(check);
        break;
      }
    }
    std::string code;
    for (int letter : letters) code += Alphabet[static_cast<std::size_t>(letter)];
    return code;
  };
  // The same position written in the shape the code letters make it; read back as written.
  EXPECT_FALSE(Refused(withCheck({8, 0, 1, 2, 3, 4, 5, 6})));
  const std::vector<std::vector<int>> others = {
      {8, 1, 1, 2, 3, 4, 5, 6, 0},                      // a draw count with a leading zero letter
      {8, 16, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6},   // a small seed in the long shape
      {8, 16, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // a seed beyond 64 bits
      {8, 14, 1, 2, 3, 4, 5, 6, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // fourteen draw letters
      {12, 0, 1, 2, 3, 4, 5, 6},                                            // no difficulty digit
      {8, 2, 1, 2, 3, 4, 5, 6, 1},                                          // fewer draw letters than it says
  };
  for (const std::vector<int>& letters : others)
    EXPECT_TRUE(Refused(withCheck(letters))) << withCheck(letters);
}

TEST(MazeCode, ShownAsTypedButOnlyPrintableAndShort) {
  EXPECT_EQ(ShownMazeCode("8-K3QZ-9TWM", 20), "8-K3QZ-9TWM");
  EXPECT_EQ(ShownMazeCode("8-K3\x1b[2J", 20), "8-K3?[2J");
  EXPECT_EQ(ShownMazeCode("0123456789", 6), "0123..");
  EXPECT_EQ(ShownMazeCode("012345", 6), "012345");
  EXPECT_EQ(ShownMazeCode("\xc3\xa9", 6), "??");
}

}  // namespace
