// SPDX-License-Identifier: MIT
// Which cell texts a workbook receives as numbers.
#pragma once

#include <optional>
#include <string_view>

namespace sheet {

struct CellNumber {
  double value = 0;
  int decimals = 0;  // digits after the separator, so that the workbook shows them as the sheet does
};

// A text in the program's number format: an optional minus, digits, and at most one `decimal`
// separator with digits on both sides ("215", "-0.25", "0,30" with a comma). Anything else (a unit
// after the value, a range, a date, a group separator, a leading blank or zero, an exponent) stays
// text, and so does a number of more than the 15 significant digits a workbook keeps.
std::optional<CellNumber> cellNumber(std::string_view text, char decimal);

}  // namespace sheet
