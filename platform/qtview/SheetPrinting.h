// SPDX-License-Identifier: MIT
// Printing the sheet document on a printer or into a PDF file, and showing it in a print preview.
#pragma once

#include <cstdint>
#include <string>

#include "platform/sheet/SheetDocument.h"
#include "platform/sheet/SheetLayout.h"

class QPrinter;
class QPrintPreviewWidget;

namespace qtview {

// The platform's "Printer error".
inline constexpr int32_t PrinterError = 482;

// The printable area of the printer's page, in points.
sheet::PageSize printablePageSize(const QPrinter& printer);

// Prints every page of the document as the preview shows it. Raises AutomationError 482 when the
// printer cannot be opened, 75 when a PDF file cannot be written.
void printSheet(const sheet::SheetDocument& document, QPrinter& printer);

struct PrintTarget {
  bool pdf = false;
  std::string name;  // the printer's name, or the PDF file
};

// Prints on the system's default printer, without a dialog. Where the system has no printer the
// document goes into the PDF file `pdfFileWhenNoPrinter`; with no file named that is error 482.
PrintTarget printSheetOnDefaultPrinter(const sheet::SheetDocument& document,
                                       const std::string& pdfFileWhenNoPrinter);

// Prints the document into the PDF file, which takes the place of an existing one only when it is
// complete. Raises 75, naming the file and the cause, when it cannot be written; the old file is then
// as it was and no partial file is left.
void printSheetToPdf(const sheet::SheetDocument& document, const std::string& file);

// Makes the preview show the document's pages as they print, each page fitted to the preview's width
// (also after a resize). The document must outlive the widget; the preview repaints from it whenever it
// updates.
void bindSheetToPreview(QPrintPreviewWidget& preview, const sheet::SheetDocument& document);

}  // namespace qtview
