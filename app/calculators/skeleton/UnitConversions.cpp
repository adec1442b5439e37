// SPDX-License-Identifier: MIT
// The conversions of the unit switch, each written as the window computes it, and how a converted
// value is shown.
#include "app/calculators/skeleton/UnitConversions.h"

#include <cmath>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"

namespace units {

double Cm3PerIn3() {
  static const double value = std::pow(MmPerInch / 10, 3);
  return value;
}

std::string ShownNumber(double value, std::string_view pattern) {
  if (pattern.empty()) return std::to_string(runtime::toLong(value));
  return runtime::formatNumber(value, pattern);
}

}  // namespace units
