// SPDX-License-Identifier: MIT
// The Qt side of the print preview's control: its widget, and printing on the desktop's printer.
#include "platform/sheetpreview/SheetPreviewView.h"

#include <QPrintPreviewWidget>

#include "platform/qtview/ControlWidgets.h"
#include "platform/qtview/SheetPrinting.h"
#include "platform/sheetpreview/SheetPreview.h"

namespace sheetpreview {

void installSheetPreviewView() {
  qtview::CustomWidget widget;
  widget.create = [](forms::Control& control, QWidget* parent) -> QWidget* {
    auto* preview = new QPrintPreviewWidget(parent);  // owned by its parent widget
    qtview::bindSheetToPreview(*preview, static_cast<SheetPreview&>(control).document());
    return preview;
  };
  widget.apply = [](forms::Control&, QWidget& shown, forms::Property property, const qtview::Scale&) {
    if (property == forms::Property::Cells || property == forms::Property::Style)
      static_cast<QPrintPreviewWidget&>(shown).updatePreview();
  };
  qtview::registerCustomWidget(SheetPreview::TypeName, std::move(widget));
  setSheetPrinter([](const sheet::SheetDocument& document, const std::string& pdfFile) {
    qtview::printSheetOnDefaultPrinter(document, pdfFile);
  });
}

}  // namespace sheetpreview
