// SPDX-License-Identifier: MIT
// TurningCuttingEquations: worked values, the zero-divisor and out-of-domain rows, textbook checks.
#include <cmath>
#include <functional>
#include <limits>

#include "FormulaTest.h"
#include "Orvalis/ITurningCuttingEquations.h"

namespace {

using Turning = Orvalis::ITurningCuttingEquations;

class TurningCuttingEquationsTest : public FormulaTest {
 protected:
  void SetUp() override {
    FormulaTest::SetUp();
    tce = create<Turning>("Orvalis.TurningCuttingEquations");
  }
  std::shared_ptr<Turning> tce;
};

struct Case {
  const char* name;
  std::function<double(Turning&)> call;
  double expected;
};

void expectRows(Turning& tce, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectClose(c.call(tce), c.expected);
  }
}

// Each expected value is worked out by hand from the quantity's definition (the speed law
// 10^(Vca L^2 + Vcb L + Vcc) with L = log10 hex, Taylor's tool-life factor (TLife / t)^Alpha, the
// threading infeeds ap sqrt(k) / sqrt(nap - 1)), a handbook formula (n = 1000 vc / (pi D),
// P = 25.4 / TPI, vf = fz n z) or, where the component's own fit has no outside source (Ra, RMS), as
// the fit's arithmetic, which pins today's values:
//   speed law at hex 0.1: L = -1; 10^(-0.2 * 1 - 0.5 * -1 + 2.5) = 10^2.8
//   its peak: 10^(Vcc - Vcb^2 / (4 Vca)) = 10^(2.5 - 0.25 / -0.8) = 10^2.8125
//   first infeed of 5 passes, ap 1: sqrt(0.3) * 1 / sqrt(4) = sqrt(0.3) / 2; pass 4: sqrt(3) / 2
//   Ra(Rt 10) = 10^2 * 0.0021 + 10 * 0.1802 + 0.0343 = 0.21 + 1.802 + 0.0343 = 2.0463 um
//   RMS(Rt 10) = 10^2 * 0.0024 + 10 * 0.1945 + 0.0439 = 0.24 + 1.945 + 0.0439 = 2.2289 um
//   wiper: half the ideal profile's Rt = 1000 fn^2 / (8 re) = 1000 * 0.04 / 6.4 = 6.25 um, so 3.125 um
TEST_F(TurningCuttingEquationsTest, WorkedValues) {
  expectRows(
      *tce,
      {
          {"hardness correction", [](Turning& t) { return t.HBCorrection(200, 2, 0.5); },
           2 * std::sqrt(200.0)},
          {"spindle speed", [](Turning& t) { return t.n(100, 100); }, 100000 / (100 * PiLiteral)},
          {"pitch from threads per inch", [](Turning& t) { return t.P_mm(8); }, 3.175},
          {"lead of a two-start thread", [](Turning& t) { return t.LeadHelix(1.5, 2); }, 3},
          {"speed law at hex 0.1", [](Turning& t) { return t.vc0_above_peak(-0.2, 0.1, -0.5, 2.5); },
           std::pow(10.0, 2.8)},
          {"peak of the speed law", [](Turning& t) { return t.vc0_below_peak(-0.2, 0.1, -0.5, 2.5); },
           std::pow(10.0, 2.8125)},
          {"threading base speed", [](Turning& t) { return t.Vc0_thread(2); }, 100},
          {"tool life factor", [](Turning& t) { return t.t_comp(30, 15, 0.3); }, std::pow(2.0, 0.3)},
          {"tool life factor computed to 1", [](Turning& t) { return t.t_comp(15, 15, 0.3); }, 1},
          {"corner depth at 90 degrees", [](Turning& t) { return t.ap_r_max(0.8, PiLiteral / 2); }, 0.8},
          {"engaged corner angle at ap_r = re", [](Turning& t) { return t.kappa_ap_r(0.8, 0.8); },
           TruePi / 2},
          {"chip thickness ratio at ap = re", [](Turning& t) { return t.hex_corr(0.8, 0.8); }, 1},
          {"first infeed capped by i_max", [](Turning& t) { return t.ap_1(1, 5, 0.1); }, 0.1},
          {"first infeed", [](Turning& t) { return t.ap_1(1, 5, 1); }, std::sqrt(0.3) / 2},
          {"infeed of pass 4", [](Turning& t) { return t.ap_x(3, 1, 5, 1, 0.7); }, std::sqrt(3.0) / 2},
          {"infeed capped", [](Turning& t) { return t.ap_x(3, 1, 5, 0.1, 0.7); }, 0.4},
          {"Index 0 stays 0", [](Turning& t) { return t.ap_x(0, 1, 5, 0.1, 0); }, 0},
          {"Index 0 capped when 0 - old_ap exceeds i_max",
           [](Turning& t) { return t.ap_x(0, 1, 5, 0.1, -0.5); }, 0.1},
          {"Ra", [](Turning& t) { return t.Ra(10); }, 2.0463},
          {"RMS", [](Turning& t) { return t.RMS(10); }, 2.2289},
          {"wiper halves Rt", [](Turning& t) { return t.Rt_Wiper(0.2, 0.8); }, 3.125},
          {"straight path length", [](Turning& t) { return t.lm(20, 80, 40); }, 50},
          {"passes per edge", [](Turning& t) { return t.nap(15, 0.5); }, 30},
          {"table feed", [](Turning& t) { return t.vf(0.1, 1000, 4); }, 400},
      });
}

TEST_F(TurningCuttingEquationsTest, ErrorsGiveZero) {
  expectRows(
      *tce,
      {
          {"n at Dm 0", [](Turning& t) { return t.n(150, 0); }, 0},
          {"speed law overflow", [](Turning& t) { return t.vc0_above_peak(-0.2, 0.1, -0.5, 400); }, 0},
          {"peak with Vca 0", [](Turning& t) { return t.vc0_below_peak(0, 0.1, -0.5, 2.5); }, 0},
          {"negative tool life to a fractional power", [](Turning& t) { return t.t_comp(15, -15, 0.3); }, 0},
          {"feed from hex with ratio 0", [](Turning& t) { return t.fn__have_hex(0.2, 0); }, 0},
          {"feed from hm with ratio 0", [](Turning& t) { return t.fn__have_hm(0.2, 0); }, 0},
          {"ratio at re 0", [](Turning& t) { return t.hex_corr(0.5, 0); }, 0},
          {"ratio beyond the radius (negative root)", [](Turning& t) { return t.hex_corr(2, 0.8); }, 0},
          {"corner angle at re 0", [](Turning& t) { return t.kappa_ap_r(0.5, 0); }, 0},
          {"hm ratio 0 / 0", [](Turning& t) { return t.hm_corr(0, 0, 1, 0, 0); }, 0},
          {"grooving ratio 0 / 0", [](Turning& t) { return t.hm_corr_PG(0, 0, 0, 1, 1, 0, 0); }, 0},
          {"straight factor at Kr 0", [](Turning& t) { return t.fcomp_straight(0); }, 0},
          {"round factor at ap 0", [](Turning& t) { return t.fcomp_round(0.8, 0); }, 0},
          {"first infeed of a single pass", [](Turning& t) { return t.ap_1(1, 1, 0.1); }, 0},
          {"negative Index", [](Turning& t) { return t.ap_x(-1, 1, 5, 0.1, 0); }, 0},
          {"Index + 1 overflows 32 bits",
           [](Turning& t) { return t.ap_x(std::numeric_limits<int32_t>::max(), 1, 5, 0.1, 0); }, 0},
          {"Rt at re 0", [](Turning& t) { return t.Rt(0.2, 0); }, 0},
          {"time at fn 0", [](Turning& t) { return t.Tc(100, 0, 1000); }, 0},
          {"time 0 / 0", [](Turning& t) { return t.Tc(0, 0, 1000); }, 0},
          {"Tc2 over an empty range", [](Turning& t) { return t.Tc2(10, 0.2, 50, 50, 50, 1000, 2000); }, 0},
          {"T_min with Alpha 0", [](Turning& t) { return t.T_min(300, 1, 15, 0, 3000, 20); }, 0},
          {"T_opt with Alpha 1", [](Turning& t) { return t.T_opt(10, 50, 20, 80, 0.2, 300, 15, 1, 1); }, 0},
          {"plunge at n_mean 0", [](Turning& t) { return t.Tc_PG1(20, 80, 0.1, 0); }, 0},
          {"Pc at hm 0", [](Turning& t) { return t.Pc(200, 2, 0.2, 2000, 0); }, 0},
          {"passes at Tc 0", [](Turning& t) { return t.nap(15, 0); }, 0},
          {"non-finite argument",
           [](Turning& t) { return t.q(std::numeric_limits<double>::infinity(), 1, 1); }, 0},
      });
}

TEST_F(TurningCuttingEquationsTest, NoLogarithmOrToolLifeMeansNoCorrection) {
  expectRows(*tce,
             {
                 {"speed law at hex 0", [](Turning& t) { return t.vc0_above_peak(-0.2, 0, -0.5, 2.5); },
                  std::pow(10.0, 2.5)},
                 {"speed law at negative hex",
                  [](Turning& t) { return t.vc0_above_peak(-0.2, -1, -0.5, 2.5); }, std::pow(10.0, 2.5)},
                 {"TLife 0", [](Turning& t) { return t.t_comp(0, 15, 0.3); }, 1},
                 {"t 0", [](Turning& t) { return t.t_comp(15, 0, 0.3); }, 1},
                 {"both 0 with Alpha 0", [](Turning& t) { return t.t_comp(0, 0, 0); }, 1},
                 {"corner angle at ap_r 0", [](Turning& t) { return t.kappa_ap_r(0, 0.8); }, 0},
             });
}

TEST_F(TurningCuttingEquationsTest, PlungeTimes) {
  EXPECT_EQ(tce->Tc_PG1(20, 80, 0.1, 500), tce->Tc_PG1(80, 20, 0.1, 500));
  expectClose(tce->Tc_PG1(20, 80, 0.1, 500), 60 / (0.1 * 2 * 500));
  // Above D_n_max at n_mean, below it at the spindle limit that D_n_max stands for.
  const double vc = 200, Dn = 40, fn = 0.1;
  const double nMean = tce->n_mean(vc, 100, Dn), nMax = tce->n(vc, Dn);
  expectClose(tce->Tc_PG2(100, 20, fn, nMean, Dn),
              tce->Tc_PG1(100, Dn, fn, nMean) + tce->Tc_PG1(Dn, 20, fn, nMax));
  EXPECT_EQ(tce->Tc_PG2(50, 50, fn, 1000, 50), 0);
}

// Independent checks against the textbook forms, with the true pi.
TEST_F(TurningCuttingEquationsTest, TextbookValues) {
  const double vc = 200, D = 50, ap = 2, fn = 0.2, kc = 2000;
  expectClose(tce->n(vc, D), 1000 * vc / (TruePi * D));
  expectClose(tce->vc_StartStop(tce->n(vc, D), D), vc);
  expectClose(tce->D_n_max(vc, 2000), 1000 * vc / (TruePi * 2000));
  expectClose(tce->n_mean(vc, 40, 60), 1000 * vc / (TruePi * 50));
  expectClose(tce->q(vc, ap, fn), 80);  // Q = vc * ap * fn in cm3/min
  expectClose(tce->Qz__Boring(vc, ap, fn), 80);
  expectClose(tce->Pc(vc, ap, fn, kc, 0.4), vc * ap * fn * kc / 60000);  // hm = 0.4: no chip correction
  expectClose(tce->Pc(vc, ap, fn, kc, 0.2), std::pow(2.0, 0.29) * vc * ap * fn * kc / 60000);
  expectClose(tce->Rt(0.2, 0.8), 0.2 * 0.2 / (8 * 0.8) * 1000);  // Rt = fn^2 / (8 re)
  expectClose(tce->lambda(2, 20), std::atan(2 / (TruePi * 20)) * 180 / TruePi);
  expectClose(tce->hex(fn, tce->fcomp_straight(TruePi / 4)), fn / std::sin(TruePi / 4));
  expectClose(tce->hm(fn, 0.5), 0.1);
  expectClose(tce->ap_r_max(0.8, TruePi / 3), 0.4);
  // Removal along a straight path: mean circumference * ap * lm per unit time.
  expectClose(tce->Qz(50, 2, 40, 60, 0.5), 50 * 2 * TruePi * 50 / 0.5 / 1000);
  // Time of one path: length / (fn * n).
  expectClose(tce->Tc(100, 0.2, 1000), 0.5);
  // Mean chip thickness ratio: on a straight edge beyond the corner it tends to sin(kappa).
  expectClose(tce->hm_corr(0, 4, TruePi / 6, 0, 0), 0.5);
  expectClose(tce->hm_corr_PG(0, 0, 3, TruePi / 2, TruePi / 2, 0, 0), 1);
}

// T_min and T_opt are the tool lives that meet their defining equations.
TEST_F(TurningCuttingEquationsTest, ToolLivesSolveTheirEquations) {
  const double Vc0 = 300, HB = 0.9, TLife = 15, Alpha = 0.25;
  const double nMax = 3000, DmMin = 20, DmMax = 80, lm = 50, fn = 0.2, nap = 10;
  double t = tce->T_min(Vc0, HB, TLife, Alpha, nMax, DmMin);
  expectClose(Vc0 * HB * std::pow(TLife / t, Alpha), PiLiteral * DmMin * nMax / 1000);
  t = tce->T_opt(nap, lm, DmMin, DmMax, fn, Vc0, TLife, Alpha, HB);
  double vc = Vc0 * HB * std::pow(TLife / t, Alpha);
  expectClose(nap * lm / (fn * tce->n_mean(vc, DmMin, DmMax)), t);
}

// With the spindle limit reached only at the smallest diameter, the whole path runs at n_mean.
TEST_F(TurningCuttingEquationsTest, Tc2WithoutALimitedPartIsTc) {
  expectClose(tce->Tc2(50, 0.2, 20, 80, 20, 1000, 2000), tce->Tc(50, 0.2, 1000));
}

}  // namespace
