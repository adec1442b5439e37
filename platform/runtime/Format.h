// SPDX-License-Identifier: MIT
// Format patterns "0", "0.0", "0.00", ...: exactly that many decimals, halves away from zero.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/NumberLocale.h"

namespace runtime {

// Rounds like the platform's format: the value is first taken to 15 significant digits, then the
// decimal digits are rounded half away from zero (0.125 -> "0.13", 2.5 with "0" -> "3").
std::string formatNumber(double value, std::string_view pattern, char decimal = currentLocale().decimal);

// The same rounding as a number: roundAwayFromZero(0.125, 2) == 0.13.
double roundAwayFromZero(double value, int decimals);

}  // namespace runtime
