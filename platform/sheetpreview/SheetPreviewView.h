// SPDX-License-Identifier: MIT
// The Qt side of the print preview's control: its widget, and printing on the desktop's printer.
#pragma once

namespace sheetpreview {

// Registers the widget of SheetPreview with the Qt view (a print preview bound to the document, its
// pages fitted to the width) and installs printing on the default printer, or into a PDF file without a
// printer.
void installSheetPreviewView();

}  // namespace sheetpreview
