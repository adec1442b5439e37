// SPDX-License-Identifier: MIT
#include "platform/sheet/CellNumber.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace sheet {

namespace {

constexpr std::size_t SignificantDigitsKept = 15;

bool allDigits(std::string_view part) {
  return !part.empty() && std::all_of(part.begin(), part.end(),
                                      [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::size_t significantDigits(std::string_view whole, std::string_view fraction) {
  const std::string digits = std::string(whole) + std::string(fraction);
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? 0 : digits.size() - first;
}

}  // namespace

std::optional<CellNumber> cellNumber(std::string_view text, char decimal) {
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
  const std::size_t separator = digits.find(decimal);
  const std::string_view whole = digits.substr(0, separator);
  const std::string_view fraction =
      separator == std::string_view::npos ? std::string_view() : digits.substr(separator + 1);
  if (!allDigits(whole) || (separator != std::string_view::npos && !allDigits(fraction))) return std::nullopt;
  // "007" is a code, not the number 7.
  if (whole.size() > 1 && whole.front() == '0') return std::nullopt;
  if (significantDigits(whole, fraction) > SignificantDigitsKept) return std::nullopt;

  std::string plain(text.substr(0, text.size() - digits.size()));
  plain.append(whole);
  if (!fraction.empty()) plain.append(".").append(fraction);
  CellNumber number{.decimals = static_cast<int>(fraction.size())};
  std::from_chars(plain.data(), plain.data() + plain.size(), number.value);
  return number;
}

}  // namespace sheet
