// SPDX-License-Identifier: MIT
#include "formulas/TypedNumber.h"

#include <cstdint>
#include <limits>

#include "platform/automation/AutomationError.h"
#include "platform/runtime/Conversions.h"

namespace Orvalis {
namespace {

// Character positions are 16-bit: a first occurrence beyond 32,767 overflows (error 6).
// Returns the 1-based position, 0 when c does not occur.
int16_t firstPosition(const std::string& text, char c) {
  size_t at = text.find(c);
  if (at == std::string::npos) return 0;
  if (at + 1 > static_cast<size_t>(std::numeric_limits<int16_t>::max()))
    automation::raise(automation::err::Overflow);
  return static_cast<int16_t>(at + 1);
}

std::string replaceFirst(std::string text, char from, char to) {
  if (int16_t at = firstPosition(text, from)) text[at - 1] = to;
  return text;
}

// The whole part typed: the text before the first "," (else the first "."), else the whole text,
// converted to a 32-bit whole number.
int32_t wholePartOf(const std::string& text, runtime::NumberLocale locale) {
  int16_t at = firstPosition(text, ',');
  if (at == 0) at = firstPosition(text, '.');
  std::string whole = at == 0 ? text : text.substr(0, at - 1);
  return runtime::toLong(runtime::textToDouble(whole, locale));
}

// G + 1 in 32-bit arithmetic: the largest whole number has no successor (error 6).
int32_t successor(int32_t G) {
  if (G == std::numeric_limits<int32_t>::max()) automation::raise(automation::err::Overflow);
  return G + 1;
}

}  // namespace

double readTypedNumber(const std::string& text, char L, runtime::NumberLocale locale) {
  const int32_t G = wholePartOf(text, locale);
  const char F = L == ',' ? '.' : ',';
  double result = runtime::textToDouble(replaceFirst(text, F, L), locale);
  if (result <= successor(G)) return result;
  result = runtime::textToDouble(replaceFirst(text, '.', ','), locale);
  if (result <= successor(G)) return result;
  return runtime::textToDouble(replaceFirst(text, ',', '.'), locale);
}

}  // namespace Orvalis
