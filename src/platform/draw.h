// Lines, boxes, fills and pixels on page 0 of the graphics screen, clipped to the screen.
#pragma once
#include <cstdint>

// A one-pixel straight line, both end points included.
void DrawLine(int x1, int y1, int x2, int y2, std::int16_t color);
// The outline of a rectangle given by two opposite corners.
void DrawBox(int x1, int y1, int x2, int y2, std::int16_t color);
// A filled rectangle, edges included.
void FillBox(int x1, int y1, int x2, int y2, std::int16_t color);
// One pixel.
void SetPixel(int x, int y, std::int16_t color);
// The colour number of one pixel of page 0 (0 off the screen).
std::int16_t GetPixel(int x, int y);
