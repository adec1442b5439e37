// SPDX-License-Identifier: MIT
// A control that shows the pages of a sheet document as they print (the print preview's view).
#pragma once

#include "platform/forms/Control.h"
#include "platform/sheet/SheetDocument.h"

// The view draws the document's pages at 100 percent; the document belongs to the window and
// outlives the control.
class SheetPreview : public forms::Control {
 public:
  SheetPreview(forms::Form& form, std::string name, const sheet::SheetDocument& document);

  std::string typeName() const override { return "SheetPreview"; }
  const sheet::SheetDocument& document() const { return document_; }

  // Tells the view that the document's content changed.
  void refresh();

 private:
  const sheet::SheetDocument& document_;
};
