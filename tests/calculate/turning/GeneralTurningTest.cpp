// SPDX-License-Identifier: MIT
// General turning: the textbook quantities, the spindle-speed limit, tool life or passes given.
#include <numbers>

#include "TurningFixture.h"

namespace turning_test {
namespace {

class GeneralTurningTest : public TurningTest {
 protected:
  // Longitudinal turning of a shaft with a square-shouldered insert, tool life at the grade's own.
  void shaft(double D) {
    squareShoulder(0.8, 2);
    c->fn = 0.3;
    c->dMin = D;
    c->dMax = D;
    c->lz = 120;
    c->TLife = 15;
    c->t = 15;
    c->Alpha = 0.25;
    c->n_max = 4000;
    c->Kc1 = 1800;
  }
};

// The quantities a machinist computes by hand from vc, fn, ap and re, against the component's results.
TEST_F(GeneralTurningTest, AgreesWithTheTextbookFormulas) {
  constexpr double pi = std::numbers::pi;
  shaft(60);
  c->Vca = -0.2;
  c->Vcb = -0.8;
  c->Vcc = 2.0;
  c->HB = 180;
  c->Avc = 36.9;
  c->Bvc = -0.7;
  ASSERT_TRUE(c->GeneralTurning()) << c->ErrMsg;

  // The speed law by hand. Square shoulder (Kr 90 deg): the chip-thickness depth is re = 0.8, so
  // hex = fn * sqrt(0.8 * 2 / 0.8 - 1) = 0.3. L = log10(0.3) = -0.5228787; the law's peak lies at
  // hex = 10^(-Vcb / (2 Vca)) = 10^(-2) = 0.01 mm, below the feed, so the falling side counts:
  //   vc0 = 10^(Vca L^2 + Vcb L + Vcc) = 10^(-0.2 * 0.2734022 + 0.4183030 + 2) = 10^2.3636226 = 231.00563
  // The tool life is the grade's own (factor 1); the hardness factor is 36.9 * 180^-0.7 = 0.9734992:
  //   vc = 231.00563 * 0.9734992 = 224.88380 m/min, shown as the nearest multiple of 5: 225.
  EXPECT_NEAR(c->vc, 224.88380, 1e-5);
  EXPECT_EQ(c->VcRound, 225);

  const double fn = 0.3, ap = 2, re = 0.8, D = 60, lz = 120, vc = 225;

  // Square shoulder: the chip is as thick as the feed, and thinner on average over the engaged edge.
  expectClose(fn, c->hex, "hex");
  double hm = fn * ap / (ap + re * (pi / 2 - 1));
  expectClose(hm, c->hm, "hm");

  double n = 1000 * vc / (pi * D);
  expectClose(n, c->nMax, "nMax");
  expectClose(n, c->nMin, "nMin");
  expectClose(vc, c->VcMax, "VcMax");
  expectClose(lz / (fn * n), c->Tc, "Tc");
  expectClose(vc * ap * fn, c->q, "Q in cm3/min");
  double kc = c->Kc1 * std::pow(0.4 / hm, 0.29);
  expectClose(vc * ap * fn * kc / 60000, c->Pc, "Pc in kW");
  double Rt = 1000 * fn * fn / (8 * re);
  expectClose(Rt, c->Rt, "Rt in um");
  // The component's Ra is fitted to measured surfaces; the ideal profile gives about a quarter of Rt.
  EXPECT_NEAR(Rt / 4, c->Ra, 0.2 * Rt / 4);
  EXPECT_GT(c->RMS, c->Ra);
  expectClose(c->t / c->Tc, c->nap, "passes per edge");
}

TEST_F(GeneralTurningTest, SpindleLimitDecidesTheMeanSpeedAndTheCuttingTime) {
  enum class Mean { AtLimit, FromDnToDMax, WholeRange };
  struct Case {
    const char* name;
    double n_max;
    bool dMaxAtDn;  // dMax set to exactly the diameter where n_max is reached
    Mean mean;
  } cases[] = {
      {"limit above the largest diameter", 1000, false, Mean::AtLimit},
      {"limit between the diameters", 2000, false, Mean::FromDnToDMax},
      {"limit below the smallest diameter", 5000, false, Mean::WholeRange},
      {"limit exactly at the largest diameter", 1000, true, Mean::AtLimit},
  };
  const double vc = 200, dMin = 20, lz = 50, fn = 0.2;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    renew();
    exactSpeed(vc);
    squareShoulder(0.8, 2);
    c->fn = fn;
    c->dMin = dMin;
    double Dn = vc * 1000 / (kPi * k.n_max);
    double dMax = k.dMaxAtDn ? Dn : 40;
    c->dMax = dMax;
    c->lz = lz;
    c->n_max = k.n_max;
    ASSERT_TRUE(c->GeneralTurning()) << c->ErrMsg;
    ASSERT_EQ(c->VcRound, vc);

    double lm = std::sqrt(lz * lz + (dMax - dMin) * (dMax - dMin) / 4);
    double nAtDMin = dMin <= Dn ? k.n_max : spindleSpeed(vc, dMin);
    double nAtDMax = dMax <= Dn ? k.n_max : spindleSpeed(vc, dMax);
    expectClose(nAtDMin, c->nMax, "nMax");
    expectClose(nAtDMax, c->nMin, "nMin");
    expectClose(cuttingSpeed(nAtDMin, dMin), c->VcMin, "VcMin");
    expectClose(cuttingSpeed(nAtDMax, dMax), c->VcMax, "VcMax");
    switch (k.mean) {
      case Mean::AtLimit:
        expectClose(lm / (fn * k.n_max), c->Tc, "Tc");
        break;
      case Mean::FromDnToDMax: {
        // At the limit from dMin to Dn, at the mean speed of the rest above it.
        double n_mean = vc * 1000 / ((dMax + Dn) * kPi / 2);
        double Tc = ((Dn - dMin) / k.n_max + (dMax - Dn) / n_mean) * (lm / ((dMax - dMin) * fn));
        expectClose(Tc, c->Tc, "Tc");
        break;
      }
      case Mean::WholeRange:
        expectClose(lm / (fn * (vc * 1000 / ((dMin + dMax) * kPi / 2))), c->Tc, "Tc");
        break;
    }
  }
}

TEST_F(GeneralTurningTest, ToolLifeGivenMustLieWithinAThirdAndThreeTimesTheGradesToolLife) {
  struct Case {
    const char* name;
    double TLife;
    double t;
    int32_t Err;  // 0: accepted
    const char* ErrMsg;
  } cases[] = {
      {"a third of TLife", 15, 5, 0, ""},
      {"below a third", 15, 4.99, static_cast<int32_t>(0x80040204u), "out of range - choose larger value!"},
      {"three times TLife", 15, 45, 0, ""},
      {"above three times", 15, 45.01, static_cast<int32_t>(0x80040205u),
       "out of range - choose smaller value!"},
      {"no grade tool life, t given", 0, 10, static_cast<int32_t>(0x80040205u),
       "out of range - choose smaller value!"},
      {"neither given", 0, 0, 0, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    renew();
    exactSpeed(200);
    shaft(60);
    c->TLife = k.TLife;
    c->t = k.t;
    bool ok = c->GeneralTurning();
    EXPECT_EQ(ok, k.Err == 0);
    EXPECT_EQ(c->Err, k.Err);
    EXPECT_EQ(c->ErrMsg, k.ErrMsg);
    EXPECT_GT(c->VcRound, 0);  // written before the check, kept after a refusal
    if (ok) {
      EXPECT_EQ(c->t, k.t);
      expectClose(k.t / c->Tc, c->nap);
    } else {
      EXPECT_EQ(c->t, k.TLife);
      EXPECT_EQ(c->nap, 0);
    }
  }
}

TEST_F(GeneralTurningTest, PassesGivenGiveTheToolLifeTheyUseUp) {
  exactSpeed(200);
  shaft(60);
  c->nap = 40;
  ASSERT_TRUE(c->GeneralTurning()) << c->ErrMsg;
  EXPECT_EQ(c->nap, 40);
  EXPECT_GT(c->t, 5);
  EXPECT_LT(c->t, 45);
  // The speed follows the tool life, so the passes fill it up to the rounding of the speed.
  EXPECT_NEAR(c->t, c->nap * c->Tc, 0.01 * c->t);
  EXPECT_NEAR(c->vc, 200 * std::pow(15 / c->t, 0.25), 1e-9);
}

TEST_F(GeneralTurningTest, PassesGivenAreRefusedOutsideTheToolLifeRange) {
  struct Case {
    const char* name;
    double nap;
    double dMin;
    double n_max;
    int32_t Err;
    const char* ErrMsg;
  } cases[] = {
      {"facing to the centre", 40, 0, 4000, static_cast<int32_t>(0x80040203u),
       "out of range - max RPM would be reached!"},
      {"spindle limit too low for the speed", 40, 60, 100, static_cast<int32_t>(0x80040203u),
       "out of range - max RPM would be reached!"},
      {"too few passes", 10, 60, 4000, static_cast<int32_t>(0x80040204u),
       "out of range - choose larger value!"},
      {"too many passes", 200, 60, 4000, static_cast<int32_t>(0x80040205u),
       "out of range - choose smaller value!"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    renew();
    exactSpeed(200);
    shaft(60);
    c->dMin = k.dMin;
    c->n_max = k.n_max;
    c->nap = k.nap;
    EXPECT_FALSE(c->GeneralTurning());
    EXPECT_EQ(c->Err, k.Err);
    EXPECT_EQ(c->ErrMsg, k.ErrMsg);
    EXPECT_EQ(c->t, 15);
    EXPECT_EQ(c->nap, 0);
  }
}

TEST_F(GeneralTurningTest, RoundInsertTakesItsAngleAndRadiusFromTheDiameter) {
  exactSpeed(200);
  shaft(60);
  c->KappaR = 1;
  c->re = 0.8;
  c->iC = 12;
  ASSERT_TRUE(c->GeneralTurning()) << c->ErrMsg;
  EXPECT_EQ(c->KappaR, 3.14159265358979);
  EXPECT_EQ(c->re, 6);
}

TEST_F(GeneralTurningTest, WithoutAnyFeedTheSpeedLawUsesZeroForTheLogarithm) {
  shaft(60);
  c->fn = 0;
  c->Vca = 0.3;
  c->Vcb = -0.5;
  c->Vcc = 2;
  c->HB = 1;
  c->Avc = 1;
  c->Bvc = 1;
  ASSERT_TRUE(c->GeneralTurning()) << c->ErrMsg;
  EXPECT_EQ(c->fn, 0);
  EXPECT_EQ(c->hex, 0);
  EXPECT_EQ(c->hm, 0);
  expectClose(100, c->vc);
  EXPECT_EQ(c->Tc, 0);
  EXPECT_EQ(c->q, 0);
  EXPECT_EQ(c->Pc, 0);
}

TEST_F(GeneralTurningTest, FeedIsCompletedFromTheFirstValueGiven) {
  struct Case {
    const char* name;
    double fn, hex, hm;
  } cases[] = {
      {"from fn", 0.3, 0, 0},
      {"from hex", 0, 0.3, 0},
      {"from hm", 0, 0, 0.3 * 2 / (2 + 0.8 * (std::numbers::pi / 2 - 1))},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    renew();
    exactSpeed(200);
    shaft(60);
    c->fn = k.fn;
    c->hex = k.hex;
    c->hm = k.hm;
    ASSERT_TRUE(c->GeneralTurning()) << c->ErrMsg;
    expectClose(0.3, c->fn, "fn");
    expectClose(0.3, c->hex, "hex");
    expectClose(0.3 * 2 / (2 + 0.8 * (std::numbers::pi / 2 - 1)), c->hm, "hm");
  }
}

TEST_F(GeneralTurningTest, WiperHalvesTheRoughnessOfStraightCutsOnly) {
  struct Case {
    const char* name;
    bool Wiper;
    double dMin, dMax, lz;
    double RtFactor;  // of fn^2 * 125 / re
  } cases[] = {
      {"longitudinal with wiper", true, 60, 60, 120, 0.5},
      {"facing with wiper", true, 20, 60, 0, 0.5},
      {"profile with wiper", true, 40, 60, 120, 1},
      {"longitudinal without wiper", false, 60, 60, 120, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    renew();
    exactSpeed(200);
    shaft(60);
    c->Wiper = k.Wiper;
    c->dMin = k.dMin;
    c->dMax = k.dMax;
    c->lz = k.lz;
    ASSERT_TRUE(c->GeneralTurning()) << c->ErrMsg;
    expectClose(k.RtFactor * 0.3 * 0.3 * 125 / 0.8, c->Rt);
  }
}

TEST_F(GeneralTurningTest, ZeroChipThicknessFactorAtThePeakTestIsADivisionByZero) {
  exactSpeed(200);
  shaft(60);
  c->Vca = -0.2;  // the peak test divides by the chip-thickness factor, 0 without a corner radius
  c->re = 0;
  EXPECT_FALSE(c->GeneralTurning());
  EXPECT_EQ(c->Err, 11);
  EXPECT_EQ(c->ErrMsg, "Division by zero");
}

}  // namespace
}  // namespace turning_test
