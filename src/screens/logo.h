// The striped block-letter logo of the title page.
#pragma once
#include <cstdint>

// The logo's nine stroke rows run from this row down, every fourth pixel row.
constexpr int LogoTopRow = 18;
constexpr int LogoStrokeRows = 9;
constexpr int LogoRowStep = 4;

// Draws the six letters of the game's name in the given colour.
void DrawLogo(std::int16_t color);
