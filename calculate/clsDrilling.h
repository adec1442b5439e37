// SPDX-License-Identifier: MIT
// The holemaking calculation class: short-hole, deep-hole, indexable-insert and trepanning drills, the
// converters of the coupled input boxes, and the coolant of each drill family.
#pragma once

#include <memory>

#include "Orvalis/IDrillingCuttingEquations.h"
#include "Rennick/clsDrilling.h"

namespace Rennick {

class clsDrilling final : public DrillingComponent {
 public:
  bool Calc_Fluid_KestraV() override;
  bool Calc_Fluid_Kestra() override;
  bool Calc_Fluid_Tamber() override;
  bool Calc_Fluid_Deep() override;
  bool Calc_Fluid_DeepTolvekSTS() override;
  bool Calc_Fluid_DeepTSTS() override;
  bool Calc_fn_teeth() override;
  bool Calc_Vc() override;
  bool Calc_n_from_vc() override;
  bool Calc_Vc_from_n() override;
  bool Calc_Vf_from_fn_n() override;
  bool Calc_fn_from_Vf() override;
  bool CalcHole(bool DeepHole) override;
  bool CalcHoleTamberDrill() override;
  bool CalcHoleTreepanning() override;

  std::string progId() const override { return ProgId; }
  const automation::MemberTable& memberTable() const override;

 private:
  using Equations = Orvalis::IDrillingCuttingEquations;
  static std::shared_ptr<Equations> CreateEquations();

  // Runs one formula step with a fresh formula object: True, or False with ErrNum and ErrMsg after a
  // run-time error.
  template <class Step>
  bool Compute(Step&& step);
  // The same for the coolant methods, which keep ErrNum and ErrMsg as they are.
  template <class Step>
  bool ComputeCoolant(Step&& step);

  void Treepanning(Equations& eq);
  void RemovalAndTime(Equations& eq, double speed);
};

}  // namespace Rennick
