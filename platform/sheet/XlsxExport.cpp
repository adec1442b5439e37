// SPDX-License-Identifier: MIT
#include "platform/sheet/XlsxExport.h"

#include "platform/automation/AutomationError.h"
#include "platform/automation/ProgramModule.h"
#include "platform/files/FileReplacement.h"

namespace sheet {

// Has a function from a separate program module write the workbook to a temporary path, inside
// files::writeWholeFile, and turns a reported failure into an automation error.
void exportToExcel(const SheetDocument& document, const std::string& fileName, std::string_view caption,
                   char decimal) {
  using WriteWorkbook = void(const SheetDocument&, const std::string& writeTo, const std::string& fileName,
                             std::string_view, char);
  // The function is looked up by name, so WriteWorkbook has to match its real signature.
  auto* write = automation::programModuleFunction<WriteWorkbook>("QuorixWorkbook", "quorixWriteWorkbook");
  std::string reason;
  const bool written = files::writeWholeFile(
      fileName,
      [&](const std::filesystem::path& temporary) {
        // The writer gets both paths: the temporary one to write to and the final name.
        write(document, temporary.string(), fileName, caption, decimal);
        return std::string();
      },
      reason);
  if (!written)
    automation::raise(automation::err::PathFileAccess, "exportToExcel",
                      "The workbook " + fileName + " could not be written: " + reason);
}

}  // namespace sheet
