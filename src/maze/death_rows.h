// The death cells of each row as a bit set, for the neighbour counts that generation asks thousands
// of times per maze: a 3 x 3 block is then three row reads instead of nine cell reads.
#pragma once
#include <cstdint>

#include "maze/maze_model.h"

struct DeathRowsData {
  // [layer][row + 1], bit column + 1 set for a death cell. The rows and columns around the board stay
  // clear, so the block of an edge or corner cell reads the same three rows and three bits as any other.
  std::uint16_t Rows[StorageLayers][BoardSize + 2];
};
extern DeathRowsData DeathRows;

// Bits 1..13: the columns of the board in a row of DeathRows.
constexpr std::uint16_t BoardColumns = 0x3FFE;

// Reads one layer's death cells from CellCode, as a step of generation begins.
void ReadDeathRows(std::int16_t layer);
// Reads layers 0..DeepestLayer.
void ReadAllDeathRows();
// True when DeathRows holds the death cells of CellCode on layers 0..DeepestLayer.
bool DeathRowsMatchCellCode();

// Writes a cell's CellCode and its bit in DeathRows together. Generation writes CellCode only through
// this, so within a step and from one step to the next the rows stay right; a step still reads them
// afresh, as a test may hand it grids written by hand.
inline void SetCellCode(int layer, int row, int column, std::int16_t code) {
  Maze.CellCode[layer][row][column] = code;
  const unsigned bit = 2u << column;
  std::uint16_t& bits = DeathRows.Rows[layer][row + 1];
  bits = static_cast<std::uint16_t>(code == DeathCode ? bits | bit : bits & ~bit);
}

// Set bits among the lowest three of `bits`.
inline int SetBitsOfThree(unsigned bits) {
  // Nibble x of this constant holds the number of set bits of x, for x = 0..7.
  constexpr std::uint32_t SetBits = 0x32212110;
  return static_cast<int>(SetBits >> ((bits & 7u) * 4) & 0xFu);
}

// Death cells among the on-board positions of the 3 x 3 block, the cell itself included.
inline int BlockDeaths(int layer, int row, int column) {
  const std::uint16_t* rows = &DeathRows.Rows[layer][row];
  return SetBitsOfThree(rows[0] >> column) + SetBitsOfThree(rows[1] >> column) +
         SetBitsOfThree(rows[2] >> column);
}

// Positions of the 3 x 3 block that lie on the board: 9, 6 on an edge, 4 in a corner.
inline int BlockOnBoard(int row, int column) {
  const int rows = (row == 0 || row == BoardSize - 1) ? 2 : 3;
  const int columns = (column == 0 || column == BoardSize - 1) ? 2 : 3;
  return rows * columns;
}

// Bits column + 1 of the cells of a row whose whole 3 x 3 block is death cells or off the board.
inline std::uint16_t WalledInColumns(int layer, int row) {
  const std::uint16_t* rows = &DeathRows.Rows[layer][row];
  // Off the board counts as walled: the rows above the first and below the last, and the two columns
  // beside the board.
  const unsigned above = row > 0 ? rows[0] : BoardColumns;
  const unsigned below = row < BoardSize - 1 ? rows[2] : BoardColumns;
  const unsigned walled = (above & rows[1] & below) | 0x4001u;
  return static_cast<std::uint16_t>(walled & walled << 1 & walled >> 1 & BoardColumns);
}
