// SPDX-License-Identifier: MIT
// Orvalis.DrillingCuttingEquations: the holemaking and drill coolant formulas.
#pragma once

#include "Orvalis/IDrillingCuttingEquations.h"
#include "formulas/FormulaClass.h"
#include "platform/automation/MemberTableBuilder.h"

namespace Orvalis {

// Declares the drilling formulas as an automation object, reached through
// IDrillingCuttingEquations or through the member table it hands out. The private base
// FormulaClass lends Pi, the angle conversions, ArcCos and Log10 without adding them to the public
// interface. No field is declared here, so the state that comes with the formulas is the base's
// Util, created by the first helper that needs it.
class DrillingCuttingEquations : public automation::Object,
                                 public IDrillingCuttingEquations,
                                 private FormulaClass {
 public:
  // Because of override, a parameter list changed here and not in the interface stops the build.
  double HBCorrection(double HB, double Avc, double Bvc) override;
  double vc(double Vca, double Vcb, double Vcc, double hex) override;
  double AD(double ap, double fn) override;
  double q(double AD, double vc) override;
  double q_Volume_KestraV(double Dc) override;
  double q_Volume_Kestra(double Dc) override;
  double q_Volume_Tamber(double Dc) override;
  double q_Volume_Deep(double Dc) override;
  double q_Volume_DeepTolvekTSTS(double Dc) override;
  double p_Tamber(double Dc) override;
  double p_Deep(double Dc) override;
  double p_DeepTolvekTSTS(double Dc) override;
  double V_Tamber(double q) override;
  double Vc_Start(double VcMin, double VcMax) override;
  double Vc_from_n(double Dc, double n) override;
  double Vf__Drilling(double fn, double n) override;
  double fn(double vf, double n) override;
  double fn__teeth(double fz, double z) override;
  double Ff(double ap, double fn, double kcfz, double Kr) override;
  double Ff__Solid_Drilling(double Dc, double fn, double kcfz, double Kr) override;
  double Ff__Deep_Drilling(double Dc, double fn, double kcfz, double Kr) override;
  double Mc__Drilling(double Dc, double fn, double kcfz, double ap) override;
  double Mc__DeepDrilling(double Dc, double fn, double kcfz, double ap) override;
  // Dc comes last here but first in the two Pc__ forms below; all arguments are doubles, so a
  // swapped order still compiles.
  double Pc(double ap, double fn, double kcfz, double vc, double Dc) override;
  double Pc__ShortHole(double Dc, double fn, double kcfz, double vc) override;
  double Pc__DeepHole(double Dc, double fn, double kcfz, double vc) override;
  double kcfz__Drilling(double Kc, double fz, double Kr) override;
  double RMax(double fn, double re) override;
  double n(double Dc, double vc) override;
  double t(double HoleDepth, double vf) override;
  double HD(double L, double Dc) override;
  double hex(double fn, double Kr) override;

  std::string progId() const override { return ProgId; }
  // Returned by reference, so the table has to outlive the call.
  const automation::MemberTable& memberTable() const override;
};

}  // namespace Orvalis
