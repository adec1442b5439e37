// SPDX-License-Identifier: MIT
#include "app/core/TextNumbers.h"

#include <cctype>
#include <charconv>
#include <string>

#include "platform/automation/AutomationError.h"
#include "platform/automation/Variant.h"
#include "platform/runtime/Conversions.h"

namespace modQuorix {

namespace {
// Turns text into numbers along two routes. Integers, Booleans and the numeric test use the
// runtime's conversions, while LeadingNumber and IsTypedNumber walk the characters themselves with
// isDigit and isBlank, and so do not depend on the locale.
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isBlank(char c) {
  return c == ' ' || c == '\t';
}
}  // namespace

int16_t TextToInteger(std::string_view text) {
  return automation::Variant(std::string(text)).toInteger();
}

bool IsNumericText(std::string_view text) {
  return runtime::parseNumber(text, runtime::currentLocale()).has_value();
}

double LeadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  std::string number;
  // from_chars takes no "+": the sign is read here.
  if (i < text.size() && text[i] == '+')
    ++i;
  else if (i < text.size() && text[i] == '-')
    number += text[i++];
  while (i < text.size() && isDigit(text[i])) number += text[i++];
  // Only a point starts decimals here, so "3,5" gives 3.
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    while (i < text.size() && isDigit(text[i])) number += text[i++];
  }
  double value = 0;
  // With no digits collected, from_chars fails and leaves value at 0.
  std::from_chars(number.data(), number.data() + number.size(), value);
  return value;
}

bool TextToBoolean(std::string_view text, bool defaultValue) {
  try {
    return automation::Variant(std::string(text)).toBool();
  } catch (const automation::AutomationError&) {
    return defaultValue;
  }
}

bool IsTypedNumber(std::string_view text) {
  size_t i = 0, n = text.size();
  while (i < n && isBlank(text[i])) ++i;
  while (n > i && isBlank(text[n - 1])) --n;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  const size_t wholeStart = i;
  while (i < n && isDigit(text[i])) ++i;
  const std::string_view whole = text.substr(wholeStart, i - wholeStart);
  if (whole.empty()) return false;
  if (i < n && (text[i] == ',' || text[i] == '.'))
    for (++i; i < n && isDigit(text[i]);) ++i;
  // Anything left after the number refuses the text, such as the second point in "1.2.3".
  if (i != n) return false;
  // The whole part must fit a 32-bit number with room for its successor.
  const size_t firstSignificant = whole.find_first_not_of('0');
  // A whole part of zeros alone is in range and has no significant digits to measure.
  if (firstSignificant == std::string_view::npos) return true;
  const std::string_view significant = whole.substr(firstSignificant);
  // Strings of ten digits sort as text just as their numbers do, so nothing is parsed that could
  // overflow: "2147483646" passes, "2147483647" does not. This needs the leading zeros gone.
  return significant.size() < 10 || (significant.size() == 10 && significant < "2147483647");
}

}  // namespace modQuorix
