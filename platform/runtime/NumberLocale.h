// SPDX-License-Identifier: MIT
// Decimal and group separator of the user's regional settings.
#pragma once

namespace runtime {

struct NumberLocale {
  char decimal = '.';
  char group = ',';
};

// The separators the program's Variant conversions follow. The program sets them once from the
// user's locale at start; tests pin them.
NumberLocale currentLocale();
void setCurrentLocale(NumberLocale locale);

// Reads LC_NUMERIC of the environment ("" locale): decimal point and thousands separator.
NumberLocale localeFromEnvironment();

}  // namespace runtime
