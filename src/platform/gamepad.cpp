// The gamepad's keys and the hold of a direction.
#include "platform/gamepad.h"

#include "platform/keyboard.h"

namespace {

bool AskingYesOrNo = false;

// A direction that only lets go of part of another (a diagonal to one of its sides).
bool PartOf(PadDirection part, PadDirection whole) {
  return (part.RowStep == 0 || part.RowStep == whole.RowStep) &&
         (part.ColumnStep == 0 || part.ColumnStep == whole.ColumnStep);
}

int StepOfAxis(double value) { return value >= 0.5 ? 1 : value <= -0.5 ? -1 : 0; }

}  // namespace

KeyString KeyForPadButton(PadButton button) {
  switch (button) {
    case PadButton::A:
      return AskingYesOrNo ? "Y" : "\r";
    case PadButton::B:
      return AskingYesOrNo ? "N" : "\x1b";
    case PadButton::X:
      return ExtendedKey(ScanF6);
    case PadButton::Y:
      return ExtendedKey(ScanF5);
    case PadButton::LeftShoulder:
      return ExtendedKey(ScanF7);
    case PadButton::RightShoulder:
      return ExtendedKey(ScanF8);
    case PadButton::Start:
      return ExtendedKey(ScanF1);
    case PadButton::Back:
      return ExtendedKey(ScanF4);
  }
  return {};
}

KeyString KeyForPadDirection(PadDirection direction) {
  // Rows -1 to 1, then columns -1 to 1: the keypad read from the top left.
  static constexpr ScanCode Keys[3][3] = {
      {ScanHome, ScanUp, ScanPgUp}, {ScanLeft, ScanCtrlF12, ScanRight}, {ScanEnd, ScanDown, ScanPgDn}};
  if (direction == PadDirection{}) return {};
  return ExtendedKey(Keys[direction.RowStep + 1][direction.ColumnStep + 1]);
}

PadDirection DirectionOfStick(double x, double y) { return {StepOfAxis(y), StepOfAxis(x)}; }

PadDirection DirectionOfButtons(bool up, bool down, bool left, bool right) {
  return {(down ? 1 : 0) - (up ? 1 : 0), (right ? 1 : 0) - (left ? 1 : 0)};
}

KeyString WaitForYesOrNo(PointerMeaning meaning) {
  // Cleared however the wait ends, a closed window included.
  struct Asking {
    Asking() { AskingYesOrNo = true; }
    ~Asking() { AskingYesOrNo = false; }
  } asking;
  return WaitKey(meaning);
}

bool YesOrNoAsked() { return AskingYesOrNo; }

bool PadPointsTo(PadHold& hold, PadDirection direction, double now) {
  if (direction == hold.Held) return PadStepDue(hold, now);
  const bool letGo = hold.Stepped && PartOf(direction, hold.Held);
  hold.Held = direction;
  hold.Since = now;
  // Letting one of two go steps nowhere now; what stays held repeats after the delay.
  hold.Stepped = letGo;
  hold.NextRepeat = now + PadRepeatDelaySeconds;
  return PadStepDue(hold, now);
}

bool PadStepDue(PadHold& hold, double now) {
  if (hold.Held == PadDirection{}) return false;
  if (!hold.Stepped) {
    if (now < hold.Since + PadSettleSeconds) return false;
    hold.Stepped = true;
    hold.NextRepeat = now + PadRepeatDelaySeconds;
    return true;
  }
  if (now < hold.NextRepeat) return false;
  hold.NextRepeat += PadRepeatSeconds;
  // After a long stall (a tune held the program) one repeat, not a burst.
  if (hold.NextRepeat < now) hold.NextRepeat = now + PadRepeatSeconds;
  return true;
}

double PadNextDeadline(const PadHold& hold) {
  if (hold.Held == PadDirection{}) return -1;
  return hold.Stepped ? hold.NextRepeat : hold.Since + PadSettleSeconds;
}
