// SPDX-License-Identifier: MIT
// Orvalis.MillingEqCalculator: the power, feed, speed and feed per tooth recomputed from one another.
#pragma once

#include "Orvalis/IMillingEqCalculator.h"
#include "formulas/FormulaClass.h"
#include "platform/automation/MemberTableBuilder.h"

namespace Orvalis {

class MillingEqCalculator : public automation::Object, public IMillingEqCalculator, private FormulaClass {
 public:
  double Pc(double ap, double ae, double vf, double Kc) override;
  double vf(double n, double zc, double fz) override;
  double Vf_Calc(double ap, double ae, double Kc, double Pc) override;
  double vc(double Dap, double n) override;
  double fz__General(double vf, double n, double zc) override;
  double n__New_Pc(double Pc, double zc, double fz, double Kc) override;

  std::string progId() const override { return ProgId; }
  const automation::MemberTable& memberTable() const override;
};

}  // namespace Orvalis
