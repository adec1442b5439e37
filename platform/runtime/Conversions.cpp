// SPDX-License-Identifier: MIT
#include "platform/runtime/Conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/automation/AutomationError.h"

namespace runtime {

// Rounds doubles to whole numbers and converts between doubles and text. The rounding relies on
// the floating-point environment being in its default mode, to nearest with ties to even, and the
// two integer conversions check their range on the rounded result. Text is first rewritten into a
// plain form with a point and no group separators, which std::from_chars then reads. In the other
// direction the digits and the decimal exponent are found first, and the exponent then decides
// between fixed and scientific layout.
double roundHalfEven(double value) { return std::nearbyint(value); }

int32_t toLong(double value) {
  double r = roundHalfEven(value);
  // Checked after rounding: 2147483647.4 still fits, while 2147483647.5 goes to the even
  // 2147483648 and overflows. The negated form also catches NaN.
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) automation::raise(automation::err::Overflow);
  return static_cast<int32_t>(r);
}

int16_t toInteger(double value) {
  double r = roundHalfEven(value);
  // -32768.5 rounds to the even -32768 and is accepted; 32767.5 rounds to 32768 and overflows.
  if (!(r >= -32768.0 && r <= 32767.0)) automation::raise(automation::err::Overflow);
  return static_cast<int16_t>(r);
}

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number beyond a Double's range, as "[-]digits[.digits][e[+-]digits]": one too small for a Double
// reads as 0 (keeping its sign), as the runtime reads it; one too large gives infinity (no Double).
// Which end it lies at follows from the place of its first significant digit and the exponent.
double beyondRange(std::string_view clean) {
  const bool negative = clean.front() == '-';
  const size_t e = clean.find('e');
  const std::string_view mantissa =
      clean.substr(negative ? 1 : 0, e == std::string_view::npos ? e : e - (negative ? 1 : 0));
  const size_t point = std::min(mantissa.find('.'), mantissa.size());
  const size_t first = mantissa.find_first_of("123456789");
  // "12.5" gives 2 and "0.001" gives -3. With the exponent added, "1e-400" ends at -399 and
  // becomes 0, and "1e400" ends at 401 and becomes infinity.
  long long place =
      first < point ? static_cast<long long>(point - first) : -static_cast<long long>(first - point);
  if (e != std::string_view::npos) {
    long long exponent = 0;
    std::string_view digits = clean.substr(e + 1);
    const bool down = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    // An exponent too long for a long long is replaced by half the maximum, which leaves room to
    // add the place without overflow.
    if (ec != std::errc()) exponent = std::numeric_limits<long long>::max() / 2;
    place += down ? -exponent : exponent;
  }
  const double magnitude = place <= 0 ? 0.0 : HUGE_VAL;
  return negative ? -magnitude : magnitude;
}
}  // namespace

std::optional<double> parseNumber(std::string_view text, NumberLocale locale) {
  size_t i = 0, n = text.size();
  while (i < n && isBlank(text[i])) ++i;
  while (n > i && isBlank(text[n - 1])) --n;
  std::string clean;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') clean += '-';
    ++i;
  }
  int digits = 0;
  for (; i < n; ++i) {
    char c = text[i];
    if (isDigit(c)) {
      clean += c;
      ++digits;
    } else if (c == locale.group && locale.group != locale.decimal && digits > 0) {
      // Group sizes are not checked: with a comma as group separator "1,2,3" reads as 123. A
      // separator before the first digit ends the loop, and the text is then rejected.
      continue;
    } else {
      break;
    }
  }
  if (i < n && text[i] == locale.decimal) {
    clean += '.';
    for (++i; i < n && isDigit(text[i]); ++i) {
      clean += text[i];
      ++digits;
    }
  }
  if (digits == 0) return std::nullopt;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    clean += 'e';
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) clean += text[i++];
    int expDigits = 0;
    for (; i < n && isDigit(text[i]); ++i, ++expDigits) clean += text[i];
    if (expDigits == 0) return std::nullopt;
  }
  if (i != n) return std::nullopt;
  double value = 0;
  auto [ptr, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  // Out of range, from_chars leaves the value untouched, so beyondRange supplies it. An infinity
  // from there becomes nullopt at the finite check below.
  if (ec == std::errc::result_out_of_range && ptr == clean.data() + clean.size())
    value = beyondRange(clean);
  else if (ec != std::errc() || ptr != clean.data() + clean.size())
    return std::nullopt;
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

double textToDouble(std::string_view text, NumberLocale locale) {
  auto value = parseNumber(text, locale);
  if (!value) automation::raise(automation::err::TypeMismatch);
  return *value;
}

namespace {
// Significant digits (no point) and decimal exponent of the shortest form that reads back.
void shortestDigits(double value, std::string& digits, int& exponent) {
  char buffer[40];
  // Tries more digits until the text reads back as the same double, and stops at 15 even if it
  // does not: 0.1 + 0.2 gives 3.00000000000000e-01, whose zeros are trimmed below to leave "3".
  for (int precision = 1; precision <= 15; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, value);
    double back = 0;
    std::from_chars(buffer, buffer + std::char_traits<char>::length(buffer), back);
    if (back == value || precision == 15) break;
  }
  std::string s = buffer;  // d.ddde+XX
  size_t e = s.find('e');
  exponent = std::stoi(s.substr(e + 1));
  for (char c : s.substr(0, e))
    if (isDigit(c)) digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}
}  // namespace

std::string numberToText(double value, char decimal) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
  if (value == 0) return "0";
  std::string out = value < 0 ? "-" : "";
  std::string digits;
  int exponent = 0;
  shortestDigits(std::fabs(value), digits, exponent);
  // 1e15 is written "1E+15" and 0.00001 "1E-05", while 0.0001 still takes the fixed layout below.
  if (exponent >= 15 || exponent < -4) {
    out += digits[0];
    if (digits.size() > 1) out += decimal + digits.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + exp;
  }
  if (exponent < 0) return out + "0" + decimal + std::string(-exponent - 1, '0') + digits;
  size_t whole = static_cast<size_t>(exponent) + 1;
  // 1200 has digits "12" and exponent 3, so two zeros fill its four whole places; 12.5 has "125"
  // and exponent 1, so the separator goes after two digits.
  if (digits.size() <= whole) return out + digits + std::string(whole - digits.size(), '0');
  return out + digits.substr(0, whole) + decimal + digits.substr(whole);
}

}  // namespace runtime
