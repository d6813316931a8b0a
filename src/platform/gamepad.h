// A gamepad's buttons and directions as the keys they stand for, the same on every front end, and the
// hold of a direction that repeats as a held key does.
#pragma once
#include "platform/key_string.h"
#include "platform/pointer.h"

// The buttons by their place on a standard pad (A below, B right, X left, Y above).
enum class PadButton : unsigned char { A, B, X, Y, LeftShoulder, RightShoulder, Start, Back };

// A direction of the d-pad or the stick: each step -1, 0 or +1, both 0 for none.
struct PadDirection {
  int RowStep = 0;
  int ColumnStep = 0;
  bool operator==(const PadDirection&) const = default;
};

// The key a button stands for now: A is Enter and B is Esc, but Y and N while a yes-or-no question is
// asked; X F6, Y F5, the shoulders F7 and F8, Start F1, Back F4.
KeyString KeyForPadButton(PadButton button);
// The cursor key of a direction (the keypad's: the diagonals are Home, PgUp, End and PgDn).
KeyString KeyForPadDirection(PadDirection direction);
// Where a stick points, its axes from -1 to 1 (down and right positive); none inside half way.
PadDirection DirectionOfStick(double x, double y);
// The d-pad's buttons held together: two neighbouring ones make a diagonal.
PadDirection DirectionOfButtons(bool up, bool down, bool left, bool right);

// WaitKey for the answer to a yes-or-no question; meaning as for WaitKey.
KeyString WaitForYesOrNo(PointerMeaning meaning);
// True while WaitForYesOrNo waits.
bool YesOrNoAsked();

// One direction held on a pad, seconds on any monotonic clock. A new direction steps once it has been
// held a moment (so that two d-pad buttons pressed together give their diagonal, not one then the
// other); letting one of two go steps nowhere; a held direction repeats after a delay.
struct PadHold {
  PadDirection Held;
  bool Stepped = false;  // Held has given its first step
  double Since = 0;      // when Held began
  double NextRepeat = 0;
};
inline constexpr double PadSettleSeconds = 0.05;
inline constexpr double PadRepeatDelaySeconds = 0.5;
inline constexpr double PadRepeatSeconds = 0.1;
// The pad now points this way; true when that is a step to take now.
bool PadPointsTo(PadHold& hold, PadDirection direction, double now);
// The hold's step or repeat that is due by now, if any; true when one is.
bool PadStepDue(PadHold& hold, double now);
// When the hold next needs PadStepDue; a negative number when nothing is pending.
double PadNextDeadline(const PadHold& hold);
