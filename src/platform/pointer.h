// Mouse and touch presses. A backend only reports where a button was pressed, in screen pixels, and
// which; what a press stands for is the game's to decide.
// TEMPORARY on the browser branch: the pointer presses of the desktop branch replace this file and
// pointer_stub.cpp when they meet.
#pragma once

// clang-format off
enum class PointerButton : unsigned char { Left, Right, Middle, WheelUp, WheelDown };
struct PointerPress { int X; int Y; PointerButton Button; bool Shift; };  // X 0..639, Y 0..349 screen pixels
void QueuePointer(const PointerPress& press);
// clang-format on
