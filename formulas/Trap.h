// SPDX-License-Identifier: MIT
// The error trap of the formula methods: any run-time error ends the method with a fixed result.
#pragma once

#include "formulas/Real.h"
#include "platform/automation/AutomationError.h"

namespace Orvalis {

// Calls formula with every argument as a Real and returns its value, or onError when any step raises
// (a non-finite argument included). Formula methods never raise; 0 is their only sign of trouble.
template <class Formula, class... Args>
double trappedOr(double onError, Formula&& formula, Args... args) {
  try {
    return Real(formula(Real(args)...)).value();
  } catch (const automation::AutomationError&) {
    return onError;
  }
}

template <class Formula, class... Args>
double trapped(Formula&& formula, Args... args) {
  return trappedOr(0, static_cast<Formula&&>(formula), args...);
}

}  // namespace Orvalis
