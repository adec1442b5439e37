// SPDX-License-Identifier: MIT
// The unit factors of the calculator windows and how a shown value is written.
#include "app/calculators/skeleton/UnitConversions.h"

#include <cmath>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"

namespace units {

namespace {

constexpr double DisplayRuleLimit = 10;

}  // namespace

double Cm3PerIn3() {
  static const double value = std::pow(MmPerInch / 10, 3);
  return value;
}

std::string NumberFormat::operator()(double value) const {
  if (displayRule_) return value < DisplayRuleLimit ? runtime::formatNumber(value, "0.0") : Whole(value);
  if (pattern_.empty()) return std::to_string(runtime::toLong(value));
  return runtime::formatNumber(value, pattern_);
}

std::string ShownNumber(double value, NumberFormat format) {
  return format(value);
}

std::string ShownRange(double first, double second, NumberFormat format) {
  return format(first) + std::string(RangeSeparator) + format(second);
}

}  // namespace units
