// SPDX-License-Identifier: MIT
// The Qt side of the print preview's control: its widget, and printing on the desktop's printer, both
// from the printing module.
#include "platform/sheetpreview/SheetPreviewView.h"

#include "platform/qtview/ControlWidgets.h"
#include "platform/qtview/Printing.h"
#include "platform/sheetpreview/SheetPreview.h"

namespace sheetpreview {

void installSheetPreviewView() {
  qtview::CustomWidget widget;
  widget.create = [](forms::Control& control, QWidget* parent) -> QWidget* {
    return qtview::printing().newSheetPreview(static_cast<SheetPreview&>(control).document(), parent);
  };
  widget.apply = [](forms::Control&, QWidget& shown, forms::Property property, const qtview::Scale&) {
    if (property == forms::Property::Cells || property == forms::Property::Style)
      qtview::printing().updateSheetPreview(shown);
  };
  qtview::registerCustomWidget(SheetPreview::TypeName, std::move(widget));
  setSheetPrinter([](const sheet::SheetDocument& document, const std::string& pdfFile) {
    qtview::printing().printSheetOnDefaultPrinter(document, pdfFile);
  });
}

}  // namespace sheetpreview
