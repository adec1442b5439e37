// SPDX-License-Identifier: MIT
// clsDrilling: the speed range, the hole calculations against textbook drilling, and the converters.
#include <functional>

#include "ComponentTest.h"
#include "platform/automation/AutomationError.h"

namespace rennick_test {
namespace {

using Rennick::DrillingComponent;

// The base SetUp points object creation at the test program folder, so objects have to be made
// inside a test body, once the folder is set.
class DrillingTest : public ComponentTest {
 protected:
  // A 10 mm solid drill: ap = d / 2 as the window writes it, fz = fn / 2 for two edges.
  static std::shared_ptr<DrillingComponent> SolidDrill() {
    // A new object on each call, so a test can alter one drill without touching another. re, z and
    // the speed law factors Vca, Vcb and Vcc stay 0; the trepanning tests rely on re being 0 until
    // they set it.
    auto d = NewDrilling();
    d->d = 10, d->fn = 0.2, d->fz = 0.1, d->ap = 5, d->KappaR = Radians(70), d->vc = 100;
    d->HoleDepth = 30, d->Kc = 2000, d->Epa = 2 * Radians(70);
    return d;
  }
};

// ErrMsg is left out because it holds text; the test below checks it separately.
const char* const kNumberNames[] = {
    "Bvc", "Avc",  "HB", "HDxDC",     "VcMax", "VcMin", "V",  "VcRound", "vc",     "Vcc",    "Vcb", "Vca",
    "z",   "RMax", "re", "HoleDepth", "t",     "vf",    "n",  "AD",      "Epa",    "s",      "p",   "ql",
    "ap",  "fz",   "Ff", "fn",        "Mc",    "Kc",    "Pc", "q",       "ErrNum", "KappaR", "d"};

TEST_F(DrillingTest, FreshObjectHoldsZerosAndEveryNameAnswers) {
  auto d = NewDrilling();
  EXPECT_EQ(d->progId(), "Rennick.clsDrilling");
  for (const char* name : kNumberNames) {
    SCOPED_TRACE(name);
    EXPECT_EQ(d->get(name).toDouble(), 0);
  }
  EXPECT_EQ(d->get("ErrMsg").toString(), "");
}

// Calc_Vc multiplies VcMin and VcMax by Avc * HB^Bvc and puts their mean in vc. For HB 200, Avc 2
// and Bvc -0.2 the factor is about 0.693, so 80 and 140 become about 55.4 and 97.0, and vc about
// 76.2.
TEST_F(DrillingTest, CalcVcScalesTheSpeedRangeInPlace) {
  struct Case {
    const char* name;
    double HB, Avc, Bvc;
    int calls;
    double factor;  // on both limits
  };
  // A zero Avc or Bvc means no correction, not a factor of 0. In the last row a negative base with
  // exponent -0.5 has no real power, and the limits must then be exactly 0 while the call still
  // returns true.
  const Case cases[] = {
      {"no exponent: unchanged", 200, 2, 0, 1, 1},
      {"no factor: unchanged", 200, 0, -0.2, 1, 1},
      {"corrected", 200, 2, -0.2, 1, 2 * std::pow(200.0, -0.2)},
      {"called twice, corrected twice", 200, 2, -0.2, 2, std::pow(2 * std::pow(200.0, -0.2), 2)},
      {"factor that cannot be computed counts as 0", -200, 2, -0.5, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = NewDrilling();
    d->VcMin = 80, d->VcMax = 140, d->HB = c.HB, d->Avc = c.Avc, d->Bvc = c.Bvc;
    // Each call starts from limits the previous one already scaled, so a caller must rewrite VcMin
    // and VcMax before asking again.
    for (int i = 0; i < c.calls; ++i) EXPECT_TRUE(d->Calc_Vc());
    ExpectClose(d->VcMin, 80 * c.factor);
    ExpectClose(d->VcMax, 140 * c.factor);
    ExpectClose(d->vc, (d->VcMin + d->VcMax) / 2);
  }
}

// Textbook drilling with ap = Dc / 2: n = 1000 vc / (pi Dc), vf = fn n, Q = Dc fn vc / 4,
// Pc = Dc fn kc vc / 240000, torque = Dc^2 fn kc / 8000 and Pc = torque 2 pi n / 60000.
TEST_F(DrillingTest, ShortHoleMatchesTextbookDrilling) {
  auto d = SolidDrill();
  ASSERT_TRUE(d->CalcHole(false)) << d->ErrMsg;
  const double Dc = 10, fn = 0.2, vc = 100, sinKr = std::sin(Radians(70));
  // The cutting force grows as the chip gets thinner than 0.4: here sin Kr * fz is about 0.094,
  // the factor about 1.375 and kc about 2751.
  const double kc = 2000 * std::pow(0.4 / (sinKr * 0.1), 0.22);
  // M_PI and the system's shorter pi differ by about 1e-15 relative, well inside the 1e-12
  // tolerance.
  const double n = 1000 * vc / (M_PI * Dc);
  ExpectClose(d->n, n);
  ExpectClose(d->vf, fn * n);
  ExpectClose(d->q, Dc * fn * vc / 4);
  ExpectClose(d->Pc, Dc * fn * kc * vc / 240000);
  ExpectClose(d->Mc, Dc * Dc * fn * kc / 8000);
  // Ties torque to power independently of the two lines above: 2 * 1000 / (8000 * 60000) is 1 /
  // 240000.
  ExpectClose(d->Mc * 2 * M_PI * n / 60000, d->Pc);
  ExpectClose(d->Ff, 0.5 * kc * Dc / 2 * fn * sinKr);
  ExpectClose(d->AD, 5 * fn);
  // Depth over feed rate gives minutes, hence the 60: 30 / 636.6 * 60 is about 2.83 seconds.
  ExpectClose(d->t, 30 / (fn * n) * 60);
  ExpectClose(d->HDxDC, 3);
  EXPECT_EQ(d->VcRound, 100);
}

TEST_F(DrillingTest, DeepHoleDiffersOnlyInPowerForceAndTorque) {
  auto shortHole = SolidDrill();
  auto deepHole = SolidDrill();
  auto tamber = SolidDrill();
  ASSERT_TRUE(shortHole->CalcHole(false));
  ASSERT_TRUE(deepHole->call("CalcHole", {true}).toBool());
  ASSERT_TRUE(tamber->CalcHoleTamberDrill());
  ExpectClose(deepHole->Pc, shortHole->Pc * 1.34);
  ExpectClose(deepHole->Ff, shortHole->Ff * 0.65 / 0.5);
  // 0.67 / 0.5 is 1.34, the same ratio as for power, so torque and power still agree at the
  // unchanged n.
  ExpectClose(deepHole->Mc, shortHole->Mc * (1.17 - 0.5) / (1 - 0.5));
  for (const char* name : {"n", "vf", "q", "t", "HDxDC", "AD", "VcRound"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(deepHole->get(name).toDouble(), shortHole->get(name).toDouble());
  }
  // Unlike the deep hole, the Tamber drill must also match the short hole in power, force and
  // torque, bit for bit.
  for (const char* name : {"n", "vf", "q", "t", "HDxDC", "AD", "VcRound", "Pc", "Ff", "Mc"}) {
    SCOPED_TRACE(std::string("Tamber ") + name);
    EXPECT_EQ(tamber->get(name).toDouble(), shortHole->get(name).toDouble());
  }
}

TEST_F(DrillingTest, VcRoundRoundsHalvesToEvenButNFollowsTheExactSpeed) {
  struct Case {
    double vc;
    int32_t rounded;
  };
  // 122.5 is the row that tells half-to-even from half-up, which would give 123; the other two
  // rule out rounding halves down. At 122.5 n is about 3899, where the rounded 122 would give
  // about 3883.
  for (const Case& c : {Case{122.5, 122}, Case{123.5, 124}, Case{57.5, 58}}) {
    SCOPED_TRACE(c.vc);
    auto d = SolidDrill();
    d->vc = c.vc;
    ASSERT_TRUE(d->CalcHole(false));
    EXPECT_EQ(d->VcRound, c.rounded);
    ExpectClose(d->n, 1000 * c.vc / (M_PI * 10));
  }
}

TEST_F(DrillingTest, ZeroInputsGiveZeroResultsWithSuccess) {
  struct Case {
    const char* name;
    std::function<void(DrillingComponent&)> change;
    std::vector<const char*> zeros;
  };
  // Both inputs end up in a divisor, fz in the chip thickness term and d in the spindle speed; the
  // result is 0 and success instead of a division error.
  const Case cases[] = {
      {"no feed per edge", [](auto& d) { d.fz = 0; }, {"Pc", "Ff", "Mc"}},
      {"no diameter", [](auto& d) { d.d = 0; }, {"n", "vf", "t", "HDxDC"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = SolidDrill();
    c.change(*d);
    EXPECT_TRUE(d->CalcHole(false));
    for (const char* name : c.zeros) EXPECT_EQ(d->get(name).toDouble(), 0) << name;
  }
}

TEST_F(DrillingTest, SpeedOverflowIsReportedNotReturned) {
  auto d = SolidDrill();
  // VcRound is a 32-bit integer with a maximum of 2147483647, so 1e12 cannot be stored in it.
  d->vc = 1e12;
  EXPECT_FALSE(d->CalcHole(false));
  EXPECT_EQ(d->ErrNum, automation::err::Overflow);
  EXPECT_EQ(d->ErrMsg, automation::standardErrorText(automation::err::Overflow));
}

TEST_F(DrillingTest, TrepanningChecksApReAndFzInOrder) {
  struct Case {
    const char* name;
    double ap, re, fz;
    const char* message;
  };
  // Each row supplies one more input than the row before, so the message shows which check comes
  // first.
  const Case cases[] = {
      {"nothing", 0, 0, 0, "ap"},
      {"no corner radius, no feed", 5, 0, 0, "re"},
      {"no feed", 5, 0.4, 0, "fz"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = SolidDrill();
    d->ap = c.ap, d->re = c.re, d->fz = c.fz;
    EXPECT_FALSE(d->CalcHoleTreepanning());
    EXPECT_EQ(d->ErrNum, kMissingInput);
    EXPECT_EQ(d->ErrMsg, c.message);
    // The checks run before any result is written.
    EXPECT_EQ(d->n, 0);
  }
}

// The speed law 10^(Vcb L + Vca L^2 + Vcc) at L = log10(fn sin Kr); everything after it from VcRound.
TEST_F(DrillingTest, TrepanningTakesTheSpeedLawAndTheRoughness) {
  auto d = SolidDrill();
  // ap is 4 instead of 5, so the factor 1 - ap / Dc becomes 0.6 and differs from the solid drill's
  // 0.5.
  d->ap = 4, d->re = 0.8, d->Vca = -0.1, d->Vcb = -0.3, d->Vcc = 1.9;
  ASSERT_TRUE(d->CalcHoleTreepanning()) << d->ErrMsg;
  const double L = std::log(0.2 * std::sin(Radians(70))) / std::log(10.0);
  // L is about -0.726, the exponent about 2.065 and vc about 116.2, which rounds to 116.
  const double vc = std::pow(10.0, -0.3 * L + -0.1 * L * L + 1.9);
  ExpectClose(d->vc, vc);
  EXPECT_EQ(d->VcRound, std::nearbyint(vc));
  // Here n follows the rounded speed, whereas CalcHole takes the exact one.
  const double n = 1000 * d->VcRound / (M_PI * 10);
  ExpectClose(d->n, n);
  const double kc = 2000 * std::pow(0.4 / (std::sin(Radians(70)) * 0.1), 0.22);
  ExpectClose(d->Pc, 4 * 0.2 * kc * d->VcRound / 60000 * (1 - 4.0 / 10));
  ExpectClose(d->q, 4 * 0.2 * d->VcRound / 2);
  ExpectClose(d->RMax, 0.2 * 0.2 / 0.8 * 125);
}

TEST_F(DrillingTest, ErrorStaysAfterALaterSuccessAndStoredValuesReadBack) {
  auto d = SolidDrill();
  // SolidDrill leaves re at 0, so this call fails on it. The later success clears neither ErrNum
  // nor ErrMsg, so callers must judge by the return value or reset the error themselves.
  EXPECT_FALSE(d->CalcHoleTreepanning());
  EXPECT_TRUE(d->CalcHole(false));
  EXPECT_EQ(d->ErrNum, kMissingInput);
  EXPECT_EQ(d->ErrMsg, "re");
  EXPECT_EQ(d->get("s").toDouble(), 0);
  ExpectClose(d->get("Epa").toDouble(), 2 * Radians(70));
}

TEST_F(DrillingTest, ConvertersOfTheCoupledBoxes) {
  struct Case {
    const char* name;
    std::function<void(DrillingComponent&)> set;
    const char* method;
    const char* result;
    double expected;
  };
  // The two rows without a divisor expect 0 together with a true return.
  const Case cases[] = {
      {"n from vc", [](auto& d) { d.d = 10, d.vc = 100; }, "Calc_n_from_vc", "n", 1000 * 100 / (M_PI * 10)},
      {"n from vc without diameter", [](auto& d) { d.vc = 100; }, "Calc_n_from_vc", "n", 0},
      {"vc from n", [](auto& d) { d.d = 10, d.n = 3183; }, "Calc_Vc_from_n", "vc", M_PI * 10 * 3183 / 1000},
      {"vf from fn and n", [](auto& d) { d.fn = 0.2, d.n = 3000; }, "Calc_Vf_from_fn_n", "vf", 600},
      {"fn from vf and n", [](auto& d) { d.vf = 600, d.n = 3000; }, "Calc_fn_from_Vf", "fn", 0.2},
      {"fn from vf without n", [](auto& d) { d.vf = 600; }, "Calc_fn_from_Vf", "fn", 0},
      {"fn from fz and edges", [](auto& d) { d.fz = 0.12, d.z = 2; }, "Calc_fn_teeth", "fn", 0.24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = NewDrilling();
    c.set(*d);
    EXPECT_TRUE(d->call(c.method).toBool());
    ExpectClose(d->get(c.result).toDouble(), c.expected);
  }
}

TEST_F(DrillingTest, MissingFormulaLibraryIsKeptExceptByCalcFnTeeth) {
  auto d = SolidDrill();
  ASSERT_TRUE(d->CalcHole(false));
  const double Pc = d->Pc;
  LoseFormulaLibrary();
  for (const char* method : {"Calc_Vc", "Calc_n_from_vc", "Calc_Vc_from_n", "Calc_Vf_from_fn_n",
                             "Calc_fn_from_Vf", "CalcHoleTamberDrill"}) {
    SCOPED_TRACE(method);
    // Cleared in each round so that the error found afterwards must come from this method and not
    // the one before.
    d->ErrNum = 0;
    EXPECT_FALSE(d->call(method).toBool());
    EXPECT_EQ(d->ErrNum, automation::err::CannotCreateObject);
    EXPECT_EQ(d->ErrMsg, automation::standardErrorText(automation::err::CannotCreateObject));
  }
  EXPECT_EQ(d->Pc, Pc);

  // Marker values show that Calc_fn_teeth lets the exception out to its caller and leaves the
  // stored error alone.
  d->ErrNum = 5, d->ErrMsg = "earlier";
  EXPECT_THROW(d->Calc_fn_teeth(), automation::AutomationError);
  EXPECT_EQ(d->ErrNum, 5);
  EXPECT_EQ(d->ErrMsg, "earlier");
}

// The holemaking window reads these results by name after a calculation.
TEST_F(DrillingTest, WindowReadsResultsByName) {
  auto d = SolidDrill();
  d->CalcHole(false);
  // CalcHole does not supply ql, p and V; this call does, at d = 10 giving 8, 0.3142 and 80.
  d->Calc_Fluid_Tamber();
  const std::pair<const char*, double> expected[] = {
      {"Ff", d->Ff}, {"HDxDC", d->HDxDC}, {"HoleDepth", 30}, {"Mc", d->Mc}, {"Pc", d->Pc}, {"V", d->V},
      {"d", 10},     {"p", d->p},         {"q", d->q},       {"ql", d->ql}, {"t", d->t},   {"fn", 0.2}};
  for (const auto& [name, value] : expected) {
    SCOPED_TRACE(name);
    // Without this check a result that was never calculated would pass as 0 equal to 0.
    EXPECT_NE(value, 0);
    EXPECT_EQ(d->get(name).toDouble(), value);
  }
}

}  // namespace
}  // namespace rennick_test
