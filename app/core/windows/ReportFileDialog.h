// SPDX-License-Identifier: MIT
// The calculator's save dialog as the reports use it: for the report text (.rtf), the workbook (.xlsx)
// and the PDF file of a print without a printer.
#pragma once

#include <string>
#include <string_view>

namespace forms {
class CommonDialog;
}

// Asks for the file of a report in the calculator's common dialog and returns it: title, cancel raises
// 32755, the filter; a name that does not end with `extension` ("xlsx") gets it, and a file that exists
// is replaced only after the user agreed to the question in the program's language. The dialog opens in
// the folder the user last saved a report in, before the first save in the user's documents folder; it
// proposes the last report's name with this extension in place of the last one (so that a workbook never
// takes the name of the report text just saved), or `suggestedName` and the extension when there was
// none; an empty suggestion leaves it empty.
std::string askForReportFile(forms::CommonDialog& dialog, std::string title, std::string filter,
                             std::string_view extension, std::string_view suggestedName = {});
