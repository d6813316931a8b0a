// Expected pictures of one cell, built from primitives written as text, and comparison with page 0.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>

// The 35 x 26 pixels of a cell, [dy][dx].
struct CellPicture {
  std::array<std::array<std::uint8_t, 35>, 26> Pixels;
};

// The cell the tests draw into, away from the board's edges and the origin.
constexpr int TestRow = 7;
constexpr int TestColumn = 5;

// The whole program back to its state before start-up; page 0 all in the given colour.
void ResetBoard(std::uint8_t pageColor);
// A cell picture of one colour.
CellPicture Filled(std::uint8_t color);
// The cell's outer ring in a colour.
void Outline(CellPicture& picture, std::uint8_t color);
// Paints primitives written as "fill (x1, y1)–(x2, y2); line (x1, y1)–(x2, y2); pixel (x, y)".
void Paint(CellPicture& picture, std::string_view primitives, std::uint8_t color);
// The cell at (row, column) as page 0 shows it.
CellPicture ReadCell(int row, int column);
// Matches when page 0 shows the expected picture at (row, column) and every pixel outside that
// cell still has the page colour.
testing::AssertionResult ShowsCell(const CellPicture& expected, int row, int column, std::uint8_t pageColor);
