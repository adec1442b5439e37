// SPDX-License-Identifier: MIT
#include "app/core/MillingHandOver.h"

#include "app/core/HandOver.h"
#include "platform/automation/Variant.h"

namespace modQuorix {

bool WriteFirstHostValue(CalculatorHandOver& calculator, forms::TextBox& box,
                         std::initializer_list<double> values) {
  for (double value : values) {
    // Zero, negative and NaN values are passed over: {0, 12, 90} writes 12 and ignores 90. Without
    // a match the box stays untouched.
    if (value > 0) {
      WriteHostValue(calculator, &box, value);
      return true;
    }
  }
  return false;
}

}  // namespace modQuorix
