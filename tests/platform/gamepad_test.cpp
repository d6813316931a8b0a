// The gamepad's keys: each button and direction as its key, the stick's dead zone, the d-pad's
// diagonals, the answers A and B give while a yes-or-no question waits, and a held direction's steps.
#include "platform/gamepad.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/keyboard.h"
#include "support/test_backend.h"

namespace {

TEST(Gamepad, ButtonsAndDirectionsAreTheKeysTheyStandFor) {
  EXPECT_EQ(KeyForPadButton(PadButton::A), "\r");
  EXPECT_EQ(KeyForPadButton(PadButton::B), "\x1b");
  EXPECT_EQ(KeyForPadButton(PadButton::X), ExtendedKey(ScanF6));
  EXPECT_EQ(KeyForPadButton(PadButton::Y), ExtendedKey(ScanF5));
  EXPECT_EQ(KeyForPadButton(PadButton::LeftShoulder), ExtendedKey(ScanF7));
  EXPECT_EQ(KeyForPadButton(PadButton::RightShoulder), ExtendedKey(ScanF8));
  EXPECT_EQ(KeyForPadButton(PadButton::Start), ExtendedKey(ScanF1));
  EXPECT_EQ(KeyForPadButton(PadButton::Back), ExtendedKey(ScanF4));
  struct Case {
    PadDirection Direction;
    KeyString Key;
  };
  const Case cases[] = {
      {{-1, 0}, ExtendedKey(ScanUp)},   {{1, 0}, ExtendedKey(ScanDown)},   {{0, -1}, ExtendedKey(ScanLeft)},
      {{0, 1}, ExtendedKey(ScanRight)}, {{-1, -1}, ExtendedKey(ScanHome)}, {{-1, 1}, ExtendedKey(ScanPgUp)},
      {{1, -1}, ExtendedKey(ScanEnd)},  {{1, 1}, ExtendedKey(ScanPgDn)},   {{0, 0}, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(KeyForPadDirection(c.Direction), c.Key) << c.Direction.RowStep << "," << c.Direction.ColumnStep;
  }
}

TEST(Gamepad, TheStickPointsPastHalfWayAndTheDpadCombinesItsButtons) {
  EXPECT_EQ(DirectionOfStick(0, 0), (PadDirection{0, 0}));
  EXPECT_EQ(DirectionOfStick(0.49, -0.49), (PadDirection{0, 0}));
  EXPECT_EQ(DirectionOfStick(1, 0), (PadDirection{0, 1}));
  EXPECT_EQ(DirectionOfStick(-0.5, 0.2), (PadDirection{0, -1}));
  EXPECT_EQ(DirectionOfStick(0.1, 1), (PadDirection{1, 0}));
  EXPECT_EQ(DirectionOfStick(0.7, -0.7), (PadDirection{-1, 1}));
  EXPECT_EQ(DirectionOfStick(-0.7, 0.7), (PadDirection{1, -1}));
  EXPECT_EQ(DirectionOfButtons(true, false, false, false), (PadDirection{-1, 0}));
  EXPECT_EQ(DirectionOfButtons(false, true, true, false), (PadDirection{1, -1}));
  EXPECT_EQ(DirectionOfButtons(true, false, false, true), (PadDirection{-1, 1}));
  // Opposite buttons at once cancel out.
  EXPECT_EQ(DirectionOfButtons(true, true, false, true), (PadDirection{0, 1}));
  EXPECT_EQ(DirectionOfButtons(false, false, true, true), (PadDirection{0, 0}));
}

// Asks whether a yes-or-no question waits each time the program wants a key, and answers with a button.
class PadBackend : public TestBackend {
 public:
  PadButton Button = PadButton::A;
  std::vector<bool> Asked;
  std::vector<KeyString> Given;

 protected:
  void KeyWanted(double) override {
    Asked.push_back(YesOrNoAsked());
    Given.push_back(KeyForPadButton(Button));
    QueueKey(Given.back());
  }
};

TEST(Gamepad, AAndBAnswerYesAndNoOnlyWhileTheQuestionWaits) {
  TestPlatform platform;
  PadBackend pad;
  SetBackend(&pad);
  for (PadButton button : {PadButton::A, PadButton::B}) {
    pad.Button = button;
    pad.Given.clear();
    EXPECT_EQ(WaitForYesOrNo(nullptr), button == PadButton::A ? "Y" : "N");
    EXPECT_EQ(WaitKey(), button == PadButton::A ? "\r" : "\x1b");
    EXPECT_FALSE(YesOrNoAsked());
  }
  EXPECT_EQ(pad.Asked, (std::vector<bool>{true, false, true, false}));
  SetBackend(&platform.backend);
}

TEST(Gamepad, AHeldDirectionStepsOnceSettledThenRepeatsAsAHeldKey) {
  struct Event {
    double At;
    PadDirection Points;  // where the pad points from then on
    bool Steps;           // PadPointsTo says: step now
  };
  // Down pressed, then right 20 ms later: one diagonal step once settled; letting down go first leaves
  // right held with no step of its own; it repeats after the delay, every tenth of a second.
  const Event events[] = {
      {0.000, {1, 0}, false}, {0.020, {1, 1}, false},  {0.069, {1, 1}, false}, {0.071, {1, 1}, true},
      {0.300, {1, 1}, false}, {0.400, {0, 1}, false},  {0.899, {0, 1}, false}, {0.901, {0, 1}, true},
      {0.950, {0, 1}, false}, {1.001, {0, 1}, true},   {1.101, {0, 1}, true},  {1.150, {0, 0}, false},
      {2.000, {0, 0}, false}, {2.000, {-1, 0}, false}, {2.051, {-1, 0}, true},
  };
  PadHold hold;
  for (const Event& e : events) {
    SCOPED_TRACE(e.At);
    EXPECT_EQ(PadPointsTo(hold, e.Points, e.At), e.Steps);
  }
  EXPECT_DOUBLE_EQ(PadNextDeadline(hold), 2.051 + PadRepeatDelaySeconds);
  // A program held up by a long tune gets one repeat, not a burst.
  EXPECT_TRUE(PadStepDue(hold, 9.0));
  EXPECT_FALSE(PadStepDue(hold, 9.05));
  EXPECT_TRUE(PadStepDue(hold, 9.1));
  PadPointsTo(hold, {0, 0}, 9.2);
  EXPECT_LT(PadNextDeadline(hold), 0);
  // A quick tap shorter than the settling time still steps when its time comes.
  PadHold tap;
  EXPECT_FALSE(PadPointsTo(tap, {0, -1}, 0));
  EXPECT_TRUE(PadStepDue(tap, PadNextDeadline(tap)));
}

}  // namespace
