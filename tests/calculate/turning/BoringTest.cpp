// SPDX-License-Identifier: MIT
// Rough step boring and fine boring: depth from the diameters, feeds per edge, boring-bar speed limits.
#include "TurningFixture.h"

namespace turning_test {
namespace {

// Checks the two boring calculations of the turning component. The helpers fill in a complete tool
// and hole, and each test then changes the few inputs it is about before calling BoringRough or
// BoringFine. Rough boring takes its depth from the two diameters and shares the feed among the
// edges; fine boring limits the speed by the overhang of the bar. Overrides have to follow the
// helper call, because the helpers write the same fields.
class BoringTest : public TurningTest {
 protected:
  // A step boring tool opening a 40 mm hole to 44 mm with a square-shouldered insert.
  void stepBore(double speed) {
    exactSpeed(2 * speed);  // boring runs at half the corrected base speed
    // The depth stays 0 because BoringRough derives it from the diameters.
    squareShoulder(0.4, 0);
    c->dMin = 40;
    c->dMax = 44;
    c->lz = 30;
    c->zn = 1;
  }
  // A boring bar finishing a 50 mm bore.
  void fineBore(double speed) {
    exactSpeed(2 * speed);
    squareShoulder(0.4, 0.25);
    c->dMin = 50;
    c->dMax = 50;
    c->lz = 30;
    c->zn = 1;
    c->fz = 0.1;
  }
};

TEST_F(BoringTest, RoughBoringNeedsTwoDifferentDiameters) {
  stepBore(150);
  c->dMax = 40;
  c->ap = 7;
  EXPECT_FALSE(c->BoringRough());
  EXPECT_EQ(c->Err, static_cast<int32_t>(0x80040208u));
  EXPECT_EQ(c->ErrMsg, "At least two different Dc!");
  // The refusal comes before the depth is derived, so the caller's ap survives.
  EXPECT_EQ(c->ap, 7);
  EXPECT_EQ(c->vc, 0);
}

TEST_F(BoringTest, RoughBoringDepthIsHalfTheDiameterStepWhateverApHeld) {
  struct Case {
    const char* name;
    double dMin, dMax, ap;
  } cases[] = {
      {"opening up", 40, 44, 2},
      {"diameters swapped", 44, 40, -2},
  };
  // The object is reused from case to case; stepBore and the lines after it set the inputs again,
  // and ap = 9 has to be overwritten each time.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    stepBore(150);
    c->fz = 0.1;
    c->ap = 9;
    c->dMin = k.dMin;
    c->dMax = k.dMax;
    ASSERT_TRUE(c->BoringRough()) << c->ErrMsg;
    // The depth is (dMax - dMin) / 2 and keeps its sign: (44 - 40) / 2 = 2, and (40 - 44) / 2 = -2
    // when swapped.
    EXPECT_EQ(c->ap, k.ap);
  }
}

// The chip thicknesses belong to one edge; the feed per revolution is that of all edges together.
TEST_F(BoringTest, RoughBoringFeedsPerEdgeAndPerRevolution) {
  struct Case {
    const char* name;
    double zn, fz, hex, hm;
  } cases[] = {
      {"feed per edge given", 2, 0.1, 0, 0},
      {"hex given with two edges", 2, 0, 0.1, 0},
      {"hm given with three edges", 3, 0, 0, 0.1 * 0.5 / (0.5 + 0.4 * (kPi / 2 - 1))},
  };
  // All three cases describe the same cut, so they must meet at this feed. The mean thickness is
  // 0.1 * 0.5 / (0.5 + 0.4 * 0.5708), about 0.0687, whichever value was given.
  const double fz = 0.1;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    renew();
    stepBore(150);
    c->zn = k.zn;
    c->fz = k.fz;
    c->hex = k.hex;
    c->hm = k.hm;
    c->dMin = 40;
    c->dMax = 41;  // ap 0.5, beyond the corner radius
    ASSERT_TRUE(c->BoringRough()) << c->ErrMsg;
    expectClose(fz, c->fz, "fz");
    expectClose(k.zn * fz, c->fn, "fn");
    expectClose(fz, c->hex, "hex");
    EXPECT_NEAR(fz * 0.5 / (0.5 + 0.4 * (kPi / 2 - 1)), c->hm, 1e-12);
    // The table feed moves all edges.
    expectClose(fz * k.zn * c->n, c->vf, "vf");
  }
}

TEST_F(BoringTest, RoughBoringResults) {
  stepBore(150);
  c->zn = 2;
  c->fz = 0.1;
  c->Kc1 = 2000;
  ASSERT_TRUE(c->BoringRough()) << c->ErrMsg;
  EXPECT_EQ(c->vc, 150);
  EXPECT_EQ(c->VcRound, 150);
  // About 1085 rpm, taken at dMax. With two edges the feed per revolution is 0.2, so Tc is 30 /
  // 217 = 0.138, q is 60 and Rt is 12.5.
  double n = spindleSpeed(150, 44);
  expectClose(n, c->n, "n at the largest diameter");
  expectClose(30 / (0.2 * n), c->Tc, "Tc over lz");
  expectClose(150 * 2 * 0.2, c->q, "q");
  expectClose(0.2 * 0.2 * 125 / 0.4, c->Rt, "Rt from the feed per revolution");
  EXPECT_GT(c->Pc, 0);
}

TEST_F(BoringTest, FineBoringBarSpeedIsCappedByItsOverhang) {
  struct Case {
    const char* name;
    bool SingleEdge;
    int16_t ToolType;
    // speed is what the bar would run at without a cap, vc what must remain. Steel bars (ToolType
    // 0) go by L3 / D21: 100 / 20 = 5 is capped at 90, while exactly 4 still allows 120. Carbide
    // bars (ToolType 1) go by L3 itself: 60 just below 16, 75 at 16 and 120 at 49. A speed under
    // its cap is left alone.
    double L3, D21, speed, vc;
  } cases[] = {
      {"steel bar longer than 4 x D", false, 0, 100, 20, 130, 90},
      {"steel bar of exactly 4 x D", false, 0, 100, 25, 130, 120},
      {"long steel bar below its cap", false, 0, 100, 20, 85, 85},
      {"carbide bar at 16 mm", false, 1, 16, 16, 80, 75},
      {"carbide bar below 16 mm", false, 1, 15.9, 16, 80, 60},
      {"carbide bar at 49 mm", false, 1, 49, 16, 80, 80},
      {"carbide bar at 49 mm, fast", false, 1, 49, 16, 130, 120},
      {"single edge, no bar data", true, 0, 0, 0, 200, 200},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    renew();
    fineBore(k.speed);
    c->SingleEdge = k.SingleEdge;
    c->ToolType = k.ToolType;
    c->L3 = k.L3;
    c->D21 = k.D21;
    ASSERT_TRUE(c->BoringFine()) << c->ErrMsg;
    EXPECT_EQ(c->vc, k.vc);
  }
}

TEST_F(BoringTest, FineBoringLimitsCompareMetricSpeedsAlsoInInch) {
  fineBore(130);
  c->L3 = 100;
  c->D21 = 20;
  c->Inch = true;
  ASSERT_TRUE(c->BoringFine()) << c->ErrMsg;
  EXPECT_EQ(c->vc, 90);
  // Rounding is done in ft/min, to the multiple of 5, and the result is stored back in m/min: 295
  // * 0.3048 = 89.916. The unrounded vc stays 90.
  expectClose(295 * 0.3048, c->VcRound);  // 90 m/min is 295.3 ft/min
}

TEST_F(BoringTest, FineBoringBarNeedsOverhangAndOnlyTheSteelBarItsDiameter) {
  struct Case {
    const char* name;
    int16_t ToolType;
    double L3, D21;
    const char* refusal;  // nullptr: accepted
  } cases[] = {
      {"no overhang", 0, 0, 20, "L3"},
      {"steel bar without diameter", 0, 100, 0, "D21"},
      {"carbide bar without diameter", 1, 40, 0, nullptr},
      {"carbide bar without overhang", 1, 0, 20, "L3"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    renew();
    fineBore(100);
    c->ToolType = k.ToolType;
    c->L3 = k.L3;
    c->D21 = k.D21;
    bool ok = c->BoringFine();
    if (k.refusal) {
      EXPECT_FALSE(ok);
      EXPECT_EQ(c->Err, kMissingValue);
      EXPECT_EQ(c->ErrMsg, k.refusal);
      EXPECT_EQ(c->fn, 0);  // nothing computed
    } else {
      EXPECT_TRUE(ok) << c->ErrMsg;
      // At an overhang of 40 the carbide cap of 75 applies to the requested 100.
      EXPECT_EQ(c->vc, 75);
    }
  }
}

TEST_F(BoringTest, FineBoringFeedPerEdgeFromAChipThickness) {
  fineBore(100);
  // A single-edge tool needs neither L3 nor D21, so the test can leave them out.
  c->SingleEdge = true;
  // Clears the feed set by fineBore, so that it has to be worked out from hex.
  c->fz = 0;
  c->hex = 0.1;
  c->zn = 1;
  ASSERT_TRUE(c->BoringFine()) << c->ErrMsg;
  EXPECT_GT(c->fn, 0);
  // The feed per edge is the feed per revolution divided by zn, hence equal for one edge.
  EXPECT_EQ(c->fz, c->fn);
  expectClose(spindleSpeed(100, 50), c->n);
  expectClose(c->fz * c->n, c->vf);
}

TEST_F(BoringTest, FineBoringWithoutEdgesCannotDivideTheFeed) {
  fineBore(100);
  c->SingleEdge = true;
  c->fz = 0;
  c->hex = 0.1;
  // A feed derived from hex is divided by zn, so zero edges end in error 11, reported through Err
  // and not thrown.
  c->zn = 0;
  EXPECT_FALSE(c->BoringFine());
  EXPECT_EQ(c->Err, 11);
  EXPECT_EQ(c->ErrMsg, "Division by zero");
}

}  // namespace
}  // namespace turning_test
