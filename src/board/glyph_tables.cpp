// The glyph tables. The numbers are the game's own; overlapping primitives share one colour, so only
// their union matters, but they are kept in the game's drawing order.
#include "board/glyph_tables.h"

namespace {
// clang-format off
constexpr GlyphPrimitive Digit0Table[] = {
    {GlyphFill, 15, 3, 19, 4}, {GlyphLine, 13, 4, 21, 4}, {GlyphLine, 12, 5, 16, 5},
    {GlyphLine, 18, 5, 22, 5}, {GlyphLine, 11, 6, 14, 6}, {GlyphLine, 20, 6, 23, 6},
    {GlyphLine, 10, 7, 13, 7}, {GlyphLine, 21, 7, 24, 7}, {GlyphLine, 9, 8, 12, 8},
    {GlyphLine, 22, 8, 25, 8}, {GlyphFill, 9, 9, 11, 16}, {GlyphFill, 23, 9, 25, 16},
    {GlyphLine, 10, 17, 13, 17}, {GlyphLine, 21, 17, 24, 17}, {GlyphLine, 11, 18, 14, 18},
    {GlyphLine, 20, 18, 23, 18}, {GlyphLine, 12, 19, 16, 19}, {GlyphLine, 18, 19, 22, 19},
    {GlyphLine, 13, 20, 21, 20}, {GlyphLine, 15, 21, 19, 21}, {GlyphPixel, 12, 16, 12, 16},
    {GlyphPixel, 22, 16, 22, 16}
};
// The stem is three columns wide only because the line at column 16 sits against the fill at 17
// and 18. It stops at row 19, since the base fills columns 13 to 21 of the last two rows.
constexpr GlyphPrimitive Digit1Table[] = {
    {GlyphFill, 17, 4, 18, 21}, {GlyphFill, 15, 6, 16, 7}, {GlyphFill, 13, 20, 21, 21},
    {GlyphLine, 16, 5, 16, 19}, {GlyphPixel, 14, 7, 14, 7}, {GlyphPixel, 18, 3, 18, 3}
};
// The base is made of two fills that meet without a gap, columns 9 to 12 and 13 to 25, so moving
// one means moving the other.
constexpr GlyphPrimitive Digit2Table[] = {
    {GlyphFill, 13, 3, 21, 4}, {GlyphLine, 11, 4, 22, 4}, {GlyphLine, 10, 5, 13, 5},
    {GlyphLine, 20, 5, 23, 5}, {GlyphLine, 9, 6, 12, 6}, {GlyphLine, 21, 6, 24, 6},
    {GlyphFill, 9, 7, 11, 8}, {GlyphLine, 22, 7, 25, 7}, {GlyphFill, 23, 8, 25, 11},
    {GlyphLine, 8, 9, 10, 9}, {GlyphLine, 21, 12, 24, 12}, {GlyphLine, 18, 13, 23, 13},
    {GlyphLine, 14, 14, 21, 14}, {GlyphLine, 11, 15, 19, 15}, {GlyphLine, 10, 16, 15, 16},
    {GlyphFill, 9, 17, 12, 21}, {GlyphFill, 13, 20, 25, 21}, {GlyphPixel, 8, 8, 8, 8}
};
// The diagonal moves one column left per row from row 5 to row 9, then back right to row 14. The
// two pixels at row 18 round the inner corners where the sides turn into the bottom curve.
constexpr GlyphPrimitive Digit3Table[] = {
    {GlyphFill, 9, 3, 24, 4}, {GlyphLine, 21, 5, 24, 5}, {GlyphLine, 20, 6, 23, 6},
    {GlyphLine, 19, 7, 22, 7}, {GlyphLine, 18, 8, 21, 8}, {GlyphLine, 17, 9, 20, 9},
    {GlyphLine, 18, 10, 21, 10}, {GlyphLine, 19, 11, 22, 11}, {GlyphLine, 20, 12, 23, 12},
    {GlyphLine, 21, 13, 24, 13}, {GlyphLine, 22, 14, 25, 14}, {GlyphFill, 9, 15, 11, 18},
    {GlyphFill, 23, 15, 25, 18}, {GlyphLine, 10, 19, 13, 19}, {GlyphLine, 21, 19, 24, 19},
    {GlyphLine, 11, 20, 23, 20}, {GlyphLine, 13, 21, 22, 21}, {GlyphPixel, 12, 18, 12, 18},
    {GlyphPixel, 22, 18, 22, 18}
};
// Rows 5 to 12 form a diagonal from column 23 - y to 26 - y: row 5 covers 18 to 21 and row 12
// covers 11 to 14. The crossbar stops at column 22 because the stem already fills 23 to 25.
constexpr GlyphPrimitive Digit4Table[] = {
    {GlyphFill, 20, 3, 25, 4}, {GlyphLine, 18, 5, 21, 5}, {GlyphFill, 23, 5, 25, 21},
    {GlyphLine, 17, 6, 20, 6}, {GlyphLine, 16, 7, 19, 7}, {GlyphLine, 15, 8, 18, 8},
    {GlyphLine, 14, 9, 17, 9}, {GlyphLine, 13, 10, 16, 10}, {GlyphLine, 12, 11, 15, 11},
    {GlyphLine, 11, 12, 14, 12}, {GlyphFill, 10, 13, 13, 15}, {GlyphFill, 9, 14, 22, 15},
    {GlyphPixel, 8, 15, 8, 15}, {GlyphPixel, 19, 4, 19, 4}
};
// The bowl's right side reaches column 26, one past the top bar. The three single pixels fill the
// inside and outside steps where straight parts meet curves.
constexpr GlyphPrimitive Digit5Table[] = {
    {GlyphFill, 9, 3, 25, 4}, {GlyphFill, 9, 5, 11, 11}, {GlyphFill, 12, 10, 22, 11},
    {GlyphLine, 21, 12, 24, 12}, {GlyphLine, 22, 13, 25, 13}, {GlyphFill, 24, 14, 26, 18},
    {GlyphFill, 9, 15, 11, 18}, {GlyphLine, 10, 19, 13, 19}, {GlyphLine, 22, 19, 25, 19},
    {GlyphLine, 11, 20, 24, 20}, {GlyphLine, 12, 21, 23, 21}, {GlyphPixel, 12, 18, 12, 18},
    {GlyphPixel, 23, 11, 23, 11}, {GlyphPixel, 23, 18, 23, 18}
};
// The short lines starting at column 12 thicken the left side where the bowl joins it. Their right
// ends step in from 15 to 12 over rows 12 to 15, which gives the hole its rounded corner.
constexpr GlyphPrimitive Digit6Table[] = {
    {GlyphFill, 13, 3, 22, 4}, {GlyphLine, 11, 4, 23, 4}, {GlyphLine, 10, 5, 14, 5},
    {GlyphLine, 21, 5, 24, 5}, {GlyphLine, 9, 6, 12, 6}, {GlyphLine, 22, 6, 25, 6},
    {GlyphFill, 9, 7, 11, 16}, {GlyphLine, 23, 7, 25, 7}, {GlyphFill, 15, 10, 21, 11},
    {GlyphLine, 14, 11, 22, 11}, {GlyphLine, 12, 12, 15, 12}, {GlyphLine, 20, 12, 23, 12},
    {GlyphLine, 12, 13, 14, 13}, {GlyphLine, 21, 13, 24, 13}, {GlyphLine, 12, 14, 13, 14},
    {GlyphLine, 22, 14, 25, 14}, {GlyphFill, 23, 15, 25, 17}, {GlyphLine, 10, 17, 13, 17},
    {GlyphLine, 11, 18, 14, 18}, {GlyphLine, 21, 18, 24, 18}, {GlyphLine, 12, 19, 15, 19},
    {GlyphLine, 20, 19, 23, 19}, {GlyphLine, 13, 20, 22, 20}, {GlyphLine, 14, 21, 21, 21},
    {GlyphLine, 12, 15, 12, 16}, {GlyphPixel, 22, 17, 22, 17}
};
// The slope follows columns 27 - y to 30 - y from row 5 to row 10, then steepens into a
// three-column stem. This figure and the 8 end at row 20, one row above the other digits.
constexpr GlyphPrimitive Digit7Table[] = {
    {GlyphLine, 9, 3, 26, 3}, {GlyphLine, 10, 4, 26, 4}, {GlyphLine, 22, 5, 25, 5},
    {GlyphLine, 21, 6, 24, 6}, {GlyphLine, 20, 7, 23, 7}, {GlyphLine, 19, 8, 22, 8},
    {GlyphLine, 18, 9, 21, 9}, {GlyphLine, 17, 10, 20, 10}, {GlyphFill, 17, 11, 19, 12},
    {GlyphFill, 16, 13, 18, 20}, {GlyphPixel, 16, 12, 16, 12}
};
// The shape is symmetric about column 18, so a part at column x needs a partner at 36 - x; the
// pixels at 14 and 22 are such a pair. The lower loop is wider, 9 to 27 against 11 to 25.
constexpr GlyphPrimitive Digit8Table[] = {
    {GlyphFill, 14, 3, 22, 4}, {GlyphLine, 13, 4, 23, 4}, {GlyphLine, 12, 5, 14, 5},
    {GlyphLine, 22, 5, 24, 5}, {GlyphFill, 12, 6, 13, 9}, {GlyphFill, 23, 6, 24, 9},
    {GlyphFill, 13, 10, 23, 11}, {GlyphLine, 12, 11, 24, 11}, {GlyphLine, 11, 12, 13, 12},
    {GlyphLine, 23, 12, 25, 12}, {GlyphLine, 10, 13, 12, 13}, {GlyphLine, 24, 13, 26, 13},
    {GlyphFill, 9, 14, 11, 16}, {GlyphFill, 25, 14, 27, 16}, {GlyphLine, 10, 17, 12, 17},
    {GlyphLine, 24, 17, 26, 17}, {GlyphLine, 11, 18, 13, 18}, {GlyphLine, 23, 18, 25, 18},
    {GlyphLine, 12, 19, 24, 19}, {GlyphLine, 13, 20, 23, 20}, {GlyphLine, 11, 7, 11, 8},
    {GlyphLine, 25, 7, 25, 8}, {GlyphPixel, 14, 9, 14, 9}, {GlyphPixel, 22, 9, 22, 9}
};
// Symmetric about column 17, so column x pairs with 34 - x. Eyes, nose and mouth are gaps between
// primitives, not drawn shapes: the mouth is columns 14 to 20 of rows 19 and 20. They show
// whatever colour the cell already has, so the cell must be filled before this is drawn.
constexpr GlyphPrimitive SkullTable[] = {
    {GlyphFill, 15, 4, 19, 12}, {GlyphFill, 13, 5, 21, 11}, {GlyphFill, 11, 6, 23, 9},
    {GlyphFill, 9, 7, 25, 9}, {GlyphFill, 8, 8, 26, 9}, {GlyphLine, 7, 9, 27, 9},
    {GlyphLine, 7, 10, 10, 10}, {GlyphLine, 12, 10, 22, 10}, {GlyphLine, 24, 10, 27, 10},
    {GlyphLine, 7, 11, 9, 11}, {GlyphLine, 25, 11, 27, 11}, {GlyphFill, 7, 12, 8, 14},
    {GlyphLine, 14, 12, 20, 12}, {GlyphFill, 26, 12, 27, 14}, {GlyphLine, 13, 13, 16, 13},
    {GlyphLine, 18, 13, 21, 13}, {GlyphFill, 9, 14, 10, 18}, {GlyphLine, 12, 14, 15, 14},
    {GlyphLine, 19, 14, 22, 14}, {GlyphLine, 24, 14, 25, 14}, {GlyphLine, 8, 15, 14, 15},
    {GlyphLine, 20, 15, 26, 15}, {GlyphFill, 11, 16, 14, 18}, {GlyphFill, 20, 16, 25, 18},
    {GlyphFill, 15, 17, 19, 18}, {GlyphFill, 10, 19, 13, 20}, {GlyphFill, 21, 19, 24, 20},
    {GlyphLine, 11, 21, 23, 21}, {GlyphLine, 12, 22, 22, 22}, {GlyphPixel, 9, 13, 9, 13},
    {GlyphPixel, 25, 13, 25, 13}
};
// Both arrows keep to columns 4 to 6, while no digit goes left of column 8, so an arrow and a
// digit can share a cell without touching.
constexpr GlyphPrimitive UpArrowTable[] = {{GlyphLine, 5, 5, 5, 10}, {GlyphLine, 4, 6, 6, 6}};
// The up arrow mirrored top to bottom: row y becomes 26 - y, so the head's bar moves from row 6 to
// row 20.
constexpr GlyphPrimitive DownArrowTable[] = {{GlyphLine, 5, 16, 5, 21}, {GlyphLine, 4, 20, 6, 20}};
// clang-format on
}  // namespace

// The index is the digit itself, so the order must stay 0 to 8. Each span carries its own table's
// length, which lets tables differ in size, and the tables have static storage, so the views stay
// valid for the whole run.
const std::span<const GlyphPrimitive> DigitGlyphs[9] = {Digit0Table, Digit1Table, Digit2Table,
                                                        Digit3Table, Digit4Table, Digit5Table,
                                                        Digit6Table, Digit7Table, Digit8Table};
const std::span<const GlyphPrimitive> UpArrowGlyph = UpArrowTable;
const std::span<const GlyphPrimitive> DownArrowGlyph = DownArrowTable;
const std::span<const GlyphPrimitive> SkullPrimitives = SkullTable;
