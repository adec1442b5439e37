// SPDX-License-Identifier: MIT
// The factory of libOrvalis.so: its five creatable classes by class name.
#include "formulas/DrillingCuttingEquations.h"
#include "formulas/MillingCuttingEquations.h"
#include "formulas/MillingEqCalculator.h"
#include "formulas/TurningCuttingEquations.h"
#include "formulas/Util.h"
#include "platform/automation/ComponentLibrary.h"

namespace {
// Builds the library's objects: the table below pairs a class name with an instantiation of
// create, which makes a new object and returns it as a shared automation::Object. Two created
// objects therefore share no Util.
template <class C>
std::shared_ptr<automation::Object> create() {
  return std::make_shared<C>();
}
}  // namespace

// A new creatable class needs its header above and an entry here.
AUTOMATION_COMPONENT_LIBRARY({"Util", create<Orvalis::Util>},
                             {"TurningCuttingEquations", create<Orvalis::TurningCuttingEquations>},
                             {"MillingCuttingEquations", create<Orvalis::MillingCuttingEquations>},
                             {"MillingEqCalculator", create<Orvalis::MillingEqCalculator>},
                             {"DrillingCuttingEquations", create<Orvalis::DrillingCuttingEquations>})
