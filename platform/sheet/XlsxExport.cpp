// SPDX-License-Identifier: MIT
#include "platform/sheet/XlsxExport.h"

#include "platform/automation/ProgramModule.h"

namespace sheet {

void exportToExcel(const SheetDocument& document, const std::string& fileName, std::string_view caption,
                   char decimal) {
  using WriteWorkbook = void(const SheetDocument&, const std::string&, std::string_view, char);
  auto* write = automation::programModuleFunction<WriteWorkbook>("QuorixWorkbook", "quorixWriteWorkbook");
  write(document, fileName, caption, decimal);
}

}  // namespace sheet
