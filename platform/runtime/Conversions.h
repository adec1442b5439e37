// SPDX-License-Identifier: MIT
// Whole-number conversions and text <-> number conversions of the language runtime.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/NumberLocale.h"

namespace runtime {

// Nearest whole number, a tie going to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double roundHalfEven(double value);

// 32-bit whole number, halves to even; error 6 (Overflow) outside the range or for NaN.
int32_t toLong(double value);
// 16-bit whole number, halves to even; error 6 outside the range.
int16_t toInteger(double value);

// The locale's text-to-number conversion: leading and trailing blanks, one leading sign, digits with
// group separators in the whole part, one decimal separator, an exponent (E or e). Anything else,
// or no digit at all, gives nullopt.
std::optional<double> parseNumber(std::string_view text, NumberLocale locale);

// Text to Double as the runtime converts it; error 13 (Type mismatch) when the text is no number.
double textToDouble(std::string_view text, NumberLocale locale = currentLocale());

// Number to text: the shortest text that reads back, up to 15 significant digits, with the given
// decimal separator. Whole numbers carry no separator; very large or small values use "1E+20".
std::string numberToText(double value, char decimal = currentLocale().decimal);

}  // namespace runtime
