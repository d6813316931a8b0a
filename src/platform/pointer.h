// Mouse and touch presses (they wait in the key queue, whose reads are in keyboard.cpp). A backend only
// reports where a button was pressed, in screen pixels, and which; what a press stands for is decided where
// the program waits, as the keys it is read as.
#pragma once
#include <vector>

#include "platform/key_string.h"

// clang-format off
enum class PointerButton : unsigned char { Left, Right, Middle, WheelUp, WheelDown };
struct PointerPress { int X; int Y; PointerButton Button; bool Shift; };  // X 0..639, Y 0..349 screen pixels
void QueuePointer(const PointerPress& press);  // backends call this; delivered in order with keys
// clang-format on

// The keys a press stands for where the program waits now, in order; none: the press means nothing.
using PointerMeaning = std::vector<KeyString> (*)(const PointerPress& press);
// WaitKey where a press means something: a press that comes first is read as the keys meaning gives.
// Every other read (ReadKey, WaitKey without a meaning, the line entries) passes presses by.
KeyString WaitKey(PointerMeaning meaning);
// The meaning at a prompt that any key ends: a click is a key too (Enter); the wheel means nothing.
std::vector<KeyString> PressAsAnyKey(const PointerPress& press);
