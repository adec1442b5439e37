// SPDX-License-Identifier: MIT
// MillingCuttingEquations: engagement edge cases, inverse pairs, error rows and textbook checks.
#include <cmath>
#include <functional>

#include "FormulaTest.h"
#include "Orvalis/IMillingCuttingEquations.h"

namespace {

using Milling = Orvalis::IMillingCuttingEquations;

// Checks the milling formulas on an object that the fixture creates anew for every test. Tables of
// named calls cover edge cases and errors, where a failed calculation is expected to give exactly
// 0 or a stated fallback. Other tests tie formulas to one another: a chip thickness is turned back
// into its feed, circular milling is compared with an equivalent straight cut, and the textbook
// test passes results from one call to the next. One member is expected to raise its overflow
// instead of giving 0.
class MillingCuttingEquationsTest : public FormulaTest {
 protected:
  void SetUp() override {
    // The base has to run first: it sets the program folder that creation reads and pins the
    // locale.
    FormulaTest::SetUp();
    mce = create<Milling>("Orvalis.MillingCuttingEquations");
  }
  std::shared_ptr<Milling> mce;
};

struct Case {
  const char* name;
  std::function<double(Milling&)> call;
  double expected;
};

// A failed row is reported under its name and the rest still run. An expected 0 is compared
// exactly, other values within a relative 1e-12.
void expectRows(Milling& mce, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectClose(c.call(mce), c.expected);
  }
}

// Built from the library's shorter pi literal, so it differs from TruePi / 2 in the last digits.
// The difference is far below the tolerance of expectClose and shows up only in exact comparisons.
constexpr double Right = PiLiteral / 2;  // Radians(90)

// Worked rows: at 45 degrees the diameter grows by 2 * 5 / tan(45), from 50 to 60. A quarter of
// the diameter gives the arc cosine of 1 - 2 * 10 / 40 = 0.5, which is 60 degrees. At the angle
// 1e-310 the quotient passes the largest double, and the plain diameter 50 is expected instead.
// For aeo = Dap the cosine is -1 and the expected angle is 0, not a half turn.
TEST_F(MillingCuttingEquationsTest, EngagementGeometry) {
  expectRows(
      *mce,
      {
          {"Dap_Straight at Kr 0 is Dc", [](Milling& m) { return m.Dap_Straight(50, 5, 0); }, 50},
          {"Dap_Straight at a right angle", [](Milling& m) { return m.Dap_Straight(50, 5, Right); }, 50},
          {"Dap_Straight at ap 0", [](Milling& m) { return m.Dap_Straight(50, 0, TruePi / 4); }, 50},
          {"Dap_Straight at 45 degrees", [](Milling& m) { return m.Dap_Straight(50, 5, TruePi / 4); }, 60},
          {"Dap_Straight overflow gives Dc", [](Milling& m) { return m.Dap_Straight(50, 5, 1e-310); }, 50},
          {"Kr at ap = iC/2", [](Milling& m) { return m.Kr(6, 12); }, TruePi / 2},
          {"Kr beyond iC/2 is Radians(90)", [](Milling& m) { return m.Kr(8, 12); }, Right},
          {"Kr at ap 0", [](Milling& m) { return m.Kr(0, 12); }, 0},
          {"Kr of a quarter depth", [](Milling& m) { return m.Kr(3, 12); }, TruePi / 3},
          {"Dap__Round at Kr 0 is Dc", [](Milling& m) { return m.Dap__Round(50, 12, 0); }, 50},
          {"Dap__Round at a right angle", [](Milling& m) { return m.Dap__Round(50, 12, TruePi / 2); }, 62},
          {"aeo", [](Milling& m) { return m.aeo(5, 20); }, 25},
          {"fi_ei at the edge", [](Milling& m) { return m.fi_ei(0, 40); }, 0},
          {"fi_ei at the centre", [](Milling& m) { return m.fi_ei(20, 40); }, TruePi / 2},
          {"fi_eo at aeo = Dap is 0", [](Milling& m) { return m.fi_eo(40, 40); }, 0},
          {"fi_eo at a quarter", [](Milling& m) { return m.fi_eo(10, 40); }, TruePi / 3},
          {"fi_ae", [](Milling& m) { return m.fi_ae(2, 0.5); }, 1.5},
          {"a_le_90", [](Milling& m) { return m.a_le_90(40, 10, 2); }, 8},
          {"a_gt_90", [](Milling& m) { return m.a_gt_90(40, 25); }, 5},
          {"z_fz without a chip", [](Milling& m) { return m.z_fz_Intern(80, 100, 40, 0); }, 0},
      });
  // At ap = iC/2 the angle is still the arc cosine (full-precision pi/2), beyond it Radians(90).
  EXPECT_EQ(mce->Kr(6, 12), TruePi / 2);
  // Just past the limit the expected value changes to the one from the literal. These two checks
  // are exact because a tolerance could not tell the two values apart.
  EXPECT_EQ(mce->Kr(6.000001, 12), PiLiteral / 2);
}

// The thinning rows use the factor sqrt(1 - (2a / Dap)^2). For a = 12 and Dap = 40 it is sqrt(1 -
// 0.36) = 0.8, so a chip of 0.1 needs a feed of 0.125, and that feed gives 0.1 back. At a = 0 the
// factor is 1 and the sine of the angle is all that remains; with 2a = 50 beyond 40 the root has
// no real value, and 0 is expected.
TEST_F(MillingCuttingEquationsTest, FeedAndMaximumChipThickness) {
  const double sin30 = std::sin(TruePi / 6);
  expectRows(*mce,
             {
                 {"fz__General with 2a > Dap", [](Milling& m) { return m.fz__General(0.1, 1, 25, 40); }, 0},
                 {"hex with 2a > Dap", [](Milling& m) { return m.hex(0.1, 1, 25, 40); }, 0},
                 {"fz__General at a 0", [](Milling& m) { return m.fz__General(0.1, TruePi / 6, 0, 40); },
                  0.1 / sin30},
                 {"hex at a 0", [](Milling& m) { return m.hex(0.2, TruePi / 6, 0, 40); }, 0.2 * sin30},
                 {"fz__General with thinning",
                  [](Milling& m) { return m.fz__General(0.1, TruePi / 2, 12, 40); }, 0.125},
                 {"hex with thinning", [](Milling& m) { return m.hex(0.125, TruePi / 2, 12, 40); }, 0.1},
                 {"fz", [](Milling& m) { return m.fz(0.1, TruePi / 6); }, 0.1 / sin30},
                 {"hex__have_fz", [](Milling& m) { return m.hex__have_fz(0.2, TruePi / 6); }, 0.2 * sin30},
                 {"fz__Internal", [](Milling& m) { return m.fz__Internal(0.01, 100, 40, TruePi / 2); }, 0.3},
                 {"fz__External", [](Milling& m) { return m.fz__External(0.01, 100, 40, TruePi / 2); }, 0.7},
             });
}

// A GammaNoll of 10 takes ten percent off, hence the factor 0.9. The two hardness factors take the
// same three numbers in a different order, the hardness second in one and first in the other, and
// must agree. A thickness of 0 would be raised to the power -0.25, which is a division by zero, so
// 0 is expected.
TEST_F(MillingCuttingEquationsTest, SpecificCuttingForce) {
  expectRows(
      *mce,
      {
          {"hm 0 with a positive exponent", [](Milling& m) { return m.Kc(1500, 0, 0.25, 0); }, 0},
          {"GammaNoll 0", [](Milling& m) { return m.Kc(1500, 0.1, 0.25, 0); }, 1500 * std::pow(0.1, -0.25)},
          {"GammaNoll 10", [](Milling& m) { return m.Kc(1500, 0.1, 0.25, 10); },
           0.9 * 1500 * std::pow(0.1, -0.25)},
          {"Kc1 hardness factor (Aks, HB, Bks)",
           [](Milling& m) { return m.HBCorrection_Kc1(1.2, 200, -0.1); }, 1.2 * std::pow(200.0, -0.1)},
          {"speed hardness factor (HB, Avc, Bvc)", [](Milling& m) { return m.HBCorrection(200, 1.2, -0.1); },
           1.2 * std::pow(200.0, -0.1)},
          {"0 to a negative power", [](Milling& m) { return m.HBCorrection(0, 1.2, -0.1); }, 0},
      });
}

// Each hm formula and its fz inverse: feeding the result of one into the other gives the start back.
TEST_F(MillingCuttingEquationsTest, ChipThicknessFormulasHaveExactInverses) {
  // The values keep every formula inside its valid range: ae is below Dap, ap is below iC / 2, and
  // Dm is larger than Dap.
  const double ae = 12, Kr = TruePi / 3, Dap = 40, fi_ae = 1.2, ap = 2, iC = 10;
  const double Dm = 100, Dw = 90, DwOut = 110;
  // The lambdas hide the differing parameter orders: in the circular round formulas the thickness
  // takes ap, iC, ae, while its inverse takes ae, ap, iC.
  struct Pair {
    const char* name;
    std::function<double(Milling&, double)> hm, fz;
  } pairs[] = {
      {"general straight",
       [&](Milling& m, double fz) { return m.hm__GeneralStraight(ae, fz, Kr, Dap, fi_ae); },
       [&](Milling& m, double hm) { return m.fz__GeneralStraight_have_hm(ae, hm, Kr, Dap, fi_ae); }},
      {"general round", [&](Milling& m, double fz) { return m.hm__GeneralRound(ae, fz, ap, Dap, fi_ae, iC); },
       [&](Milling& m, double hm) { return m.fz__GeneralRound_have_hm(ae, hm, ap, Dap, fi_ae, iC); }},
      {"internal straight",
       [&](Milling& m, double fz) { return m.hm__InternalStraight(fz, Dap, Dm, Dw, ae); },
       [&](Milling& m, double hm) { return m.fz__InternalStraight_have_hm(hm, Dap, Dm, Dw, ae); }},
      {"external straight",
       [&](Milling& m, double fz) { return m.hm__ExternalStraight(fz, Dap, Dm, DwOut, ae); },
       [&](Milling& m, double hm) { return m.fz__ExternalStraight_have_hm(hm, Dap, Dm, DwOut, ae); }},
      {"internal round",
       [&](Milling& m, double fz) { return m.hm__InternalRound(fz, Dap, Dm, Dw, ap, iC, ae); },
       [&](Milling& m, double hm) { return m.fz__InternalRound_have_hm(hm, Dap, Dm, Dw, ae, ap, iC); }},
      {"external round",
       [&](Milling& m, double fz) { return m.hm__ExternalRound(fz, Dap, Dm, DwOut, ap, iC, ae); },
       [&](Milling& m, double hm) { return m.fz__ExternalRound_have_hm(hm, Dap, Dm, DwOut, ae, ap, iC); }},
  };
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.name);
    double hm = p.hm(*mce, 0.15);
    // A trapped error would give 0, so this shows that the thickness formula failed before its
    // inverse is tried.
    EXPECT_GT(hm, 0);
    expectClose(p.fz(*mce, hm), 0.15);
  }
}

TEST_F(MillingCuttingEquationsTest, CircularInterpolationAtFullEngagement) {
  // ae = Dap: the engagement angle is the half turn Pi, not ArcCos(-1) = 0.
  const double fz = 0.1, Dap = 40, Dm = 100, Dw = 90;
  // The expected value is 1900 * 0.1 / (2 * 40 * 60 * pi), about 0.0126. Taking the angle from
  // ArcCos(-1) = 0 would lead to a division by zero instead.
  expectClose(mce->hm__InternalStraight(fz, Dap, Dm, Dw, Dap),
              (Dm * Dm - Dw * Dw) * fz / (2 * Dap * (Dm - Dap) * TruePi));
  EXPECT_EQ(mce->hm__InternalStraight(fz, Dap, Dm, Dw, 0), 0);  // no engagement: division by a zero angle
  EXPECT_EQ(mce->hm__ExternalRound(fz, Dap, Dm, 110, 0, 10, 12), 0);  // ap 0: no round-insert angle
}

// Most rows bring a divisor to 0, such as Dm - Dap when both are 40; others overflow or lack a
// real result. The last row differs: its 40 is 20 * 2 * 1000 / 1000.
TEST_F(MillingCuttingEquationsTest, ErrorsGiveZero) {
  expectRows(
      *mce, {
                {"n at Dap 0", [](Milling& m) { return m.n(200, 0); }, 0},
                {"torque at vc 0", [](Milling& m) { return m.Mc(5, 40, 0); }, 0},
                {"n_Calc at fz 0", [](Milling& m) { return m.n_Calc(0, 4, 1000); }, 0},
                {"Vfm at Dm = Dap", [](Milling& m) { return m.Vfm__Internal(1000, 40, 40); }, 0},
                {"ae_Intern at Dm = Dap", [](Milling& m) { return m.ae_Intern(40, 30, 40); }, 0},
                {"z_fz at Dw 0", [](Milling& m) { return m.z_fz_Intern(0, 100, 40, 0.1); }, 0},
                {"fz at Kr 0", [](Milling& m) { return m.fz(0.1, 0); }, 0},
                {"fz__Internal at Kr 0", [](Milling& m) { return m.fz__Internal(0.01, 100, 40, 0); }, 0},
                {"speed law at Dap 0", [](Milling& m) { return m.vc(300, -0.5, 0.1, 10, 0); }, 0},
                {"speed law at negative Dap", [](Milling& m) { return m.vc(300, -0.5, 0.1, 10, -40); }, 0},
                {"speed law overflow", [](Milling& m) { return m.vc(300, 1000, 1, 1000, 1); }, 0},
                {"hm at fi_ae 0", [](Milling& m) { return m.hm__GeneralStraight(10, 0.1, 1, 40, 0); }, 0},
                {"round hm at ap 0", [](Milling& m) { return m.hm__GeneralRound(10, 0.1, 0, 40, 1, 10); }, 0},
                {"Q__Internal at Dm = Dap", [](Milling& m) { return m.Q__Internal(2, 1000, 40, 30, 40); }, 0},
                // The private angle traps its own error and gives 0, leaving the rectangle Dc * ap.
                {"ballnose Q at iC 0",
                 [](Milling& m) { return m.Q__ae_eq_Dap__GeneralBallnose(20, 2, 0, 1000); }, 40},
            });
}

TEST_F(MillingCuttingEquationsTest, Vc1TrapsNothing) {
  // The ordinary case first: 40 * 1000 * pi / 1000.
  expectClose(mce->Vc1(40, 1000, PiLiteral), 40 * PiLiteral);
  // The product 1e600 is beyond a double. The error must reach the caller, where the other
  // formulas tested for overflow give 0 or a fallback.
  expectError(automation::err::Overflow, [&] { mce->Vc1(1e300, 1e300, PiLiteral); });
  auto byName = automation::createObject("Orvalis.MillingCuttingEquations");
  // The call by name must pass the same error number on, neither swallowing nor replacing it.
  expectError(automation::err::Overflow, [&] { byName->call("Vc1", {1e300, 1e300, PiLiteral}); });
}

// Independent checks against the textbook forms, with the true pi.
TEST_F(MillingCuttingEquationsTest, TextbookValues) {
  // With these inputs n is about 1989.4 and vf about 1193.7. Both feed the checks below, so an
  // early failure carries on into later ones.
  const double vc = 250, Dap = 40, zc = 4, fz = 0.15, ap = 3, ae = 10, kc = 1800;
  const double n = mce->n(vc, Dap);
  expectClose(n, 1000 * vc / (TruePi * Dap));
  const double vf = mce->vf(n, zc, fz);
  expectClose(vf, n * zc * fz);
  expectClose(mce->n_Calc(fz, zc, vf), n);
  expectClose(mce->Q__ae_lt_Dap(ap, ae, vf), ae * ap * vf / 1000);  // Q = ap * ae * vf in cm3/min
  // With the full diameter engaged, 40 * 3 * 1193.7 / 1000 is about 143.2, against 35.8 for ae =
  // 10.
  expectClose(mce->Q__ae_eq_Dap(Dap, Dap, ap, vf), Dap * ap * vf / 1000);
  const double Pc = mce->Pc(ap, ae, vf, kc);
  expectClose(Pc, ap * ae * vf * kc / (60 * 1e6));
  // In numbers, 1.074 * 30000 / 6250 is about 5.16, where 6250 is pi * n.
  expectClose(mce->Mc(Pc, Dap, vc), Pc * 30e3 / (TruePi * n));  // Mc = Pc * 30000 / (pi * n)
  // Mean chip thickness of a cut from the cutter's edge over the angle phi: the average of
  // fz * sin(Kr) * sin(angle), 2 * ae * fz * sin(Kr) / (Dap * phi).
  const double phi = std::acos(1 - 2 * ae / Dap), Kr = TruePi / 4;
  // Here phi is 60 degrees, as 1 - 2 * 10 / 40 = 0.5. The expected form uses 1 - cos(phi), which
  // equals 2 * ae / Dap, so it is the same mean of about 0.0506.
  expectClose(mce->hm__GeneralStraight(ae, fz, Kr, Dap, phi), fz * std::sin(Kr) * (1 - std::cos(phi)) / phi);
  // The chain rebuilds phi from its parts: the exit angle at 0 + 10 minus the entry angle at 0,
  // that is 60 - 0 degrees.
  expectClose(mce->fi_ae(mce->fi_eo(mce->aeo(0, ae), Dap), mce->fi_ei(0, Dap)), phi);
  // Ball-nose at ap = iC/2: a half circle of the insert's diameter plus the rectangle Dc * ap.
  expectClose(mce->Q__ae_eq_Dap__GeneralBallnose(20, 5, 10, 1000), (TruePi * 100 / 8 + 100) * 1000 / 1000);
  // The inner call gives 60 degrees, from the cosine 1 - 2 * 3 / 12 = 0.5, so the diameter grows
  // by 12 * sin(60) to about 40.4.
  expectClose(mce->Dap__Round(30, 12, mce->Kr(3, 12)), 30 + 12 * std::sin(TruePi / 3));
}

// Circular interpolation: the removal rate and mean chip thickness are those of a straight cut with
// the radial engagement ae_Intern (ae_Extern) at the tool centre's feed.
TEST_F(MillingCuttingEquationsTest, CircularInterpolationMatchesTheStraightCut) {
  const double Dap = 40, ap = 2, vf = 800, fz = 0.1;
  // A local type that hides the file's Case: the rows hold the two diameters and which family of
  // formulas to call.
  struct Case {
    const char* name;
    double Dm, Dw;
    bool internal;
  } cases[] = {{"internal", 100, 90, true}, {"external", 100, 110, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // For the internal row ae is (10000 - 8100) / (4 * 60), about 7.92. The checks below use this
    // value, so they test that the formulas agree with one another and not the value itself.
    double ae = c.internal ? mce->ae_Intern(c.Dm, c.Dw, Dap) : mce->ae_Extern(c.Dm, c.Dw, Dap);
    double Q =
        c.internal ? mce->Q__Internal(ap, vf, c.Dm, c.Dw, Dap) : mce->Q__External(ap, vf, c.Dm, c.Dw, Dap);
    double hm = c.internal ? mce->hm__InternalStraight(fz, Dap, c.Dm, c.Dw, ae)
                           : mce->hm__ExternalStraight(fz, Dap, c.Dm, c.Dw, ae);
    // For the internal row both sides are 2 * 7.92 * 800 / 1000, about 12.7.
    expectClose(Q, mce->Q__ae_lt_Dap(ap, ae, vf));
    // The straight cut is taken at a right angle, whose sine is 1, because the circular formulas
    // take no such angle. Its engagement angle comes from the same ae.
    expectClose(hm, mce->hm__GeneralStraight(ae, fz, Right, Dap, mce->fi_eo(ae, Dap)));
  }
  // The divisor is Dm - Dap = 60 inside and Dm + Dap = 140 outside, so the same 800 becomes about
  // 1333 or 571.
  expectClose(mce->Vfm__Internal(800, 100, 40), 800 * 100 / 60.0);
  expectClose(mce->Vfm__External(800, 100, 40), 800 * 100 / 140.0);
}

}  // namespace
