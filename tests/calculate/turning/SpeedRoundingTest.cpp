// SPDX-License-Identifier: MIT
// The displayed cutting speed VcRound: fives from 50 up, whole numbers below, inch in feet per minute.
#include "TurningFixture.h"

namespace turning_test {
namespace {

// Feeds chosen speeds through Threading and compares the rounded VcRound with the unrounded vc.
// Each table runs on one object, which works because roundSpeed sets the speed inputs, the unit
// and the diameter again on every call. Err is not among them, so the overflow test clears it
// itself.
class SpeedRoundingTest : public TurningTest {
 protected:
  // Threading computes vc = HB_comp * 10^Vcc and nothing else before rounding it.
  bool roundSpeed(double speed, bool inch) {
    exactSpeed(speed);
    c->Inch = inch;
    c->dMax = 20;
    return c->Threading();
  }
};

TEST_F(SpeedRoundingTest, MetricSpeedsGoToFivesFromFiftyAndToWholeNumbersBelow) {
  struct Case {
    const char* name;
    double vc;
    double VcRound;
  } cases[] = {
      {"57 down to 55", 57, 55},
      {"57.5 up to 60", 57.5, 60},
      {"52.5 stays on 50", 52.5, 50},
      {"55 stays", 55, 55},
      {"65 stays", 65, 65},
      {"62.5 stays on 60", 62.5, 60},
      {"67.5 up to 70", 67.5, 70},
      {"123 up to 125", 123, 125},
      {"122.5 stays on 120", 122.5, 120},
      {"50 through the fives", 50, 50},
      {"49.5 to the even 50", 49.5, 50},
      {"48.5 to the even 48", 48.5, 48},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_TRUE(roundSpeed(k.vc, false)) << c->ErrMsg;
    EXPECT_EQ(c->vc, k.vc);
    EXPECT_EQ(c->VcRound, k.VcRound);
  }
}

// The border of 50 applies to the speed in feet: 30 m/min is 98.4 ft/min and goes to fives, while
// 32.8 ft/min goes to 33. VcRound is converted back, so 100 ft/min is stored as 30.48.
TEST_F(SpeedRoundingTest, InchSpeedsAreRoundedInFeetPerMinute) {
  struct Case {
    const char* name;
    double vc;
    double feetPerMinute;
  } cases[] = {
      {"30 m/min is 98.4 ft/min", 30, 100},
      {"10 m/min is 32.8 ft/min", 10, 33},
      {"100 m/min is 328.1 ft/min", 100, 330},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_TRUE(roundSpeed(k.vc, true)) << c->ErrMsg;
    expectClose(k.feetPerMinute * 0.3048, c->VcRound);
  }
}

// In the first case the tens fit, but 214748365 * 10 = 2147483650 is past 2147483647. The inch
// case passes the range only after conversion, with 1e9 / 0.3048 = 3.28e9.
TEST_F(SpeedRoundingTest, SpeedsBeyondThe32BitRangeFailWithOverflow) {
  struct Case {
    const char* name;
    double vc;
    bool inch;
  } cases[] = {
      {"tens overflow when multiplied back", 2147483646, false},
      {"tens beyond the range", 3e10, false},
      {"large negative speed rounded whole", -3e9, false},
      {"inch speed in feet per minute", 1e9, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The case before leaves 6 here, which would hide a failure that sets no number.
    c->Err = 0;
    EXPECT_FALSE(roundSpeed(k.vc, k.inch));
    EXPECT_EQ(c->Err, 6);
    EXPECT_EQ(c->ErrMsg, "Overflow");
  }
}

TEST_F(SpeedRoundingTest, LargestSpeedThatFitsIsKept) {
  ASSERT_TRUE(roundSpeed(2147483640, false)) << c->ErrMsg;
  EXPECT_EQ(c->VcRound, 2147483640);
}

}  // namespace
}  // namespace turning_test
