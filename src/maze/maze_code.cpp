// Maze codes. After the difficulty digit, one letter tells the shape of the rest: bit 16 set for a
// seed of 13 letters instead of 6 (the game's own seeds, below 2^27, always take 6), and the number
// of letters of the draw count (0 for none drawn, as at a run's first maze). Then the seed, the
// draws and the check letter, all in Crockford's base 32, most significant letter first.
//
// The check letter makes the sum of letter x alpha^position over GF(32) zero. Every weight is a
// distinct nonzero element, so a changed letter always changes the sum, and so does a swap of two
// different neighbours: it adds (w_i + w_i+1)(a + b), a product of two nonzero elements.
#include "maze/maze_code.h"

#include <array>
#include <cstddef>
#include <vector>

namespace {

constexpr std::string_view Alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int ShortSeedLetters = 6;  // 30 bits
constexpr int LongSeedLetters = 13;  // 64 bits: the first letter holds four
constexpr int LongestCount = 13;     // letters of a 64-bit draw count
constexpr int LongSeedFlag = 16;
constexpr std::size_t GroupSize = 4;

// Multiplication in GF(32) modulo x^5 + x^2 + 1, whose root 2 is primitive (order 31): the weights
// 2^0 .. 2^30 differ, enough for the longest code of 29 letters.
int Multiply(int a, int b) {
  int product = 0;
  for (; b != 0; b >>= 1) {
    if ((b & 1) != 0) product ^= a;
    a <<= 1;
    if ((a & 32) != 0) a ^= 0b100101;
  }
  return product;
}

int Power(int exponent) {
  int value = 1;
  for (int i = 0; i < exponent % 31; ++i) value = Multiply(value, 2);
  return value;
}

int WeightedSum(const std::vector<int>& letters) {
  int sum = 0;
  int weight = 1;
  for (int letter : letters) {
    sum ^= Multiply(letter, weight);
    weight = Multiply(weight, 2);
  }
  return sum;
}

// The letters of a value, most significant first, exactly `count` of them.
void AppendDigits(std::vector<int>& letters, std::uint64_t value, int count) {
  for (int at = count - 1; at >= 0; --at) letters.push_back(static_cast<int>(value >> (5 * at) & 31));
}

int DigitsNeeded(std::uint64_t value) {
  int count = 0;
  for (; value != 0; value >>= 5) ++count;
  return count;
}

// The value of letters; false when it does not fit in 64 bits.
bool ReadDigits(const int* letters, int count, std::uint64_t& value) {
  value = 0;
  for (int at = 0; at < count; ++at) {
    if ((value >> 59) != 0) return false;
    value = value << 5 | static_cast<std::uint64_t>(letters[at]);
  }
  return true;
}

// The value of a typed character; -1 for one that is not a letter of the code.
int LetterValue(char typed) {
  char c = typed >= 'a' && typed <= 'z' ? static_cast<char>(typed - 'a' + 'A') : typed;
  if (c == 'O') c = '0';
  if (c == 'I' || c == 'L') c = '1';
  const std::size_t at = Alphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::string MazeCodeOf(std::int16_t difficulty, const RandomPosition& position) {
  if (difficulty < 0 || difficulty > 9) return {};
  const bool longSeed = position.Seed >= (std::uint64_t{1} << (5 * ShortSeedLetters));
  const int countLetters = DigitsNeeded(position.Draws);
  std::vector<int> letters{difficulty, (longSeed ? LongSeedFlag : 0) | countLetters};
  AppendDigits(letters, position.Seed, longSeed ? LongSeedLetters : ShortSeedLetters);
  AppendDigits(letters, position.Draws, countLetters);
  letters.push_back(Multiply(WeightedSum(letters), Power(31 - static_cast<int>(letters.size()))));

  std::string code(1, Alphabet[static_cast<std::size_t>(letters[0])]);
  for (std::size_t at = 1; at < letters.size(); ++at) {
    if ((at - 1) % GroupSize == 0) code += '-';
    code += Alphabet[static_cast<std::size_t>(letters[at])];
  }
  return code;
}

bool ReadMazeCode(std::string_view text, CodedMaze& maze, std::string& why) {
  std::vector<int> letters;
  for (char typed : text) {
    if (typed == ' ' || typed == '-' || typed == '\t') continue;
    const int value = LetterValue(typed);
    if (value < 0) {
      why = "it holds a character that no maze code has";
      return false;
    }
    // Longer than any code: no need to read on.
    if (letters.size() > 2 + LongSeedLetters + LongestCount + 1) {
      why = "it is longer than any maze code";
      return false;
    }
    letters.push_back(value);
  }
  if (letters.empty()) {
    why = "it is empty";
    return false;
  }
  if (letters.size() < 2 + ShortSeedLetters + 1) {
    why = "it is shorter than any maze code";
    return false;
  }
  if (WeightedSum(letters) != 0) {
    why = "a letter is mistyped or two are swapped";
    return false;
  }
  if (letters[0] > 9) {
    why = "it does not begin with a difficulty from 0 to 9";
    return false;
  }
  const bool longSeed = (letters[1] & LongSeedFlag) != 0;
  const int seedLetters = longSeed ? LongSeedLetters : ShortSeedLetters;
  const int countLetters = letters[1] & (LongSeedFlag - 1);
  RandomPosition position;
  // Only the one spelling that MazeCodeOf writes is a code: no leading zero letters, no long seed
  // that a short one would hold, nothing beyond 64 bits.
  const bool fits =
      countLetters <= LongestCount &&
      letters.size() == static_cast<std::size_t>(2 + seedLetters + countLetters + 1) &&
      ReadDigits(&letters[2], seedLetters, position.Seed) &&
      ReadDigits(&letters[2 + static_cast<std::size_t>(seedLetters)], countLetters, position.Draws) &&
      longSeed == (position.Seed >= (std::uint64_t{1} << (5 * ShortSeedLetters))) &&
      (countLetters == 0 || letters[2 + static_cast<std::size_t>(seedLetters)] != 0);
  if (!fits) {
    why = "it is not a maze code";
    return false;
  }
  maze.Difficulty = static_cast<std::int16_t>(letters[0]);
  maze.Position = position;
  why.clear();
  return true;
}

std::string ShownMazeCode(std::string_view text, std::size_t longest) {
  std::string shown;
  for (char c : text) {
    if (shown.size() == longest) {
      // Cut short where it shows: the last two places say that more was typed.
      if (longest >= 2) shown.replace(longest - 2, 2, "..");
      break;
    }
    shown += (c >= ' ' && c <= '~') ? c : '?';
  }
  return shown;
}
