// The logo: each letter is eight bands between nine horizontal stroke rows. A band holds filled runs
// measured in units of 5 pixels; a stroke row draws the runs of the bands above and below it, and every
// run gets vertical edges through its band, so the letters come out as outlined, striped blocks.
#include "screens/logo.h"

#include <vector>

#include "platform/draw.h"

namespace {

constexpr int Unit = 5;
constexpr int Bands = LogoStrokeRows - 1;
// The widest letter spans 8 units (40 pixels).
constexpr int MaxUnits = 8;

struct Run {
  int From, To;  // in units from the letter's left edge; From == To: no run
};

struct Letter {
  int Left;  // pixel column of the letter's left edge
  Run Shape[Bands][2];
};

// Gaps of 8 pixels from one letter's last column to the next one's first.
const Letter Letters[] = {
    {74,  // K
     {{{0, 2}, {6, 8}},
      {{0, 2}, {5, 7}},
      {{0, 2}, {4, 6}},
      {{0, 5}},
      {{0, 5}},
      {{0, 2}, {4, 6}},
      {{0, 2}, {5, 7}},
      {{0, 2}, {6, 8}}}},
    {122,  // O
     {{{0, 6}},
      {{0, 2}, {4, 6}},
      {{0, 2}, {4, 6}},
      {{0, 2}, {4, 6}},
      {{0, 2}, {4, 6}},
      {{0, 2}, {4, 6}},
      {{0, 2}, {4, 6}},
      {{0, 6}}}},
    {160,  // R
     {{{0, 6}},
      {{0, 2}, {5, 7}},
      {{0, 2}, {5, 7}},
      {{0, 6}},
      {{0, 2}, {3, 5}},
      {{0, 2}, {4, 6}},
      {{0, 2}, {5, 7}},
      {{0, 2}, {5, 7}}}},
    {203,  // V
     {{{0, 2}, {5, 7}},
      {{0, 2}, {5, 7}},
      {{0, 2}, {5, 7}},
      {{1, 3}, {4, 6}},
      {{1, 3}, {4, 6}},
      {{2, 5}},
      {{2, 5}},
      {{2, 5}}}},
    {246,  // E
     {{{0, 7}}, {{0, 2}}, {{0, 2}}, {{0, 6}}, {{0, 2}}, {{0, 2}}, {{0, 2}}, {{0, 7}}}},
    {289,  // L
     {{{0, 2}}, {{0, 2}}, {{0, 2}}, {{0, 2}}, {{0, 2}}, {{0, 2}}, {{0, 2}}, {{0, 6}}}},
};

int StrokeY(int strokeRow) { return LogoTopRow + LogoRowStep * strokeRow; }

// The runs of the bands that touch a stroke row, merged where they meet or overlap.
std::vector<Run> StrokeRuns(const Letter& letter, int strokeRow) {
  bool covered[MaxUnits + 1] = {};
  for (int band : {strokeRow - 1, strokeRow}) {
    if (band < 0 || band >= Bands) continue;
    for (const Run& run : letter.Shape[band]) {
      for (int u = run.From; u < run.To; ++u) covered[u] = true;
    }
  }
  std::vector<Run> runs;
  for (int u = 0; u <= MaxUnits; ++u) {
    if (!covered[u]) continue;
    const int from = u;
    while (u <= MaxUnits && covered[u]) ++u;
    runs.push_back({from, u});
  }
  return runs;
}

}  // namespace

void DrawLogo(std::int16_t color) {
  for (const Letter& letter : Letters) {
    for (int strokeRow = 0; strokeRow < LogoStrokeRows; ++strokeRow) {
      const int y = StrokeY(strokeRow);
      for (const Run& run : StrokeRuns(letter, strokeRow)) {
        DrawLine(letter.Left + Unit * run.From, y, letter.Left + Unit * run.To, y, color);
      }
    }
    for (int band = 0; band < Bands; ++band) {
      const int top = StrokeY(band) + 1;
      const int bottom = StrokeY(band + 1) - 1;
      for (const Run& run : letter.Shape[band]) {
        if (run.From == run.To) continue;
        DrawLine(letter.Left + Unit * run.From, top, letter.Left + Unit * run.From, bottom, color);
        DrawLine(letter.Left + Unit * run.To, top, letter.Left + Unit * run.To, bottom, color);
      }
    }
  }
}
