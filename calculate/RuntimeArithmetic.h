// SPDX-License-Identifier: MIT
// Arithmetic with the checks of the run time the calculations were first written for: a result that is
// no finite Double, or a whole number outside the 32-bit range, raises an error instead of going on.
#pragma once

#include <cstdint>

namespace Rennick {

// value itself; Overflow (6) when it is infinite or not a number.
double checked(double value);

// a / b; Division by zero (11) for a non-zero a over 0, Overflow (6) for 0 / 0 or a result too large.
double divide(double a, double b);

// value as a 32-bit whole number; Overflow (6) outside the range.
int32_t checkedLong(int64_t value);

}  // namespace Rennick
