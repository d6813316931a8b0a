// Mouse and touch presses (they wait in the key queue: keyboard.h queues and reads them). A backend only
// reports where a button was pressed, in screen pixels, and which; what a press stands for is decided where
// the program waits, as the keys it is read as.
#pragma once
#include <vector>

#include "platform/key_string.h"

// clang-format off
enum class PointerButton : unsigned char { Left, Right, Middle, WheelUp, WheelDown };
struct PointerPress { int X; int Y; PointerButton Button; bool Shift; };  // X 0..639, Y 0..349 screen pixels
// clang-format on

// The keys a press stands for where the program waits now, in order; none: the press means nothing.
using PointerMeaning = std::vector<KeyString> (*)(const PointerPress& press);
