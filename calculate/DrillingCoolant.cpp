// SPDX-License-Identifier: MIT
// clsDrilling: coolant flow ql (l/min), pressure p (MPa) and tank volume V (l) from the drill diameter.
#include "calculate/clsDrilling.h"

#include <new>

#include "platform/automation/AutomationError.h"

namespace Rennick {

// A formula never fails; only the creation of the formula object can, and then the method returns False
// with ql, p, V and the error properties as they were.
template <class Step>
bool clsDrilling::ComputeCoolant(Step&& step) {
  try {
    auto eq = CreateEquations();
    step(*eq);
    return true;
  } catch (const automation::AutomationError&) {
  } catch (const std::bad_alloc&) {
  }
  return false;
}

bool clsDrilling::Calc_Fluid_KestraV() {
  return ComputeCoolant([&](Equations& eq) { ql = eq.q_Volume_KestraV(d); });
}

bool clsDrilling::Calc_Fluid_Kestra() {
  return ComputeCoolant([&](Equations& eq) { ql = eq.q_Volume_Kestra(d); });
}

// The volume follows from the flow just written.
bool clsDrilling::Calc_Fluid_Tamber() {
  return ComputeCoolant([&](Equations& eq) {
    ql = eq.q_Volume_Tamber(d);
    p = eq.p_Tamber(d);
    V = eq.V_Tamber(ql);
  });
}

bool clsDrilling::Calc_Fluid_Deep() {
  return ComputeCoolant([&](Equations& eq) {
    ql = eq.q_Volume_Deep(d);
    p = eq.p_Deep(d);
    V = eq.V_Tamber(ql);
  });
}

// The single tube system of the first two deep-hole kinds and of the third compute the same values.
bool clsDrilling::Calc_Fluid_DeepTolvekSTS() {
  return ComputeCoolant([&](Equations& eq) {
    ql = eq.q_Volume_DeepTolvekTSTS(d);
    p = eq.p_DeepTolvekTSTS(d);
    V = eq.V_Tamber(ql);
  });
}

bool clsDrilling::Calc_Fluid_DeepTSTS() {
  return Calc_Fluid_DeepTolvekSTS();
}

}  // namespace Rennick
