// SPDX-License-Identifier: MIT
// clsDrilling: coolant flow, pressure and tank volume of each drill family.
#include <functional>

#include "ComponentTest.h"

namespace rennick_test {
namespace {

using Rennick::DrillingComponent;

class DrillingCoolantTest : public ComponentTest {};

struct Coolant {
  const char* name;
  bool (DrillingComponent::*method)();
};
const Coolant kKestraV{"Calc_Fluid_KestraV", &DrillingComponent::Calc_Fluid_KestraV};
const Coolant kKestra{"Calc_Fluid_Kestra", &DrillingComponent::Calc_Fluid_Kestra};
const Coolant kTamber{"Calc_Fluid_Tamber", &DrillingComponent::Calc_Fluid_Tamber};
const Coolant kDeep{"Calc_Fluid_Deep", &DrillingComponent::Calc_Fluid_Deep};
const Coolant kTolvekSTS{"Calc_Fluid_DeepTolvekSTS", &DrillingComponent::Calc_Fluid_DeepTolvekSTS};
const Coolant kTSTS{"Calc_Fluid_DeepTSTS", &DrillingComponent::Calc_Fluid_DeepTSTS};

// The flows and pressures are the drill families' own empirical fits over the drill diameter; no
// handbook states them, so this table pins today's values. Each was worked out by hand from the fits
// (ql in l/min, p in MPa, V in l; V = 10 ql), not computed by the test:
//   KestraV d 20:      ql = 20^2 * 0.0944 - 20 * 0.95 + 3.1 = 37.76 - 19 + 3.1 = 21.86
//   Kestra d 20:       ql = 20 * 0.45 = 9
//   Tamber d 20:       ql = 20 - 20 * 0.2 = 16; p = (33 - 20 * 0.158) / 100 = 29.84 / 100 = 0.2984
//   Tamber d 250:      ql = 200; p = (33 - 39.5) / 100 = -0.065 (a very large drill: kept as it is)
//   ejector d 20:      ql = 20 * 2.25 = 45; p = 2.9 - ln 20 * 0.45 = 2.9 - 2.995732273553991 * 0.45
//                      = 2.9 - 1.348079523099296 = 1.551920476900704
//   single tube d 20:  ql = 20 * 4.5 = 90; p = 6.5 - 2.995732273553991 * 1.05 = 6.5 - 3.145518887231691
//                      = 3.354481112768309
// p and V of -1 mean: left as they were (the test starts them at -1).
TEST_F(DrillingCoolantTest, FlowPressureAndVolumeByDrillFamily) {
  struct Case {
    Coolant coolant;
    double d;
    double ql, p, V;
  };
  const Case cases[] = {
      {kKestraV, 20, 21.86, -1, -1},
      {kKestraV, 0, 3.1, -1, -1},
      {kKestra, 20, 9, -1, -1},
      {kKestra, 0, 0, -1, -1},
      {kTamber, 20, 16, 0.2984, 160},
      {kDeep, 20, 45, 1.551920476900704, 450},
      {kDeep, 1, 2.25, 2.9, 22.5},
      {kDeep, 0, 0, 0, 0},
      {kTolvekSTS, 20, 90, 3.354481112768309, 900},
      {kTSTS, 20, 90, 3.354481112768309, 900},
      {kTamber, 250, 200, -0.065, 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.coolant.name) + " at d = " + std::to_string(c.d));
    auto drill = NewDrilling();
    drill->d = c.d;
    drill->p = -1, drill->V = -1;
    EXPECT_TRUE(((*drill).*c.coolant.method)());
    ExpectClose(drill->ql, c.ql);
    ExpectClose(drill->p, c.p);
    ExpectClose(drill->V, c.V);
    EXPECT_EQ(drill->get("ql").toDouble(), drill->ql);
  }
}

TEST_F(DrillingCoolantTest, BothSingleTubeSystemsGiveTheSameValues) {
  for (double d : {3.0, 20.0, 65.5, 480.0}) {
    SCOPED_TRACE(d);
    auto sts = NewDrilling();
    auto tsts = NewDrilling();
    sts->d = tsts->d = d;
    sts->Calc_Fluid_DeepTolvekSTS();
    tsts->Calc_Fluid_DeepTSTS();
    EXPECT_EQ(sts->ql, tsts->ql);
    EXPECT_EQ(sts->p, tsts->p);
    EXPECT_EQ(sts->V, tsts->V);
  }
}

TEST_F(DrillingCoolantTest, FlowOnlyMethodsLeaveAnEarlierPressureAndVolume) {
  auto drill = NewDrilling();
  drill->d = 20;
  drill->Calc_Fluid_Tamber();
  drill->d = 10;
  EXPECT_TRUE(drill->Calc_Fluid_KestraV());
  ExpectClose(drill->ql, 3.04);
  ExpectClose(drill->p, 0.2984);
  ExpectClose(drill->V, 160);
}

TEST_F(DrillingCoolantTest, MissingFormulaLibraryGivesFalseAndTouchesNothing) {
  auto drill = NewDrilling();
  drill->d = 20;
  drill->Calc_Fluid_Deep();
  const double ql = drill->ql, p = drill->p, V = drill->V;
  LoseFormulaLibrary();
  for (const Coolant& c : {kKestraV, kKestra, kTamber, kDeep, kTolvekSTS, kTSTS}) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(drill->call(c.name).toBool());
    EXPECT_EQ(drill->ql, ql);
    EXPECT_EQ(drill->p, p);
    EXPECT_EQ(drill->V, V);
    EXPECT_EQ(drill->ErrNum, 0);
    EXPECT_EQ(drill->ErrMsg, "");
  }
}

}  // namespace
}  // namespace rennick_test
