// SPDX-License-Identifier: MIT
#include "formulas/MillingEqCalculator.h"

#include "formulas/Trap.h"

namespace Orvalis {

// Units as in MillingCuttingEquations: ap, ae in mm, vf in mm/min, Kc in N/mm2, Pc in kW, n in 1/min.

// The same value as MillingCuttingEquations.Pc, multiplied in another order.
double MillingEqCalculator::Pc(double ap, double ae, double vf, double Kc) {
  return trapped([](Real ap, Real ae, Real vf, Real Kc) { return ap * vf * ae * Kc / (Pow(10, 6) * 60); }, ap,
                 ae, vf, Kc);
}

double MillingEqCalculator::vf(double n, double zc, double fz) {
  return trapped([](Real n, Real zc, Real fz) { return n * zc * fz; }, n, zc, fz);
}

// The table feed that uses up the net power Pc.
double MillingEqCalculator::Vf_Calc(double ap, double ae, double Kc, double Pc) {
  return trapped([](Real ap, Real ae, Real Kc, Real Pc) { return Pow(10, 6) * 60 * Pc / (ap * ae * Kc); }, ap,
                 ae, Kc, Pc);
}

double MillingEqCalculator::vc(double Dap, double n) {
  return trapped([this](Real Dap, Real n) { return Pi() * Dap * n / 1000; }, Dap, n);
}

double MillingEqCalculator::fz__General(double vf, double n, double zc) {
  return trapped([](Real vf, Real n, Real zc) { return vf / (n * zc); }, vf, n, zc);
}

// Kept exactly as it has always computed: 10^6 * (Kc / 60) * (Pc / zc * fz).
double MillingEqCalculator::n__New_Pc(double Pc, double zc, double fz, double Kc) {
  return trapped([](Real Pc, Real zc, Real fz, Real Kc) { return Pow(10, 6) * (Kc / 60) * (Pc / zc * fz); },
                 Pc, zc, fz, Kc);
}

const automation::MemberTable& MillingEqCalculator::memberTable() const {
  static const automation::MemberTable table = automation::MemberTableBuilder<MillingEqCalculator>()
                                                   .method("Pc", &MillingEqCalculator::Pc)
                                                   .method("vf", &MillingEqCalculator::vf)
                                                   .method("Vf_Calc", &MillingEqCalculator::Vf_Calc)
                                                   .method("vc", &MillingEqCalculator::vc)
                                                   .method("fz__General", &MillingEqCalculator::fz__General)
                                                   .method("n__New_Pc", &MillingEqCalculator::n__New_Pc)
                                                   .build();
  return table;
}

}  // namespace Orvalis
