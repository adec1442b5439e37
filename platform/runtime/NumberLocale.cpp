// SPDX-License-Identifier: MIT
#include "platform/runtime/NumberLocale.h"

#include <clocale>
#include <string>

namespace runtime {
namespace {
NumberLocale& current() {
  static NumberLocale locale;
  return locale;
}
}  // namespace

NumberLocale currentLocale() { return current(); }
void setCurrentLocale(NumberLocale locale) { current() = locale; }

NumberLocale localeFromEnvironment() {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  std::string saved = previous ? previous : "C";
  NumberLocale result;
  if (std::setlocale(LC_NUMERIC, "")) {
    const std::lconv* conv = std::localeconv();
    if (conv->decimal_point && conv->decimal_point[0]) result.decimal = conv->decimal_point[0];
    // The C locale has no group separator: take the other one of point and comma.
    if (conv->thousands_sep && conv->thousands_sep[0] && conv->thousands_sep[1] == '\0')
      result.group = conv->thousands_sep[0];
    else
      result.group = result.decimal == ',' ? '.' : ',';
  }
  std::setlocale(LC_NUMERIC, saved.c_str());
  return result;
}

}  // namespace runtime
