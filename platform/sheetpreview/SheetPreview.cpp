// SPDX-License-Identifier: MIT
// The print preview's control: the pages of a sheet document as they print; and how a document is
// printed, which the desktop's view installs.
#include "platform/sheetpreview/SheetPreview.h"

#include "platform/automation/AutomationError.h"

namespace sheetpreview {

namespace {

SheetPrinter& installedPrinter() {
  static SheetPrinter printer;
  return printer;
}

}  // namespace

SheetPreview::SheetPreview(forms::Form& form, std::string name, const sheet::SheetDocument& document)
    : Control(form, std::move(name), forms::ControlKind::Custom, {}), document_(document) {}

void SheetPreview::refresh() {
  notify(forms::Property::Cells);
}

void setSheetPrinter(SheetPrinter printer) {
  installedPrinter() = std::move(printer);
}

void printSheet(const sheet::SheetDocument& document, const std::string& pdfFileWhenNoPrinter) {
  if (!installedPrinter()) automation::raise(PrinterError, "printSheet", "This program has no printing.");
  installedPrinter()(document, pdfFileWhenNoPrinter);
}

}  // namespace sheetpreview
