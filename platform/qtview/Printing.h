// SPDX-License-Identifier: MIT
// Printing with Qt, from the module libQuorixPrinting.so that is loaded at the first print, printer
// dialog or print preview: the printing system (and the print dialogs' libraries) costs every start
// otherwise.
#pragma once

#include <memory>
#include <string>

#include "platform/forms/Services.h"

class QPrinter;
class QWidget;

namespace sheet {
class SheetDocument;
}

namespace qtview {

class Printing {
 public:
  // A printer that the page-setup and printer dialogs set up and that keeps what was set there.
  virtual std::shared_ptr<QPrinter> newPrinter() = 0;
  // The page-setup or printer dialog on `printer`; true when the user accepted it.
  virtual bool printerDialog(forms::PrinterDialogKind kind, QPrinter& printer, QWidget* parent) = 0;
  // A print preview of the document's pages fitted to its width, owned by `parent`; the document must
  // outlive it.
  virtual QWidget* newSheetPreview(const sheet::SheetDocument& document, QWidget* parent) = 0;
  // Shows the document anew in a preview made by newSheetPreview.
  virtual void updateSheetPreview(QWidget& preview) = 0;
  // Prints on the default printer, or into `pdfFileWhenNoPrinter` on a system without a printer.
  virtual void printSheetOnDefaultPrinter(const sheet::SheetDocument& document,
                                          const std::string& pdfFileWhenNoPrinter) = 0;

 protected:
  ~Printing() = default;
};

// The printing module's one Printing, loaded at the first call. Raises 48 when the module is missing.
Printing& printing();

}  // namespace qtview
