// SPDX-License-Identifier: MIT
// Which cell texts a workbook receives as numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sheet {

struct CellNumber {
  double value = 0;
  int decimals = 0;  // digits after the separator, so that the workbook shows them as the sheet does
  std::string unit;  // what follows the number, with its blank (" m/min", "°"); empty for a bare number
};

// A text in the program's number format: an optional minus, digits, and at most one `decimal`
// separator with digits on both sides ("215", "-0.25", "0,30" with a comma), optionally followed by a
// unit after one blank ("290 m/min", "8.3 kW", "12 %") or written onto it without a digit ("180mm",
// "84°"). A unit starts with a letter, a symbol or a character beyond ASCII, and a digit in it only
// follows a letter ("cm3/min"). Anything else (a second number: a range "770 - 3082", "0.20 / 0.0079",
// "19.05 mm (0.75 Inch)"; a date, a group separator, a leading blank or zero, an exponent, a negative
// zero) stays text, and so does a number of more than the 15 significant digits a workbook keeps.
std::optional<CellNumber> cellNumber(std::string_view text, char decimal);

// The workbook's number format that shows the number as the text did: "0", "0.00", 0.0" mm/rev",
// 0"°".
std::string cellNumberFormat(const CellNumber& number);

}  // namespace sheet
