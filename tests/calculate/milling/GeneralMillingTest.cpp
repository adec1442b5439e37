// SPDX-License-Identifier: MIT
// General milling with straight-edged and round inserts, against textbook formulas where they exist.
#include "ComponentTest.h"
#include "platform/automation/AutomationError.h"

namespace rennick_test {
namespace {

using Rennick::MillingComponent;

class GeneralMillingTest : public ComponentTest {
 protected:
  // A steel-like material; the hardness corrections are well away from 1.
  static void SetMaterial(MillingComponent& m) {
    m.Vc0 = 250;
    m.Cvc = -1.5;
    m.HB = 200;
    m.Avc = 1.2;
    m.Bvc = -0.05;
    m.Kc1 = 1700;
    m.Alfas = 0.25;
    m.Aks = 0.9;
    m.Bks = 0.02;
  }
  // An 80 mm face mill with 45 degree inserts: Dap = 80 + 2 ap.
  static std::shared_ptr<MillingComponent> FaceMill(double ae, double aei) {
    auto m = NewMilling();
    SetMaterial(*m);
    m->d = 80, m->KappaR = Radians(45), m->ap = 2, m->z = 6, m->fz = 0.2;
    m->ae = ae, m->aei = aei;
    return m;
  }
};

// Textbook side milling, the cut ending before the centre line: hex at the exit angle, hm as the mean of
// fz sin(Kr) sin(phi) over the engaged arc, n, vf, Q, Pc from kc = Kc1 hm^-mc, torque from power.
TEST_F(GeneralMillingTest, StraightInsertMatchesTextbookMilling) {
  auto m = FaceMill(30, 10);
  ASSERT_TRUE(m->GeneralStraightInsert()) << m->ErrMsg;

  const double Dap = 84, ae = 30, ap = 2, fz = 0.2, z = 6, sinKr = std::sin(Radians(45));
  const double entry = std::acos(1 - 2 * 10 / Dap), exit = std::acos(1 - 2 * 40 / Dap);
  const double hex = fz * sinKr * std::sin(exit);
  const double hm = fz * sinKr * (std::cos(entry) - std::cos(exit)) / (exit - entry);
  const double vc = 250 * std::exp(-1.5 * hex * ae / std::sqrt(Dap)) * 1.2 * std::pow(200.0, -0.05);
  ASSERT_GT(std::abs(std::fmod(vc, 5) - 2.5), 0.1) << "no tie in the rounding";
  const double VcRound = std::round(vc / 5) * 5;
  const double n = 1000 * VcRound / (M_PI * Dap);
  const double vf = n * z * fz;
  const double kc = 1700 * 0.9 * std::pow(200.0, 0.02) * std::pow(hm, -0.25);
  const double Pc = ap * ae * vf * kc / 60e6;

  ExpectClose(m->Dap, Dap);
  ExpectClose(m->a, Dap / 2 - 40);
  ExpectClose(m->hex, hex);
  ExpectClose(m->hm, hm);
  ExpectClose(m->vc, vc);
  EXPECT_EQ(m->VcRound, VcRound);
  ExpectClose(m->n, n);
  ExpectClose(m->vf, vf);
  ExpectClose(m->q, ap * ae * vf / 1000);
  ExpectClose(m->Kc, kc);
  ExpectClose(m->Pc, Pc);
  ExpectClose(m->Mc, Pc * 30000 / (M_PI * n));
  EXPECT_EQ(m->fz, 0.2) << "the given feed is never changed";
}

// The offset a of the engaged arc from the centre line, and hex = fz sin(Kr) sqrt(1 - (2a / Dap)^2).
TEST_F(GeneralMillingTest, EngagedArcSetsTheOffsetAndTheChipThickness) {
  const double Dap = 84;
  struct Case {
    const char* name;
    double ae, aei, a;
  };
  const Case cases[] = {
      {"full slot", Dap, 0, 0},
      {"across the centre line", 40, 20, 0},
      {"narrow cut at the edge", 20, 0, Dap / 2 - 20},
      {"beyond the centre line", 10, 60, 60 - Dap / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = FaceMill(c.ae, c.aei);
    m->Calc_Dap(false);
    if (c.ae == Dap) m->ae = m->Dap;
    ASSERT_TRUE(m->GeneralStraightInsert()) << m->ErrMsg;
    ExpectClose(m->a, c.a);
    ExpectClose(m->hex, 0.2 * std::sin(Radians(45)) * std::sqrt(1 - std::pow(2 * c.a / m->Dap, 2)));
  }
}

TEST_F(GeneralMillingTest, FullSlotTakesPiAsEngagementAndTheFullWidthRemovalRate) {
  auto m = FaceMill(0, 0);
  m->Calc_Dap(false);
  m->ae = m->Dap;
  ASSERT_TRUE(m->GeneralStraightInsert()) << m->ErrMsg;
  EXPECT_EQ(m->fi_ei, 0);
  EXPECT_EQ(m->fi_eo, kPi);
  EXPECT_EQ(m->fi_ae, kPi);
  ExpectClose(m->hm, 2 * 0.2 * std::sin(Radians(45)) / kPi);
  ExpectClose(m->q, (m->Dap + 80) / 2 * 2 * (m->vf / 1000));
}

TEST_F(GeneralMillingTest, EngagementBeyondDapIsRefusedAndEarlierResultsStay) {
  auto m = FaceMill(30, 10);
  ASSERT_TRUE(m->GeneralStraightInsert());
  const double vc = m->vc, Pc = m->Pc;
  m->ap = 3;
  m->Calc_Dap(false);
  m->aei = 0;
  m->ae = std::nextafter(m->Dap, 1000.0);
  EXPECT_FALSE(m->GeneralStraightInsert());
  EXPECT_EQ(m->ErrNum, kMissingInput);
  EXPECT_EQ(m->ErrMsg, "ae + aei; value to high");
  ExpectClose(m->Dap, 86);
  EXPECT_EQ(m->aeo, m->ae);
  EXPECT_EQ(m->vc, vc);
  EXPECT_EQ(m->Pc, Pc);

  m->ae = m->Dap;
  EXPECT_TRUE(m->GeneralStraightInsert()) << "ae + aei = Dap passes";
  EXPECT_EQ(m->fi_eo, kPi);
}

TEST_F(GeneralMillingTest, GivenHmIsKeptAndFeedsFollowFromIt) {
  auto m = FaceMill(30, 10);
  m->fz = 0;
  m->hm = 0.1;
  ASSERT_TRUE(m->GeneralStraightInsert());
  EXPECT_EQ(m->hm, 0.1);
  const double entry = m->fi_ei, exit = m->fi_eo;
  ExpectClose(m->fz * std::sin(Radians(45)) * (std::cos(entry) - std::cos(exit)) / (exit - entry), 0.1);
  ExpectClose(m->hex, m->fz * std::sin(Radians(45)) * std::sin(exit));
}

TEST_F(GeneralMillingTest, GivenHexGivesFzAndHm) {
  auto fromFz = FaceMill(30, 10);
  ASSERT_TRUE(fromFz->GeneralStraightInsert());
  auto fromHex = FaceMill(30, 10);
  fromHex->fz = 0;
  fromHex->hex = fromFz->hex;
  ASSERT_TRUE(fromHex->GeneralStraightInsert());
  ExpectClose(fromHex->fz, 0.2);
  ExpectClose(fromHex->hm, fromFz->hm);
}

// The window zeroes the three feeds before each calculation; a caller that does not gets what it wrote
// first: a given fz overwrites hex and hm, and a feed left from before wins over a newly written hex.
TEST_F(GeneralMillingTest, FeedPrecedenceOnAReusedObject) {
  auto reference = FaceMill(30, 10);
  ASSERT_TRUE(reference->GeneralStraightInsert());

  auto m = FaceMill(30, 10);
  m->hex = 9, m->hm = 9;
  ASSERT_TRUE(m->GeneralStraightInsert());
  EXPECT_EQ(m->hex, reference->hex);
  EXPECT_EQ(m->hm, reference->hm);

  m->hex = 0.5;
  ASSERT_TRUE(m->GeneralStraightInsert());
  EXPECT_EQ(m->fz, 0.2);
  EXPECT_EQ(m->hex, reference->hex);
}

TEST_F(GeneralMillingTest, HardnessCorrectionIsAppliedEvenWithoutAvc) {
  auto m = FaceMill(30, 10);
  m->Avc = 0;
  ASSERT_TRUE(m->GeneralStraightInsert());
  EXPECT_EQ(m->vc, 0);
  EXPECT_EQ(m->VcRound, 0);
}

// What the platform would raise inside the method is reported, never returned as a speed.
TEST_F(GeneralMillingTest, SpeedOverflowIsReportedNotReturned) {
  struct Case {
    const char* name;
    double Vc0, Avc;
  };
  const Case cases[] = {
      {"rounded speed beyond the 32-bit range", 1e12, 1.2},
      {"corrected speed beyond the Double range", 1e300, 1e300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = FaceMill(30, 10);
    m->Vc0 = c.Vc0, m->Avc = c.Avc;
    EXPECT_FALSE(m->GeneralStraightInsert());
    EXPECT_EQ(m->ErrNum, automation::err::Overflow);
    EXPECT_EQ(m->VcRound, 0);
  }
}

TEST_F(GeneralMillingTest, RoundInsertTakesItsAngleFromTheDepthOfCut) {
  struct Case {
    const char* name;
    double d, iC, ap;
    double KappaR, Dap;
  };
  const Case cases[] = {
      // Textbook round insert: De = Dc + sqrt(iC^2 - (iC - 2 ap)^2).
      {"round insert", 40, 12, 2, std::acos(1 - 2.0 * 2 / 12), 40 + std::sqrt(144.0 - 64.0)},
      {"round insert at iC / 2", 40, 12, 6, Radians(90), 52},
      {"round insert deeper than iC / 2", 40, 12, 8, Radians(90), 52},
      // Textbook ball-nose cutter: De = 2 sqrt(ap (D3 - ap)).
      {"ball-nose", 0, 10, 1, std::acos(1 - 2.0 * 1 / 10), 2 * std::sqrt(1.0 * 9)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = NewMilling();
    SetMaterial(*m);
    m->d = c.d, m->iC = c.iC, m->ap = c.ap, m->z = 4, m->fz = 0.3, m->ae = 3, m->aei = 0;
    ASSERT_TRUE(m->GeneralRoundInsert()) << m->ErrMsg;
    ExpectClose(m->KappaR, c.KappaR);
    ExpectClose(m->Dap, c.Dap);
    // The chip thickness carries sin Kr of that angle.
    ExpectClose(m->hex, 0.3 * std::sin(c.KappaR) * std::sqrt(1 - std::pow(1 - 2 * 3 / c.Dap, 2)));
  }
}

TEST_F(GeneralMillingTest, RoundInsertFullWidthRemovesRectangleAndHalfInsert) {
  auto m = NewMilling();
  SetMaterial(*m);
  m->d = 40, m->iC = 12, m->ap = 6, m->z = 4, m->fz = 0.3, m->ae = 52, m->aei = 0;
  ASSERT_TRUE(m->GeneralRoundInsert()) << m->ErrMsg;
  ExpectClose(m->q, (M_PI * 144 / 8 + 40 * 6) * m->vf / 1000);
}

TEST_F(GeneralMillingTest, RoundInsertUsesKc1WithoutHardnessCorrection) {
  auto m = NewMilling();
  SetMaterial(*m);
  m->d = 40, m->iC = 12, m->ap = 2, m->z = 4, m->fz = 0.3, m->ae = 20, m->aei = 5;
  ASSERT_TRUE(m->GeneralRoundInsert());
  ExpectClose(m->Kc, 1700 * std::pow(m->hm, -0.25));
  ExpectClose(m->Pc, 2 * 20 * m->vf * m->Kc / 60e6);
}

TEST_F(GeneralMillingTest, MissingFormulaLibraryGivesFalseWith429) {
  auto straight = FaceMill(30, 10);
  auto round = FaceMill(30, 10);
  round->iC = 12;
  LoseFormulaLibrary();
  EXPECT_FALSE(straight->GeneralStraightInsert());
  EXPECT_FALSE(round->GeneralRoundInsert());
  for (const auto& m : {straight, round}) {
    EXPECT_EQ(m->ErrNum, automation::err::CannotCreateObject);
    EXPECT_EQ(m->ErrMsg, automation::standardErrorText(automation::err::CannotCreateObject));
    EXPECT_EQ(m->Dap, 0);
  }
}

}  // namespace
}  // namespace rennick_test
