// SPDX-License-Identifier: MIT
// The print preview's control: the pages of a sheet document as they print; and how a document is
// printed, which the desktop's view installs.
#pragma once

#include <functional>
#include <string>

#include "platform/forms/Control.h"
#include "platform/sheet/SheetDocument.h"

namespace sheetpreview {

// The view draws the document's pages fitted to its width; the document belongs to the window and
// outlives the control.
class SheetPreview : public forms::Control {
 public:
  static constexpr const char* TypeName = "SheetPreview";

  SheetPreview(forms::Form& form, std::string name, const sheet::SheetDocument& document);

  std::string typeName() const override { return TypeName; }
  const sheet::SheetDocument& document() const { return document_; }

  // Tells the view that the document's content changed.
  void refresh();

 private:
  const sheet::SheetDocument& document_;
};

// The platform's "Printer error".
inline constexpr int32_t PrinterError = 482;

// Prints a document on the desktop's default printer, without a dialog, or into the PDF file where
// the desktop has no printer. Raises 482 when it cannot print (no printer and no file named) and 75
// when the file cannot be written.
using SheetPrinter =
    std::function<void(const sheet::SheetDocument& document, const std::string& pdfFileWhenNoPrinter)>;
// The view installs its printing; until then (and for nullptr) every print raises 482.
void setSheetPrinter(SheetPrinter printer);
void printSheet(const sheet::SheetDocument& document, const std::string& pdfFileWhenNoPrinter);

}  // namespace sheetpreview
