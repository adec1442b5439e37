// SPDX-License-Identifier: MIT
// clsMilling as a whole: its members, the input check, Calc_Dap, the speed rounding and Calc_Vc.
#include <functional>

#include "ComponentTest.h"
#include "platform/automation/AutomationError.h"

namespace rennick_test {
namespace {

using Rennick::MillingComponent;

// Drives clsMilling through its typed fields and through late-bound get, let and call, and pins
// down what each route returns. Tests build a new object, fill in the inputs their branch needs,
// run one calculation and read the results back from the same object. Refusals are reported by a
// false or zero return together with ErrNum and ErrMsg, not by an exception. The six calculation
// methods share one table, so the input check is run in the same way against each of them.
class MillingComponentTest : public ComponentTest {};

// Every property of the class, as the windows and hosts reach it by name.
const char* const kPropertyNames[] = {
    "VcRound", "Vfm", "z_fz", "Dw", "Dm", "iC",     "Dap", "fi_ae", "a",   "fi_eo", "fi_ei", "aei",   "aeo",
    "Alfas",   "Kc1", "Mc",   "Kc", "Pc", "q",      "vc",  "HB",    "Bvc", "Avc",   "ap",    "hm",    "fz",
    "hex",     "Cvc", "Vc0",  "vf", "n",  "KappaR", "z",   "d",     "ae",  "Bks",   "Aks",   "ErrNum"};

struct Method {
  const char* name;
  std::function<bool(MillingComponent&)> call;
};
// The input check tests loop over this table, so a method added here is run against every refusal
// case and the passing case without further code.
const Method kCalculations[] = {
    {"GeneralStraightInsert", [](MillingComponent& m) { return m.GeneralStraightInsert(); }},
    {"GeneralRoundInsert", [](MillingComponent& m) { return m.GeneralRoundInsert(); }},
    {"InternalStraightInsert", [](MillingComponent& m) { return m.InternalStraightInsert(); }},
    {"InternalRoundInsert", [](MillingComponent& m) { return m.InternalRoundInsert(); }},
    {"ExternalStraightInsert", [](MillingComponent& m) { return m.ExternalStraightInsert(); }},
    {"ExternalRoundInsert", [](MillingComponent& m) { return m.ExternalRoundInsert(); }},
};

// Inputs that pass the check and every geometry test of the six methods.
void SetPassingInputs(MillingComponent& m) {
  m.fz = 0.1;
  m.z = 4;
  // Angles are held in radians; the six methods take no flag that would announce degrees, unlike
  // Calc_Vc.
  m.KappaR = Radians(90);
  m.iC = 10;
  m.Vc0 = 200;
  // A negative coefficient is a valid input: the check looks for zero, not for the sign.
  m.Cvc = -1;
  m.ap = 2;
  m.HB = 180;
  m.Kc1 = 1500;
  m.Avc = 1;
  m.Alfas = 0.25;
  m.d = 20;
  m.ae = 10;
  m.Dm = 100;
  m.Dw = 90;
}

TEST_F(MillingComponentTest, FreshObjectHoldsZerosAndEveryNameAnswers) {
  auto m = NewMilling();
  EXPECT_EQ(m->progId(), "Rennick.clsMilling");
  for (const char* name : kPropertyNames) {
    SCOPED_TRACE(name);
    EXPECT_EQ(m->get(name).toDouble(), 0);
  }
  // The lower-case name finds ErrMsg as well, so lookup by name ignores case.
  EXPECT_EQ(m->get("errmsg").toString(), "");
}

TEST_F(MillingComponentTest, ResultsAreReadOnlyByNameAndInputsWritable) {
  auto m = NewMilling();
  for (const char* name : {"VcRound", "z_fz", "Dap", "fi_ae", "a", "fi_eo", "fi_ei", "aeo", "Kc", "Pc", "q",
                           "vc", "vf", "n", "ErrMsg", "ErrNum"}) {
    SCOPED_TRACE(name);
    try {
      m->let(name, 1.0);
      // Reached only when let returned normally. It records the failure without leaving the loop,
      // so the remaining names are still tried.
      ADD_FAILURE() << "wrote " << name;
    } catch (const automation::AutomationError& e) {
      EXPECT_EQ(e.number(), automation::err::WrongNumberOfArguments);
    }
  }
  // Written in capitals and read back through the field, which shows that both routes reach the
  // same storage.
  m->let("KAPPAR", 0.5);
  m->let("Mc", 3.0);
  m->let("Vfm", 4.0);
  EXPECT_EQ(m->KappaR, 0.5);
  EXPECT_EQ(m->get("mc").toDouble(), 3);
  EXPECT_EQ(m->get("vfm").toDouble(), 4);
}

TEST_F(MillingComponentTest, InputCheckStopsAtTheFirstMissingValueInItsOrder) {
  struct Case {
    const char* name;
    std::function<void(MillingComponent&)> change;
    const char* message;
  };
  // Cases that clear two inputs fix the order of the check: with Cvc and ap both zero the message
  // names Cvc, so Cvc is tested first. KappaR and iC are alternatives, refused only when both are
  // zero.
  const Case cases[] = {
      {"no feed and no teeth", [](auto& m) { m.fz = 0, m.z = 0; }, "fz, hex, or hm"},
      {"feed given, no teeth", [](auto& m) { m.z = 0; }, "z"},
      {"neither angle nor insert", [](auto& m) { m.KappaR = 0, m.iC = 0; }, "KappaR/iC"},
      {"no base speed", [](auto& m) { m.Vc0 = 0; }, "Vc0"},
      {"no speed coefficient", [](auto& m) { m.Cvc = 0, m.ap = 0; }, "Cvc"},
      {"no depth of cut", [](auto& m) { m.ap = 0; }, "ap"},
      {"neither hardness nor force", [](auto& m) { m.HB = 0, m.Kc1 = 0; }, "HB"},
      {"no cutting force", [](auto& m) { m.Kc1 = 0; }, "Kc1"},
  };
  for (const Method& method : kCalculations) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(method.name) + ": " + c.name);
      // A fresh object for every pair, so that a Dap of 0 can only mean that this call stopped
      // before computing it.
      auto m = NewMilling();
      SetPassingInputs(*m);
      // Must follow SetPassingInputs, which would otherwise overwrite the zeros set by the case.
      c.change(*m);
      EXPECT_FALSE(method.call(*m));
      EXPECT_EQ(m->ErrNum, kMissingInput);
      EXPECT_EQ(m->ErrMsg, c.message);
      EXPECT_EQ(m->Dap, 0) << "nothing is computed after a refused check";
    }
  }
}

// Past the check every method computes Dap; what a zero angle does later is the formulas' business.
TEST_F(MillingComponentTest, InputCheckPassesZeroAngleWithInsertAndNegativeValues) {
  for (const Method& method : kCalculations) {
    SCOPED_TRACE(method.name);
    auto m = NewMilling();
    SetPassingInputs(*m);
    // iC is still 10 here, and one of the two is enough for the check.
    m->KappaR = 0;
    m->Cvc = -3;
    m->HB = -180;
    m->z = -4;
    // The return value is dropped on purpose: a formula may still refuse these inputs, and only
    // the outcome of the input check matters here.
    method.call(*m);
    EXPECT_NE(m->ErrNum, kMissingInput) << m->ErrMsg;
    EXPECT_NE(m->Dap, 0);
  }
}

TEST_F(MillingComponentTest, NewObjectRefusesAtOnce) {
  auto m = NewMilling();
  EXPECT_FALSE(m->call("GeneralStraightInsert").toBool());
  EXPECT_EQ(m->get("ErrNum").toLong(), kMissingInput);
  EXPECT_EQ(m->get("ErrMsg").toString(), "fz, hex, or hm");
}

TEST_F(MillingComponentTest, CalcDapGivesTheEffectiveDiameter) {
  struct Case {
    const char* name;
    bool round;
    double d, ap, iC, KappaR;
    double expectedKappaR, expectedDap;
  };
  // The round cases start with an angle that Calc_Dap replaces, the straight ones keep theirs.
  // Worked through: the deep round cut gives 40 + 12 = 52, the shallow one 40 + sqrt(80) = 48.94,
  // the ball-nose 2 * sqrt(9) = 6, and the straight 45 degree edge adds 2 * ap / tan(45) = 4 to
  // 80.
  const Case cases[] = {
      // Round inserts: the depth of cut fixes the entering angle; from iC / 2 on it is a right angle.
      {"round, deeper than iC / 2", true, 40, 8, 12, 1, Radians(90), 52},
      {"round, no depth", true, 40, 0, 12, 1, 0, 40},
      // Textbook: De = Dc + sqrt(iC^2 - (iC - 2 ap)^2).
      {"round, shallow", true, 40, 2, 12, 1, std::acos(1 - 2.0 * 2 / 12), 40 + std::sqrt(144.0 - 64.0)},
      // Ball-nose cutter: d = 0 and the ball diameter in iC; textbook De = 2 sqrt(ap (D3 - ap)).
      {"ball-nose", true, 0, 1, 10, 0, std::acos(1 - 2.0 * 1 / 10), 2 * std::sqrt(1.0 * (10 - 1))},
      {"straight, no angle", false, 40, 2, 0, 0, 0, 40},
      {"straight, 45 degrees", false, 80, 2, 0, Radians(45), Radians(45), 84},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = NewMilling();
    m->d = c.d, m->ap = c.ap, m->iC = c.iC, m->KappaR = c.KappaR;
    automation::Args args{c.round};
    EXPECT_TRUE(m->call("Calc_Dap", args).toBool());
    ExpectClose(m->KappaR, c.expectedKappaR);
    ExpectClose(m->Dap, c.expectedDap);
  }
}

// A cut with hex = 0 and no hardness correction makes vc the base speed itself.
TEST_F(MillingComponentTest, VcRoundGoesByFivesFromFiftyElseToWholeNumbersHalvesEven) {
  struct Case {
    double vc;
    int32_t rounded;
  };
  // From 50 on the speed is divided by 5, rounded with halves to even and multiplied back: 57.5 /
  // 5 = 11.5 becomes 12, so 60, while 52.5 / 5 = 10.5 becomes 10, so 50. Below 50 the same rule
  // works on whole numbers: 49.5 gives 50 and 48.5 gives 48.
  const Case cases[] = {{49.5, 50}, {48.5, 48}, {50, 50}, {57.5, 60}, {52.5, 50},   {62.5, 60},
                        {67.5, 70}, {55, 55},   {65, 65}, {123, 125}, {122.5, 120}, {57, 55}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vc);
    auto m = NewMilling();
    m->Vc0 = c.vc;
    m->d = 20;
    m->KappaR = Radians(90);
    // The last argument says that KappaR is already in radians. The rounded speed is returned and
    // also stored in VcRound, while vc keeps the unrounded value.
    EXPECT_EQ(m->Calc_Vc(9, false, true), c.rounded);
    EXPECT_EQ(m->vc, c.vc);
    EXPECT_EQ(m->VcRound, c.rounded);
  }
}

TEST_F(MillingComponentTest, CalcVcCorrectsHardnessOnlyWithAllThreeValues) {
  auto m = NewMilling();
  m->Vc0 = 200, m->d = 20, m->KappaR = Radians(90), m->HB = 200, m->Bvc = -0.1;
  m->Calc_Vc(9, false, true);
  EXPECT_EQ(m->vc, 200) << "Avc = 0: no correction";
  m->Avc = 2;
  m->Calc_Vc(9, false, true);
  // The factor is Avc * HB^Bvc = 2 * 200^-0.1, about 1.177, which turns 200 into about 235.5.
  ExpectClose(m->vc, 200 * 2 * std::pow(200.0, -0.1));
}

TEST_F(MillingComponentTest, CalcVcConvertsDegreesInPlaceOnEveryCall) {
  auto m = NewMilling();
  m->Vc0 = 100, m->d = 20, m->ap = 2, m->KappaR = 45;
  m->Calc_Vc(9, false, false);
  ExpectClose(m->KappaR, Radians(45));
  m->Calc_Vc(9, false, false);
  // The flag describes the value as it stands now. Passing false again converts the 0.7854 radians
  // once more, to about 0.0137, so a caller may pass false only once for each angle it enters.
  ExpectClose(m->KappaR, Radians(Radians(45)));
  m->Calc_Vc(9, false, true);
  ExpectClose(m->KappaR, Radians(Radians(45)));
}

TEST_F(MillingComponentTest, CalcVcReportsGeometryRefusalsWithZero) {
  struct Case {
    const char* name;
    int32_t iType;
    double ae, aei, Dm, Dw;
    int32_t code;
    const char* message;
  };
  // With KappaR = 0 a straight insert has Dap = d = 20. The general case then needs 15 + 6 = 21,
  // and the last internal case cuts (70 - 20) / 2 = 25 deep, both more than 20.
  const Case cases[] = {
      {"general, engagement beyond Dap", 0, 15, 6, 0, 0, kMissingInput, "ae + aei; value to high"},
      {"internal, cutter as large as Dm", 1, 0, 0, 20, 10, kDiameter, "Dc too big!"},
      {"internal, cut deeper than Dap", 1, 0, 0, 70, 20, kDiameter, "Dc too small!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = NewMilling();
    m->Vc0 = 100, m->fz = 0.1, m->d = 20, m->ap = 2, m->KappaR = 0;
    m->ae = c.ae, m->aei = c.aei, m->Dm = c.Dm, m->Dw = c.Dw;
    EXPECT_EQ(m->Calc_Vc(c.iType, false, true), 0);
    EXPECT_EQ(m->ErrNum, c.code);
    EXPECT_EQ(m->ErrMsg, c.message);
    EXPECT_EQ(m->vc, 0);
  }
}

TEST_F(MillingComponentTest, CalcVcGeneralCompletesTheChipThickness) {
  auto m = NewMilling();
  m->Vc0 = 300, m->Cvc = -1, m->d = 80, m->ap = 2, m->KappaR = Radians(90);
  m->ae = 80, m->aei = 0, m->fz = 0.2;
  m->Calc_Vc(0, false, true);
  ExpectClose(m->hex, 0.2 * std::sin(Radians(90)));
  // With hex 0.2 and Dap 80 the exponent is -0.2 * 80 / sqrt(80) = -1.79, which brings 300 down to
  // about 50.
  ExpectClose(m->vc, 300 * std::exp(-1 * m->hex * 80 / std::sqrt(m->Dap)));
  EXPECT_EQ(m->hm, 0) << "Calc_Vc completes no mean chip thickness";
}

TEST_F(MillingComponentTest, MissingFormulaLibraryIsKeptByCalcDapAndCalcVc) {
  auto m = NewMilling();
  // Comes after the object is created: the library is missed by the calculation, not by the
  // creation of clsMilling.
  LoseFormulaLibrary();
  EXPECT_FALSE(m->Calc_Dap(true));
  EXPECT_EQ(m->ErrNum, automation::err::CannotCreateObject);
  EXPECT_EQ(m->ErrMsg, automation::standardErrorText(automation::err::CannotCreateObject));
  // Cleared by hand so that the last check can't pass on the number left by Calc_Dap.
  m->ErrNum = 0;
  EXPECT_EQ(m->Calc_Vc(0, true, true), 0);
  EXPECT_EQ(m->ErrNum, automation::err::CannotCreateObject);
}

}  // namespace
}  // namespace rennick_test
