// SPDX-License-Identifier: MIT
// A control that shows the pages of a sheet document as they print (the print preview's view).
#include "app/core/windows/SheetPreview.h"

SheetPreview::SheetPreview(forms::Form& form, std::string name, const sheet::SheetDocument& document)
    : Control(form, std::move(name), forms::ControlKind::Custom, {}), document_(document) {}

void SheetPreview::refresh() {
  notify(forms::Property::Cells);
}
