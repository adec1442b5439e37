// SPDX-License-Identifier: MIT
// The library frame: creation by identifier, typed and by-name calls, member order of each interface.
#include <sstream>
#include <string>
#include <vector>

#include "FormulaTest.h"
#include "Orvalis/IDrillingCuttingEquations.h"
#include "Orvalis/IMillingCuttingEquations.h"
#include "Orvalis/IMillingEqCalculator.h"
#include "Orvalis/ITurningCuttingEquations.h"
#include "Orvalis/IUtil.h"

namespace {

using automation::Args;
using automation::Variant;

// Checks what callers rely on when they create a formula object by its identifier, apart from the
// formulas' own values. The classes table drives two tests: one compares the member names and
// their order, the other calls the formula members by name with trial arguments. The remaining
// tests compare by-name calls with typed ones and pin the error numbers for wrong calls. The
// fixture adds nothing to its base, which sets the program folder and the locale.
class LibraryTest : public FormulaTest {};

// Callers bind to the member order, so it is part of each interface.
struct ClassCase {
  const char* progId;
  const char* members;  // in interface order, separated by blanks
};

// Adjacent literals join without a separator, so each continued line has to end in a blank;
// without it "Pi " and "Degrees" would become one name. A member added to an interface needs its
// name here at the same position.
const ClassCase classes[] = {
    {"Orvalis.Util",
     "Log10 MetreToInch InchToMetre CommaIs CommaIsNot MakeRightComma CommaIsAsValue Pi "
     "Degrees Radians ArcSin ArcCos Min Max StringToDouble VarToDbl"},
    {"Orvalis.TurningCuttingEquations",
     "HBCorrection vc0_above_peak vc_StartStop vc0_below_peak Vc0_thread hex fn__have_hex "
     "fn__have_hm t_comp hm ap_r_max ap_r1 n_mean ap_r2 D_n_max kappa_ap_r hex_corr hm_corr "
     "hm_corr_PG fcomp_straight fcomp_round n P_mm LeadHelix lambda ap_1 ap_x q Qz Qz__Boring "
     "Rt Ra RMS Rt_Wiper Tc vf Tc2 T_min T_opt lm Tc_PG1 Tc_PG2 Pc nap"},
    {"Orvalis.MillingCuttingEquations",
     "fz__General fz__Internal fz hex__have_fz fz__External Vfm__Internal Vfm__External hex "
     "hm__GeneralStraight hm__InternalStraight hm__ExternalStraight "
     "fz__InternalStraight_have_hm fz__ExternalStraight_have_hm fz__InternalRound_have_hm "
     "fz__ExternalRound_have_hm fz__GeneralStraight_have_hm hm__InternalRound "
     "hm__ExternalRound hm__GeneralRound fz__GeneralRound_have_hm a_le_90 a_gt_90 fi_ei fi_eo "
     "fi_ae aeo ae_Intern ae_Extern Dap_Straight z_fz_Intern z_fz_Extern Dap__Round Kr Mc Kc "
     "Pc Q__ae_lt_Dap Q__Internal Q__External Q__ae_eq_Dap Q__ae_eq_Dap__GeneralBallnose vc "
     "Vc1 n n_Calc vf HBCorrection HBCorrection_Kc1"},
    {"Orvalis.MillingEqCalculator", "Pc vf Vf_Calc vc fz__General n__New_Pc"},
    {"Orvalis.DrillingCuttingEquations",
     "HBCorrection vc AD q q_Volume_KestraV q_Volume_Kestra q_Volume_Tamber q_Volume_Deep "
     "q_Volume_DeepTolvekTSTS p_Tamber p_Deep p_DeepTolvekTSTS V_Tamber Vc_Start Vc_from_n "
     "Vf__Drilling fn fn__teeth Ff Ff__Solid_Drilling Ff__Deep_Drilling Mc__Drilling "
     "Mc__DeepDrilling Pc Pc__ShortHole Pc__DeepHole kcfz__Drilling RMax n t HD hex"},
};

std::vector<std::string> namesOf(const char* members) {
  std::vector<std::string> names;
  std::istringstream in(members);
  for (std::string name; in >> name;) names.push_back(name);
  return names;
}

TEST_F(LibraryTest, EveryClassIsCreatedByIdentifierWithItsMembersInInterfaceOrder) {
  for (const auto& c : classes) {
    SCOPED_TRACE(c.progId);
    auto object = automation::createObject(c.progId);
    // A failed creation stops the test here, before the null object is used.
    ASSERT_TRUE(object);
    EXPECT_EQ(object->progId(), c.progId);
    std::vector<std::string> names;
    for (const auto& m : object->memberTable().members()) names.push_back(m.name);
    // Comparing whole vectors catches a missing, extra, renamed or moved member, and the case of
    // the letters counts too.
    EXPECT_EQ(names, namesOf(c.members));
  }
}

// Every formula member answers by name with plain Doubles and never raises.
TEST_F(LibraryTest, EveryFormulaMemberAnswersByName) {
  for (const auto& c : classes) {
    // Util is left out because its members do not all return a Double: CommaIsAsValue gives an
    // Integer.
    if (std::string(c.progId) == "Orvalis.Util") continue;
    SCOPED_TRACE(c.progId);
    auto object = automation::createObject(c.progId);
    for (const auto& m : object->memberTable().members()) {
      SCOPED_TRACE(m.name);
      // Zero provokes divisions by zero and logarithms of zero inside the formulas, which must
      // still answer with a Double; 0.7 is an ordinary value.
      for (double value : {0.0, 0.7}) {
        // The number of parameters is found by trial: start with one argument and add another of
        // the same value after each wrong-count error, until the call is accepted.
        Args args(1, Variant(value));
        while (true) {
          try {
            EXPECT_EQ(object->call(m.name, args).type(), automation::VarType::Double);
            break;
          } catch (const automation::AutomationError& e) {
            // Any other error number means that the formula itself raised, which fails the test.
            ASSERT_EQ(e.number(), automation::err::WrongNumberOfArguments) << e.what();
            // Ends the search at ten arguments, so a member that rejects every count cannot loop
            // forever.
            ASSERT_LT(args.size(), 10u);
            args.emplace_back(value);
          }
        }
      }
    }
  }
}

TEST_F(LibraryTest, EachClassAnswersTypedAndByNameAlike) {
  auto util = automation::createObject("Orvalis.Util");
  // The name is written "pi" here and "Pi" in the table, as "N" stands for "n" further down:
  // lookup by name ignores case.
  EXPECT_EQ(util->call("pi").toDouble(), create<Orvalis::IUtil>("Orvalis.Util")->Pi());
  // An exact comparison: the result has to come from the pi literal, not from a value with more
  // digits.
  EXPECT_EQ(util->call("Radians", {180.0}).toDouble(), PiLiteral);
  EXPECT_EQ(util->call("CommaIsAsValue").type(), automation::VarType::Integer);

  auto turning = automation::createObject("Orvalis.TurningCuttingEquations");
  auto typedTurning = create<Orvalis::ITurningCuttingEquations>("Orvalis.TurningCuttingEquations");
  // Both routes must give the very same double, so these comparisons allow no tolerance.
  EXPECT_EQ(turning->call("n", {150.0, 40.0}).toDouble(), typedTurning->n(150, 40));
  EXPECT_EQ(turning->call("ap_x", {3.0, 1.0, 5.0, 0.1, 0.7}).toDouble(),
            typedTurning->ap_x(3, 1, 5, 0.1, 0.7));

  auto milling = automation::createObject("Orvalis.MillingCuttingEquations");
  auto typedMilling = create<Orvalis::IMillingCuttingEquations>("Orvalis.MillingCuttingEquations");
  EXPECT_EQ(milling->call("HBCorrection_Kc1", {1.2, 200.0, -0.1}).toDouble(),
            typedMilling->HBCorrection_Kc1(1.2, 200, -0.1));
  EXPECT_EQ(milling->call("Dap_Straight", {50.0, 5.0, 0.0}).toDouble(), 50);

  auto calculator = automation::createObject("Orvalis.MillingEqCalculator");
  EXPECT_EQ(calculator->call("vf", {2000.0, 4.0, 0.15}).toDouble(),
            create<Orvalis::IMillingEqCalculator>("Orvalis.MillingEqCalculator")->vf(2000, 4, 0.15));

  auto drilling = automation::createObject("Orvalis.DrillingCuttingEquations");
  EXPECT_EQ(drilling->call("N", {20.0, 120.0}).toDouble(),
            create<Orvalis::IDrillingCuttingEquations>("Orvalis.DrillingCuttingEquations")->n(20, 120));
}

TEST_F(LibraryTest, CallerErrorsKeepThePlatformNumbers) {
  auto turning = automation::createObject("Orvalis.TurningCuttingEquations");
  expectError(automation::err::MemberNotSupported, [&] { turning->call("NoSuchFormula", {1.0}); });
  // The count is checked against the two parameters that the typed call above passes; in the next
  // line the count is right and the text "abc" cannot become a number.
  expectError(automation::err::WrongNumberOfArguments, [&] { turning->call("n", {1.0}); });
  expectError(automation::err::TypeMismatch, [&] { turning->call("n", {Variant("abc"), 1.0}); });
  expectError(automation::err::CannotCreateObject, [] { automation::createObject("Orvalis.NoSuchClass"); });
  // Util exists but does not have the drilling interface; a typed creation reports this with the
  // same number as an unknown class.
  expectError(automation::err::CannotCreateObject,
              [] { automation::createTyped<Orvalis::IDrillingCuttingEquations>("Orvalis.Util"); });
}

}  // namespace
