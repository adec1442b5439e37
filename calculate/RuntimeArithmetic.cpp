// SPDX-License-Identifier: MIT
// Arithmetic with the checks of the run time the calculations were first written for.
#include "calculate/RuntimeArithmetic.h"

#include <cmath>
#include <limits>

#include "platform/automation/AutomationError.h"

namespace Rennick {

double checked(double value) {
  if (!std::isfinite(value)) automation::raise(automation::err::Overflow);
  return value;
}

double divide(double a, double b) {
  if (b == 0)
    automation::raise(a == 0 || std::isnan(a) ? automation::err::Overflow : automation::err::DivisionByZero);
  return checked(a / b);
}

int32_t checkedLong(int64_t value) {
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    automation::raise(automation::err::Overflow);
  return static_cast<int32_t>(value);
}

}  // namespace Rennick
