// SPDX-License-Identifier: MIT
#include "platform/runtime/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/automation/AutomationError.h"

namespace runtime {
namespace {

int decimalsOf(std::string_view pattern) {
  size_t point = pattern.find('.');
  if (point == std::string_view::npos) return 0;
  return static_cast<int>(pattern.size() - point - 1);
}

// Whole and fraction digits of |value| rounded half away from zero at `decimals` places, working on
// the 15-significant-digit decimal form so that 2.675 rounds like the text the user sees.
std::string roundedDigits(double value, int decimals, int& wholeDigits) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
  std::string s = buffer;
  size_t e = s.find('e');
  int exponent = std::stoi(s.substr(e + 1));
  std::string mantissa;
  for (char c : s.substr(0, e))
    if (c >= '0' && c <= '9') mantissa += c;
  // Lay the digits out as a fixed-point string with `decimals` fraction digits plus one guard digit.
  int whole = exponent + 1;
  std::string fixed;
  if (whole <= 0) {
    fixed = std::string(1 - whole, '0') + mantissa;
    whole = 1;
  } else {
    fixed = mantissa;
    if (static_cast<int>(fixed.size()) < whole) fixed += std::string(whole - fixed.size(), '0');
  }
  size_t keep = static_cast<size_t>(whole + decimals);
  if (fixed.size() < keep + 1) fixed += std::string(keep + 1 - fixed.size(), '0');
  bool up = fixed[keep] >= '5';
  fixed.resize(keep);
  if (up) {
    int i = static_cast<int>(keep) - 1;
    for (; i >= 0; --i) {
      if (fixed[i] == '9') {
        fixed[i] = '0';
      } else {
        ++fixed[i];
        break;
      }
    }
    if (i < 0) {
      fixed.insert(fixed.begin(), '1');
      ++whole;
    }
  }
  size_t lead = 0;
  while (lead + 1 < static_cast<size_t>(whole) && fixed[lead] == '0') ++lead;
  wholeDigits = whole - static_cast<int>(lead);
  return fixed.substr(lead);
}

}  // namespace

std::string formatNumber(double value, std::string_view pattern, char decimal) {
  if (!std::isfinite(value)) automation::raise(automation::err::Overflow);
  int decimals = decimalsOf(pattern);
  int whole = 0;
  std::string digits = roundedDigits(value, decimals, whole);
  std::string out = digits.substr(0, whole);
  if (decimals > 0) out += decimal + digits.substr(whole);
  bool allZero = digits.find_first_not_of('0') == std::string::npos;
  return (value < 0 && !allZero) ? "-" + out : out;
}

double roundAwayFromZero(double value, int decimals) {
  std::string text = formatNumber(value, decimals > 0 ? "0." + std::string(decimals, '0') : "0", '.');
  double result = 0;
  std::from_chars(text.data(), text.data() + text.size(), result);
  return result;
}

}  // namespace runtime
