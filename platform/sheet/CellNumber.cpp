// SPDX-License-Identifier: MIT
#include "platform/sheet/CellNumber.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace sheet {

namespace {

constexpr std::size_t SignificantDigitsKept = 15;

bool isDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool allDigits(std::string_view part) {
  return !part.empty() && std::all_of(part.begin(), part.end(), isDigit);
}

std::size_t significantDigits(std::string_view whole, std::string_view fraction) {
  const std::string digits = std::string(whole) + std::string(fraction);
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? 0 : digits.size() - first;
}

// "m/min", "kW", "cm3/min", "µm", "°", "%": no blank at either end, nothing that reads as a second
// number ("- 3082", "x 45"), and no quote, which a number format cannot show.
bool isUnit(std::string_view unit) {
  if (unit.empty() || unit.back() == ' ') return false;
  const unsigned char first = static_cast<unsigned char>(unit.front());
  if (isDigit(unit.front()) || first == ' ' || first == '-' || first == '+' || first == '.' || first == ',' ||
      first == '(')
    return false;
  for (std::size_t i = 0; i < unit.size(); ++i) {
    const char c = unit[i];
    if (c == '"' || c == '\\' || c == '\t' || c == '\r' || c == '\n') return false;
    if (isDigit(c) && !std::isalpha(static_cast<unsigned char>(unit[i - 1])) && !isDigit(unit[i - 1]))
      return false;
  }
  return true;
}

// Where the number of a text ends: at its first character that is neither a digit, nor a minus in
// front, nor the decimal separator between digits.
std::size_t numberEnd(std::string_view text, char decimal) {
  std::size_t end = !text.empty() && text.front() == '-' ? 1 : 0;
  while (end < text.size() && isDigit(text[end])) ++end;
  if (end + 1 < text.size() && text[end] == decimal && isDigit(text[end + 1])) {
    ++end;
    while (end < text.size() && isDigit(text[end])) ++end;
  }
  return end;
}

// A unit after a blank, or one written onto the number ("180mm", "84°") without a digit in it, so
// that "1E5" stays text.
bool isUnitAfterNumber(std::string_view unit) {
  if (unit.empty()) return true;
  if (unit.front() == ' ') return isUnit(unit.substr(1));
  return isUnit(unit) && std::none_of(unit.begin(), unit.end(), isDigit);
}

}  // namespace

std::optional<CellNumber> cellNumber(std::string_view text, char decimal) {
  const std::size_t end = numberEnd(text, decimal);
  const std::string_view unit = text.substr(end);
  if (end == 0 || !isUnitAfterNumber(unit)) return std::nullopt;
  std::string_view digits = text.substr(0, end);
  const std::string_view number = digits;
  if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
  const std::size_t separator = digits.find(decimal);
  const std::string_view whole = digits.substr(0, separator);
  const std::string_view fraction =
      separator == std::string_view::npos ? std::string_view() : digits.substr(separator + 1);
  if (!allDigits(whole) || (separator != std::string_view::npos && !allDigits(fraction))) return std::nullopt;
  // "007" is a code, not the number 7.
  if (whole.size() > 1 && whole.front() == '0') return std::nullopt;
  const std::size_t significant = significantDigits(whole, fraction);
  if (significant > SignificantDigitsKept) return std::nullopt;
  // A workbook shows -0 as 0: "-0.0" would not read as it does.
  if (significant == 0 && number.front() == '-') return std::nullopt;

  std::string plain(number.substr(0, number.size() - digits.size()));
  plain.append(whole);
  if (!fraction.empty()) plain.append(".").append(fraction);
  CellNumber result{.decimals = static_cast<int>(fraction.size()), .unit = std::string(unit)};
  std::from_chars(plain.data(), plain.data() + plain.size(), result.value);
  return result;
}

std::string cellNumberFormat(const CellNumber& number) {
  std::string format =
      number.decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(number.decimals), '0');
  if (!number.unit.empty()) format += "\"" + number.unit + "\"";
  return format;
}

}  // namespace sheet
