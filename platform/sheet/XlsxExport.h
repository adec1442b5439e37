// SPDX-License-Identifier: MIT
// Export of the sheet document as an Excel workbook (.xlsx) with one sheet.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/NumberLocale.h"
#include "platform/sheet/SheetDocument.h"

namespace sheet {

// A valid worksheet name made from a window caption: the characters a sheet name forbids
// ([ ] : * ? / \) become "_", an apostrophe at either end too, the name is cut to the 31 characters
// Excel allows (counted as Excel counts them, in UTF-16 units), an empty caption gives "Sheet1" and
// the reserved name "History" gets a "_" appended.
std::string excelSheetName(std::string_view caption);

// Writes the document into a new workbook at `fileName`: one sheet named excelSheetName(caption),
// the column widths, and every cell up to the document's row count with its font and borders. A cell
// that holds a number in the program's number format (cellNumber with the `decimal` separator) is
// written as that number, shown with the same decimals; every other cell as text, never as a formula
// (even when it starts with "="). A failure raises AutomationError: 75 (path or file access error)
// when the file cannot be written, 5 for content a workbook cannot hold; the description names the
// file and the cause. The workbook takes the place of an existing file only when it is complete: a
// failure leaves that file as it was and no partial workbook behind.
void exportToExcel(const SheetDocument& document, const std::string& fileName, std::string_view caption,
                   char decimal = runtime::currentLocale().decimal);

}  // namespace sheet
