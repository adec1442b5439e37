// SPDX-License-Identifier: MIT
// The printing module (libQuorixPrinting.so): Qt's printing system behind the Printing interface.
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include "platform/qtview/Printing.h"
#include "platform/qtview/SheetPrinting.h"

namespace qtview {
namespace {

// Adapts Qt's printer, print dialogs and preview widget to the Printing interface, and leaves the
// sheet's pages to the functions of SheetPrinting. The one object has no state of its own:
// printers and previews belong to the callers. The entry function below hands out its address.
class QtPrinting final : public Printing {
 public:
  std::shared_ptr<QPrinter> newPrinter() override { return std::make_shared<QPrinter>(); }

  bool printerDialog(forms::PrinterDialogKind kind, QPrinter& printer, QWidget* parent) override {
    if (kind == forms::PrinterDialogKind::PageSetup) {
      QPageSetupDialog dialog(&printer, parent);
      return dialog.exec() == QDialog::Accepted;
    }
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
  }

  QWidget* newSheetPreview(const sheet::SheetDocument& document, QWidget* parent) override {
    auto* preview = new QPrintPreviewWidget(parent);  // owned by its parent widget
    bindSheetToPreview(*preview, document);
    return preview;
  }

  // The cast is unchecked, so only a widget from newSheetPreview may come here.
  void updateSheetPreview(QWidget& preview) override { static_cast<QPrintPreviewWidget&>(preview).updatePreview(); }

  void printSheetOnDefaultPrinter(const sheet::SheetDocument& document,
                                  const std::string& pdfFileWhenNoPrinter) override {
    // The qualified name is needed: the plain one would find this method, which would call itself
    // without end.
    qtview::printSheetOnDefaultPrinter(document, pdfFileWhenNoPrinter);
  }
};

}  // namespace
}  // namespace qtview

// The module's entry, looked up by name: qtview::printing().
extern "C" qtview::Printing* quorixPrinting() {
  // Made at the first call and kept by the module; callers only borrow the pointer.
  static qtview::QtPrinting printing;
  return &printing;
}
