// SPDX-License-Identifier: MIT
// Circular interpolation: diameter checks, the feed search, the path test and the engagement limit.
#include "ComponentTest.h"
#include "platform/automation/AutomationError.h"

namespace rennick_test {
namespace {

using Rennick::MillingComponent;

constexpr const char* kUnreachableFeed = "fz cannot be reached - check Dc, Dm and Dw!";

class CircularMillingTest : public ComponentTest {
 protected:
  static void SetMaterial(MillingComponent& m) {
    m.Vc0 = 220;
    m.Cvc = -2;
    m.HB = 180;
    m.Avc = 1.1;
    m.Bvc = -0.02;
    m.Kc1 = 1600;
    m.Alfas = 0.22;
    m.z = 3;
  }
  // A straight-edged end mill: Dap = d, up to a rounding of 2 ap / tan(Kr).
  static std::shared_ptr<MillingComponent> EndMill(double d, double KappaR, double Dm, double Dw) {
    auto m = NewMilling();
    SetMaterial(*m);
    m->d = d, m->KappaR = KappaR, m->ap = 2, m->Dm = Dm, m->Dw = Dw;
    return m;
  }
  // A cutter with round inserts deeper than iC / 2: KappaR = 90 degrees and Dap = d + 10 exactly.
  static std::shared_ptr<MillingComponent> RoundInsertCutter(double d, double Dm, double Dw) {
    auto m = NewMilling();
    SetMaterial(*m);
    m->d = d, m->iC = 10, m->ap = 6, m->Dm = Dm, m->Dw = Dw;
    return m;
  }
};

TEST_F(CircularMillingTest, InternalDiameterChecksComeInOrder) {
  struct Case {
    const char* name;
    double Dm, Dw;
    const char* message;  // nullptr: passes
  };
  const Case cases[] = {
      {"cutter as large as Dm", 30, 20, "Dc too big!"},
      {"too big and too small at once", 30, -40, "Dc too big!"},
      {"radial depth equal to Dap", 100, 40, nullptr},
      {"radial depth just above Dap", 100, std::nextafter(40.0, 0.0), "Dc too small!"},
  };
  for (bool round : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(round ? "round: " : "straight: ") + c.name);
      // Dap = 30 exactly in both kinds: a straight insert at KappaR = 0 keeps Dap = d.
      auto m = round ? RoundInsertCutter(20, c.Dm, c.Dw) : EndMill(30, 0, c.Dm, c.Dw);
      m->iC = round ? 10 : 1;
      m->hex = 0.1;
      const bool ok = round ? m->InternalRoundInsert() : m->InternalStraightInsert();
      ASSERT_EQ(m->Dap, 30);
      if (!c.message) {
        // Past the diameter checks. A straight insert at KappaR = 0 then has no feed to reach.
        if (round)
          EXPECT_TRUE(ok) << m->ErrMsg;
        else
          EXPECT_EQ(m->ErrMsg, kUnreachableFeed);
        continue;
      }
      EXPECT_FALSE(ok);
      EXPECT_EQ(m->ErrNum, kDiameter);
      EXPECT_EQ(m->ErrMsg, c.message);
      EXPECT_EQ(m->ae, 0) << "refused before the engagement";
    }
  }
}

TEST_F(CircularMillingTest, ExternalMethodsCheckNoDiameters) {
  auto m = EndMill(30, Radians(90), 20, 40);
  m->hex = 0.1;
  EXPECT_TRUE(m->ExternalStraightInsert()) << m->ErrMsg;
}

// Known answers of the recursive bisection (the upper half first, moving down when the interval does not
// bracket the wanted feed), computed apart from this code.
TEST_F(CircularMillingTest, FeedSearchFindsTheKnownChipThickness) {
  struct Case {
    const char* name;
    bool internal;
    double KappaR, Dm, Dw, fz;
    double hex;
  };
  const Case cases[] = {
      {"internal, plain feed at a right angle gives fz itself", true, Radians(90), 100, 70, 0.15, 0.15},
      {"external, plain feed at a right angle gives fz itself", false, Radians(90), 60, 100, 0.15, 0.15},
      {"internal, path angle", true, Radians(90), 100, 96, 0.15, 0.09749641758471574},
      {"internal, path angle at 45 degrees", true, Radians(45), 100, 96, 0.15, 0.06528787598152895},
      {"external, path angle", false, Radians(90), 60, 64, 0.15, 0.07964498850140425},
      {"external, path angle at 45 degrees", false, Radians(45), 60, 64, 0.12, 0.04061758612902547},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = EndMill(20, c.KappaR, c.Dm, c.Dw);
    m->fz = c.fz;
    ASSERT_TRUE(c.internal ? m->InternalStraightInsert() : m->ExternalStraightInsert()) << m->ErrMsg;
    ExpectClose(m->hex, c.hex);
    EXPECT_EQ(m->fz, c.fz);

    auto speedOnly = EndMill(20, c.KappaR, c.Dm, c.Dw);
    speedOnly->fz = c.fz;
    speedOnly->Calc_Vc(c.internal ? 1 : 2, false, true);
    EXPECT_EQ(speedOnly->hex, m->hex);
    EXPECT_EQ(speedOnly->ae, m->ae);
  }
}

// A pre-hole smaller than the cutter gives feeds of 0 for every chip thickness: the search cannot succeed.
// It is refused instead of going on with hex = 0 as if it had.
TEST_F(CircularMillingTest, FeedSearchThatCannotSucceedIsRefused) {
  auto m = EndMill(26, Radians(90), 30, 20);
  m->fz = 0.15;
  m->hex = 0.4;
  EXPECT_FALSE(m->InternalStraightInsert());
  EXPECT_EQ(m->ErrNum, kDiameter);
  EXPECT_EQ(m->ErrMsg, kUnreachableFeed);
  EXPECT_EQ(m->hex, 0.4);
  EXPECT_EQ(m->vc, 0);

  auto speedOnly = EndMill(26, Radians(90), 30, 20);
  speedOnly->fz = 0.15;
  EXPECT_EQ(speedOnly->Calc_Vc(1, false, true), 0);
  EXPECT_EQ(speedOnly->ErrNum, kDiameter);
  EXPECT_EQ(speedOnly->ErrMsg, kUnreachableFeed);
}

// The same geometry with a chip thickness given, and a spigot whose radial depth exceeds the cutter: the
// feed formulas leave their range and give fz = 0, which is refused as in the fz branch instead of
// reported as a calculation with every result 0.
TEST_F(CircularMillingTest, ChipThicknessOnAPathThatCannotBeMilledIsRefused) {
  struct Case {
    const char* name;
    bool round, internal;
    double Dw, hex, hm;
  } cases[] = {
      {"internal straight, hex", false, true, 20, 0.2, 0}, {"internal straight, hm", false, true, 20, 0, 0.1},
      {"internal round, hex", true, true, 20, 0.2, 0},     {"internal round, hm", true, true, 20, 0, 0.1},
      {"external straight, hm", false, false, 90, 0, 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cutters have Dap = 26.
    auto m = c.round ? RoundInsertCutter(16, 30, c.Dw) : EndMill(26, Radians(90), 30, c.Dw);
    m->hex = c.hex;
    m->hm = c.hm;
    const bool ok = c.internal ? (c.round ? m->InternalRoundInsert() : m->InternalStraightInsert())
                               : m->ExternalStraightInsert();
    EXPECT_FALSE(ok);
    EXPECT_EQ(m->ErrNum, kDiameter);
    EXPECT_EQ(m->ErrMsg, kUnreachableFeed);
    EXPECT_EQ(m->Pc, 0);
  }
}

// Textbook circular interpolation: ae = (Dm^2 - Dw^2) / (4 (Dm - Dc)), contour feed vf Dm / (Dm - Dc),
// removal rate = annulus area times ap per path revolution.
TEST_F(CircularMillingTest, InternalStraightInsertMatchesTextbook) {
  auto m = EndMill(20, Radians(90), 100, 70);
  m->fz = 0.15;
  ASSERT_TRUE(m->InternalStraightInsert()) << m->ErrMsg;
  const double Dap = m->Dap, Dm = 100, Dw = 70;
  const double ae = (Dm * Dm - Dw * Dw) / (4 * (Dm - Dap));
  ExpectClose(m->ae, ae);
  ExpectClose(m->hm, 2 * ae * 0.15 / (Dap * std::acos(1 - 2 * ae / Dap)));
  ExpectClose(m->vc, 220 * std::exp(-2 * 0.15 * ae / std::sqrt(Dap)) * 1.1 * std::pow(180.0, -0.02));
  const double n = 1000 * m->VcRound / (M_PI * Dap);
  ExpectClose(m->n, n);
  ExpectClose(m->vf, n * 3 * 0.15);
  ExpectClose(m->Vfm, m->vf * Dm / (Dm - Dap));
  const double pathRevolutions = m->vf / (M_PI * (Dm - Dap));
  ExpectClose(m->q, M_PI / 4 * (Dm * Dm - Dw * Dw) * 2 * pathRevolutions / 1000);
  ExpectClose(m->Kc, 1600 * std::pow(m->hm, -0.22));
  ExpectClose(m->Pc, 2 * ae * m->vf * m->Kc / 60e6);
  ExpectClose(m->Mc, m->Pc * 30000 / (M_PI * n));
}

TEST_F(CircularMillingTest, ExternalContourFeedAndRemovalRate) {
  auto m = EndMill(20, Radians(90), 60, 64);
  m->fz = 0.15;
  ASSERT_TRUE(m->ExternalStraightInsert()) << m->ErrMsg;
  const double Dap = m->Dap, Dm = 60, Dw = 64;
  ExpectClose(m->ae, (Dw * Dw - Dm * Dm) / (4 * (Dm + Dap)));
  ExpectClose(m->Vfm, m->vf * Dm / (Dm + Dap));
  ExpectClose(m->q, (Dw * Dw - Dm * Dm) / (Dm + Dap) * 2 * m->vf / 4000);
}

// A cutter larger than the mean of the two diameters fails the path test: hm = 2 hex / pi, hex = pi hm / 2.
TEST_F(CircularMillingTest, FailedPathTestFallsBackToTheHalfCircle) {
  auto fromFz = RoundInsertCutter(16, 30, 20);
  fromFz->fz = 0.2;
  ASSERT_TRUE(fromFz->InternalRoundInsert()) << fromFz->ErrMsg;
  EXPECT_EQ(fromFz->hex, 0.2) << "internal round inserts take hex = fz sin(90 degrees)";
  ExpectClose(fromFz->hm, 2 / kPi * 0.2);

  // A cutter between the mean diameter and the radial depth: the half circle, and a feed that exists.
  auto fromHm = RoundInsertCutter(60, 100, 20);
  fromHm->hm = 0.1;
  ASSERT_TRUE(fromHm->InternalRoundInsert()) << fromHm->ErrMsg;
  EXPECT_EQ(fromHm->hex, kPi / 2 * 0.1);
  EXPECT_EQ(fromHm->hm, 0.1);
}

TEST_F(CircularMillingTest, InternalRoundInsertTakesHexFromTheAngleWithoutSearch) {
  struct Case {
    const char* name;
    double ap;
    double hex;
  };
  const Case cases[] = {
      {"deeper than iC / 2", 6, 0.2},
      {"shallow", 2, 0.2 * std::sin(std::acos(1 - 2.0 * 2 / 10))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = RoundInsertCutter(20, 100, 80);
    m->ap = c.ap;
    m->fz = 0.2;
    ASSERT_TRUE(m->InternalRoundInsert()) << m->ErrMsg;
    ExpectClose(m->hex, c.hex);
  }
}

TEST_F(CircularMillingTest, ExternalRoundInsertEngagesAtMostHalfTheCutter) {
  struct Case {
    const char* name;
    double Dw;
    double ae;
  };
  const Case cases[] = {
      {"limited", 100, 15},
      {"below the limit", 60, (3600.0 - 1600.0) / (70 * 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = RoundInsertCutter(20, 40, c.Dw);
    m->fz = 0.2;
    ASSERT_TRUE(m->ExternalRoundInsert()) << m->ErrMsg;
    ExpectClose(m->ae, c.ae);
    ExpectClose(m->vc, 220 * std::exp(-2 * m->hex * c.ae / std::sqrt(30.0)) * 1.1 * std::pow(180.0, -0.02));
    ExpectClose(m->Pc, 6 * c.ae * m->vf * m->Kc / 60e6);
  }
}

TEST_F(CircularMillingTest, GivenHexTakesThePathAngleUpToDapOverTwoEqualToTheDepth) {
  auto m = RoundInsertCutter(20, 100, 70);
  m->hex = 0.1;
  ASSERT_TRUE(m->InternalRoundInsert()) << m->ErrMsg;
  const double zfz = m->z_fz;
  EXPECT_GT(zfz, 0);
  ExpectClose(m->fz, (100 - 30) * zfz / 2);

  auto plain = RoundInsertCutter(20, 100, 70);
  plain->hex = 0.1;
  plain->Dw = 68;
  ASSERT_TRUE(plain->InternalRoundInsert()) << plain->ErrMsg;
  EXPECT_EQ(plain->fz, 0.1);
  EXPECT_EQ(plain->z_fz, 0) << "left unchanged";
}

// At Dap / 2 equal to the radial depth the search takes the plain feed while the methods take the path
// angle: with hm given the search therefore returns fz itself at a right angle.
TEST_F(CircularMillingTest, FeedSearchUsesThePlainFeedAtDapOverTwoEqualToTheDepth) {
  auto m = RoundInsertCutter(20, 100, 70);
  m->hm = 0.1;
  ASSERT_TRUE(m->InternalRoundInsert()) << m->ErrMsg;
  EXPECT_EQ(m->hex, m->fz);
  EXPECT_EQ(m->hm, 0.1);
}

TEST_F(CircularMillingTest, MissingFormulaLibraryIsRaisedToTheCaller) {
  auto internal = EndMill(20, Radians(90), 100, 70);
  auto external = RoundInsertCutter(20, 40, 60);
  for (const auto& m : {internal, external}) {
    m->fz = 0.1;
    m->ErrNum = 7;
    m->ErrMsg = "earlier";
  }
  LoseFormulaLibrary();
  try {
    internal->InternalStraightInsert();
    ADD_FAILURE() << "no error raised";
  } catch (const automation::AutomationError& e) {
    EXPECT_EQ(e.number(), automation::err::CannotCreateObject);
  }
  try {
    external->call("ExternalRoundInsert");
    ADD_FAILURE() << "no error raised";
  } catch (const automation::AutomationError& e) {
    EXPECT_EQ(e.number(), automation::err::CannotCreateObject);
  }
  for (const auto& m : {internal, external}) {
    EXPECT_EQ(m->ErrNum, 7);
    EXPECT_EQ(m->ErrMsg, "earlier");
  }
}

}  // namespace
}  // namespace rennick_test
