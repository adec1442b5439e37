// SPDX-License-Identifier: MIT
// Parting and grooving with a two-corner insert, and the feed completion behind the feed boxes.
#include "TurningFixture.h"

namespace turning_test {
namespace {

// Checks the grooving calculation against formulas written out by hand, and the step that
// completes fn, hex and hm from one another. The grooving tests load the cut through groove,
// change what the case is about, run PartingGrooving and read the results back from the shared
// object c. The later tests call Calc_hex_hm directly on a hand-set geometry, without groove.
// Inputs and results live in the same object, so table tests call renew before each case, or
// values of the previous case would count as input.
class PartingGroovingTest : public TurningTest {
 protected:
  // A 3 mm grooving insert plunging from 60 mm to 40 mm at an exact speed.
  void groove(double speed) {
    exactSpeed(speed);
    c->la = 3;
    c->re = 0.2;
    c->re2 = 0.2;
    c->fn = 0.1;
    c->dMin = 40;
    c->dMax = 60;
    c->n_max = 10000;
    c->Kc1 = 1800;
  }
  // n_max at which the rounded speed is reached exactly at diameter D.
  static double limitAt(double vc, double D) { return vc * 1000 / (kPi * D); }
};

TEST_F(PartingGroovingTest, StraightInsertHasTheChipThicknessOfTheFeed) {
  groove(150);
  ASSERT_TRUE(c->PartingGrooving()) << c->ErrMsg;
  // The main edge stands square to the feed, so hex equals fn. The mean hm is smaller because the
  // corners lengthen the engaged edge: 3 / (3 + 0.628 - 0.4) = 0.929, which gives hm = 0.0929.
  expectClose(0.1, c->hex, "hex");
  // Both corners engaged over a quarter circle beside the straight main edge.
  double hm_corr = 3 / (3 + kPi / 2 * (0.2 + 0.2) - 0.2 - 0.2);
  expectClose(0.1 * hm_corr, c->hm, "hm");
  expectClose(150 * 3 * 0.1, c->q, "q");
}

TEST_F(PartingGroovingTest, FeedIsCompletedFromHexOrHm) {
  groove(150);
  // A zero feed marks the value to be completed; hex is then the only one given, and fn must come
  // back as the same 0.12.
  c->fn = 0;
  c->hex = 0.12;
  ASSERT_TRUE(c->PartingGrooving()) << c->ErrMsg;
  expectClose(0.12, c->fn);
}

// HB = 0 leaves out the hardness correction, so Avc = 150 from groove has no effect and the base
// speed 10^2 = 100 remains. The tool life factor still applies: (15 / 30)^0.5 = 0.7071, so vc is
// 70.71.
TEST_F(PartingGroovingTest, WithoutHardnessDataTheSpeedKeepsItsToolLifeFactor) {
  groove(150);
  c->Vcc = 2;  // base speed 100
  c->HB = 0;
  c->TLife = 15;
  c->t = 30;
  c->Alpha = 0.5;
  ASSERT_TRUE(c->PartingGrooving()) << c->ErrMsg;
  EXPECT_NEAR(100 * std::sqrt(15.0 / 30.0), c->vc, 1e-12);
}

TEST_F(PartingGroovingTest, SpindleLimitAcrossThePlunge) {
  // At 150 m/min the limit is reached at 150000 / (pi * n_max): 4.8 mm for 10000 rpm, 47.7 mm for
  // 1000 and 95.5 mm for 500. Against the plunge from 60 to 40 mm this gives the three positions a
  // limit can take.
  struct Case {
    const char* name;
    double n_max;
    bool minLimited, maxLimited;
    double meanTo;  // the mean speed runs from dMin to here (0: to the limit diameter)
  } cases[] = {
      {"limit below the smallest diameter", 10000, false, false, 60},
      {"limit between the diameters", 1000, true, false, 60},
      {"limit above the largest diameter", 500, true, true, 0},
  };
  const double vc = 150, dMin = 40, dMax = 60, fn = 0.1;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    renew();
    groove(vc);
    c->n_max = k.n_max;
    ASSERT_TRUE(c->PartingGrooving()) << c->ErrMsg;
    double Dn = limitAt(vc, k.n_max);
    // VcMin and nMax belong to dMin, VcMax and nMin to dMax, since the smaller diameter needs the
    // higher spindle speed. With 1000 rpm only dMin is limited: VcMin falls to 125.7 while VcMax
    // stays at 150.
    expectClose(k.minLimited ? cuttingSpeed(k.n_max, dMin) : vc, c->VcMin, "VcMin");
    expectClose(k.maxLimited ? cuttingSpeed(k.n_max, dMax) : vc, c->VcMax, "VcMax");
    expectClose(k.minLimited ? k.n_max : spindleSpeed(vc, dMin), c->nMax, "nMax");
    expectClose(k.maxLimited ? k.n_max : spindleSpeed(vc, dMax), c->nMin, "nMin");
    // The plunge time ignores the limit and takes the mean speed over the whole plunge.
    double to = k.meanTo ? k.meanTo : Dn;
    // The mean diameter is (dMin + to) / 2, here 50 mm and 954.9 rpm in the first two cases. The
    // radial way is half the diameter difference, 10 mm or 100 revolutions at 0.1 mm, so Tc is
    // 0.105 minutes.
    double n_mean = vc * 1000 / ((dMin + to) * kPi / 2);
    expectClose((dMax - dMin) / (fn * 2 * n_mean), c->Tc, "Tc");
    expectClose(spindleSpeed(vc, dMin), c->n, "n at dMin, even above n_max");
  }
}

// When the limit is reached exactly at a diameter, the speed there is the rounded speed itself.
TEST_F(PartingGroovingTest, LimitExactlyAtADiameterStillGivesBothSpeeds) {
  struct Case {
    const char* name;
    bool atSmallest;
  } cases[] = {{"at the smallest diameter", true}, {"at the largest diameter", false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    renew();
    groove(150);
    // Neither branch around the limit may skip an assignment when the diameters are equal; a
    // leftover 999 would show that one did.
    c->VcMin = 999;  // left from an earlier calculation
    c->VcMax = 999;
    double D = k.atSmallest ? 40 : 60;
    c->n_max = limitAt(150, D);
    // Going from D to n_max and back can change the last bit, so the diameter is computed again
    // from n_max. Equality then holds exactly instead of falling just to one side of the limit.
    if (k.atSmallest) c->dMin = 150 * 1000 / (kPi * c->n_max);
    if (!k.atSmallest) c->dMax = 150 * 1000 / (kPi * c->n_max);
    ASSERT_TRUE(c->PartingGrooving()) << c->ErrMsg;
    expectClose(k.atSmallest ? 150 : cuttingSpeed(c->n_max, c->dMin), c->VcMin, "VcMin");
    expectClose(150, c->VcMax, "VcMax");
  }
}

TEST_F(PartingGroovingTest, SpeedPartConvertsTheSideAngleFromDegrees) {
  groove(150);
  c->a = 5;
  // False says that the angle is still in degrees. The converted value replaces a in the object: 5
  // degrees become 0.0873.
  bool bRadians = false;
  ASSERT_TRUE(c->Calc_Vc_PartingGrooving(bRadians)) << c->ErrMsg;
  expectClose(5.0 / 360 * (2 * kPi), c->a);
  EXPECT_EQ(c->VcRound, 150);
}

TEST_F(PartingGroovingTest, FeedCompletionRefusesMissingGeometryWithoutAnErrorNumber) {
  struct Case {
    const char* name;
    double KappaR, iC, re, ap;
    const char* ErrMsg;
  } cases[] = {
      {"no angle and no round insert", 0, 0, 0.8, 2, "Kr/iC"},
      {"angle without corner radius", 1.57, 0, 0, 2, "re"},
      {"no depth of cut", 1.57, 0, 0.8, 0, "ap"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    renew();
    // The 77 must survive the refusal: missing geometry is reported by the return value and ErrMsg
    // alone, and Err keeps what it held before.
    c->Err = 77;
    c->fn = 0.3;
    c->KappaR = k.KappaR;
    c->iC = k.iC;
    c->re = k.re;
    c->ap = k.ap;
    EXPECT_FALSE(c->Calc_hex_hm());
    EXPECT_EQ(c->ErrMsg, k.ErrMsg);
    EXPECT_EQ(c->Err, 77);
    EXPECT_EQ(c->hex, 0);
  }
}

// A round insert is given by iC alone: the call writes KappaR = pi and re = iC / 2 = 5 back into
// the object. The last row shows that only a zero angle counts as missing; -0.5 is accepted even
// without a corner radius.
TEST_F(PartingGroovingTest, FeedCompletionFillsTheOtherTwoValues) {
  struct Case {
    const char* name;
    double KappaR, iC, re, fn, hex, hm;
    double expectKappaR, expectRe;
  } cases[] = {
      {"round insert", 0, 10, 0, 0.3, 0, 0, kPi, 5},
      {"square shoulder from hex", kRight, 0, 0.8, 0, 0.3, 0, kRight, 0.8},
      {"negative angle passes the checks", -0.5, 0, 0, 0.3, 0, 0, -0.5, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    renew();
    c->KappaR = k.KappaR;
    c->iC = k.iC;
    c->re = k.re;
    c->ap = 2;
    c->fn = k.fn;
    c->hex = k.hex;
    c->hm = k.hm;
    ASSERT_TRUE(c->Calc_hex_hm()) << c->ErrMsg;
    EXPECT_EQ(c->KappaR, k.expectKappaR);
    EXPECT_EQ(c->re, k.expectRe);
    EXPECT_EQ(c->Err, 0);
  }
}

TEST_F(PartingGroovingTest, FeedCompletionRoundTripsBetweenTheThreeValues) {
  squareShoulder(0.8, 2);
  c->fn = 0.25;
  ASSERT_TRUE(c->Calc_hex_hm());
  double hm = c->hm;
  // Clearing fn and hex leaves hm as the only source, so the second call has to run the formulas
  // backwards.
  c->fn = 0;
  c->hex = 0;
  ASSERT_TRUE(c->Calc_hex_hm());
  expectClose(0.25, c->fn, "fn back from hm");
  expectClose(0.25, c->hex, "hex back from hm");
  EXPECT_EQ(c->hm, hm);
}

// With complete geometry but no feed value there is nothing to derive from; this counts as
// success, and the zeros stay.
TEST_F(PartingGroovingTest, FeedCompletionWithoutAnyFeedChangesNothing) {
  squareShoulder(0.8, 2);
  ASSERT_TRUE(c->Calc_hex_hm());
  EXPECT_EQ(c->fn, 0);
  EXPECT_EQ(c->hex, 0);
  EXPECT_EQ(c->hm, 0);
}

}  // namespace
}  // namespace turning_test
