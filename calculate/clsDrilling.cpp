// SPDX-License-Identifier: MIT
// clsDrilling: members, the speed range, the converters and the hole calculations.
#include "calculate/clsDrilling.h"

#include "calculate/ErrorTrap.h"
#include "calculate/RuntimeArithmetic.h"
#include "platform/automation/CreateObject.h"
#include "platform/automation/MemberTableBuilder.h"
#include "platform/runtime/Conversions.h"

namespace Rennick {

// Computes cutting data for one drilled hole in the object's public fields, taking every formula
// from an equations object created for that call. The converters and the hole calculations read
// whatever the fields hold, so values left by one method are inputs to the next. Compute runs most
// methods: it traps run-time errors and turns them into False. Within a hole calculation the order
// matters: cutting force and speed first, then n, then vf, then power, force and torque, and
// RemovalAndTime last because it reads vf.
const automation::MemberTable& clsDrilling::memberTable() const {
  using C = DrillingComponent;
  // Built on the first call and shared by all instances; it holds member pointers, not values, so
  // it carries no object state.
  static const automation::MemberTable table =
      automation::MemberTableBuilder<C>()
          .property("Bvc", &C::Bvc)
          .property("Avc", &C::Avc)
          .property("HB", &C::HB)
          .readOnly("HDxDC", &C::HDxDC)
          .property("VcMax", &C::VcMax)
          .property("VcMin", &C::VcMin)
          .property("V", &C::V)
          .readOnly("VcRound", &C::VcRound)
          .property("vc", &C::vc)
          .property("Vcc", &C::Vcc)
          .property("Vcb", &C::Vcb)
          .property("Vca", &C::Vca)
          .property("z", &C::z)
          .readOnly("RMax", &C::RMax)
          .property("re", &C::re)
          .method("Calc_Fluid_KestraV", &C::Calc_Fluid_KestraV)
          .method("Calc_Fluid_Kestra", &C::Calc_Fluid_Kestra)
          .method("Calc_Fluid_Tamber", &C::Calc_Fluid_Tamber)
          .method("Calc_Fluid_Deep", &C::Calc_Fluid_Deep)
          .method("Calc_Fluid_DeepTolvekSTS", &C::Calc_Fluid_DeepTolvekSTS)
          .method("Calc_Fluid_DeepTSTS", &C::Calc_Fluid_DeepTSTS)
          .method("Calc_fn_teeth", &C::Calc_fn_teeth)
          .method("Calc_Vc", &C::Calc_Vc)
          .method("Calc_n_from_vc", &C::Calc_n_from_vc)
          .method("Calc_Vc_from_n", &C::Calc_Vc_from_n)
          .method("Calc_Vf_from_fn_n", &C::Calc_Vf_from_fn_n)
          .method("Calc_fn_from_Vf", &C::Calc_fn_from_Vf)
          .property("HoleDepth", &C::HoleDepth)
          .readOnly("t", &C::t)
          .property("vf", &C::vf)
          .property("n", &C::n)
          .readOnly("AD", &C::AD)
          .property("Epa", &C::Epa)
          .readOnly("s", &C::s)
          .readOnly("p", &C::p)
          .readOnly("ql", &C::ql)
          .property("ap", &C::ap)
          .property("fz", &C::fz)
          .readOnly("Ff", &C::Ff)
          .method("CalcHole", &C::CalcHole)
          .method("CalcHoleTamberDrill", &C::CalcHoleTamberDrill)
          .method("CalcHoleTreepanning", &C::CalcHoleTreepanning)
          .property("fn", &C::fn)
          .readOnly("Mc", &C::Mc)
          .property("Kc", &C::Kc)
          .readOnly("Pc", &C::Pc)
          .readOnly("q", &C::q)
          .readOnly("ErrMsg", &C::ErrMsg)
          .readOnly("ErrNum", &C::ErrNum)
          .property("KappaR", &C::KappaR)
          .property("d", &C::d)
          .build();
  return table;
}

std::shared_ptr<clsDrilling::Equations> clsDrilling::CreateEquations() {
  return automation::createTyped<Equations>("Orvalis.DrillingCuttingEquations");
}

// The formula object is created inside the trapped body, so an error while creating it is handled
// like an error in a formula. Steps write straight to the fields, and nothing is rolled back:
// results stored before an error stay.
template <class Step>
bool clsDrilling::Compute(Step&& step) {
  return TrapRunTimeErrors(ErrNum, ErrMsg, [&] {
    auto eq = CreateEquations();
    step(*eq);
    return true;
  });
}

// Limits that the window leaves at 0 stay 0. A second call scales the limits a second time.
bool clsDrilling::Calc_Vc() {
  return Compute([&](Equations& eq) {
    // All three values are needed for the correction; if one is 0 the range is used as given.
    if (HB != 0 && Avc != 0 && Bvc != 0) {
      // The factor does not depend on the limits, so both are scaled alike: a factor of 0.9 turns
      // 100 and 200 into 90 and 180.
      VcMin = checked(eq.HBCorrection(HB, Avc, Bvc) * VcMin);
      VcMax = checked(eq.HBCorrection(HB, Avc, Bvc) * VcMax);
    }
    // Must follow the scaling, so that the starting speed comes from the corrected range.
    vc = eq.Vc_Start(VcMin, VcMax);
  });
}

bool clsDrilling::Calc_n_from_vc() {
  return Compute([&](Equations& eq) { n = eq.n(d, vc); });
}

bool clsDrilling::Calc_Vc_from_n() {
  return Compute([&](Equations& eq) { vc = eq.Vc_from_n(d, n); });
}

bool clsDrilling::Calc_Vf_from_fn_n() {
  // Uses the stored n, so after a change of vc or d, Calc_n_from_vc has to run first.
  return Compute([&](Equations& eq) { vf = eq.Vf__Drilling(fn, n); });
}

bool clsDrilling::Calc_fn_from_Vf() {
  return Compute([&](Equations& eq) { fn = eq.fn(vf, n); });
}

// Not trapped: a run-time error reaches the caller and ErrNum, ErrMsg stay as they are.
bool clsDrilling::Calc_fn_teeth() {
  auto eq = CreateEquations();
  // Only fn changes; vf keeps its old value until Calc_Vf_from_fn_n or a hole calculation runs.
  fn = eq->fn__teeth(fz, z);
  return true;
}

// Short-hole drills (DeepHole False) and deep-hole drills, from the caller's vc. No input check: zero
// inputs give zero results.
bool clsDrilling::CalcHole(bool DeepHole) {
  return Compute([&](Equations& eq) {
    // kcfz comes from fz while the formulas below take fn; neither is derived from the other here,
    // so the caller must set both to match.
    const double kcfz = eq.kcfz__Drilling(Kc, fz, KappaR);
    // For output only in this method: with vc 87.6, VcRound is 88 but n, Pc and q still use 87.6.
    VcRound = runtime::toLong(vc);
    n = eq.n(d, vc);
    vf = eq.Vf__Drilling(fn, n);
    if (DeepHole) {
      Pc = eq.Pc__DeepHole(d, fn, kcfz, vc);
      Ff = eq.Ff__Deep_Drilling(d, fn, kcfz, KappaR);
      Mc = eq.Mc__DeepDrilling(d, fn, kcfz, ap);
    } else {
      Pc = eq.Pc__ShortHole(d, fn, kcfz, vc);
      Ff = eq.Ff__Solid_Drilling(d, fn, kcfz, KappaR);
      Mc = eq.Mc__Drilling(d, fn, kcfz, ap);
    }
    RemovalAndTime(eq, vc);
  });
}

bool clsDrilling::CalcHoleTamberDrill() {
  return CalcHole(false);
}

bool clsDrilling::CalcHoleTreepanning() {
  const struct {
    bool missing;
    const char* text;
  } checks[] = {{ap == 0, "ap"}, {re == 0, "re"}, {fz == 0, "fz"}};
  for (const auto& check : checks) {
    // The first zero input in list order is reported: with ap and fz both 0, ErrMsg is "ap". The
    // results are left untouched.
    if (check.missing) {
      ErrNum = automation::err::objectError(0x201);
      ErrMsg = check.text;
      return false;
    }
  }
  return Compute([&](Equations& eq) { Treepanning(eq); });
}

// The speed comes from the grade's speed law at the chip thickness; everything after it from VcRound.
void clsDrilling::Treepanning(Equations& eq) {
  const double kcfz = eq.kcfz__Drilling(Kc, fz, KappaR);
  // Overwrites the caller's vc.
  vc = eq.vc(Vca, Vcb, Vcc, eq.hex(fn, KappaR));
  VcRound = runtime::toLong(vc);
  // Unlike CalcHole, the rounded speed drives the results: a vc of 87.6 gives n for 88.
  n = eq.n(d, VcRound);
  vf = eq.Vf__Drilling(fn, n);
  Pc = eq.Pc(ap, fn, kcfz, VcRound, d);
  Ff = eq.Ff(ap, fn, kcfz, KappaR);
  Mc = eq.Mc__Drilling(d, fn, kcfz, ap);
  RemovalAndTime(eq, VcRound);
  RMax = eq.RMax(fn, re);
}

// Chip section, removal rate at the speed given, machining time and depth ratio of the hole.
void clsDrilling::RemovalAndTime(Equations& eq, double speed) {
  AD = eq.AD(ap, fn);
  // Needs the AD set just above.
  q = eq.q(AD, speed);
  t = eq.t(HoleDepth, vf);
  HDxDC = eq.HD(HoleDepth, d);
}

}  // namespace Rennick
