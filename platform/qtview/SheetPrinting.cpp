// SPDX-License-Identifier: MIT
// Printing the sheet document on a printer or into a PDF file, and showing it in a print preview.
#include "platform/qtview/SheetPrinting.h"

#include <QGraphicsView>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QtDebug>
#include <memory>

#include "platform/automation/AutomationError.h"
#include "platform/qtview/SheetPainter.h"

namespace qtview {

namespace {

[[noreturn]] void raiseCannotPrint(const QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat)
    automation::raise(automation::err::PathFileAccess, "printSheet",
                      "The PDF file " + printer.outputFileName().toStdString() + " cannot be written.");
  automation::raise(PrinterError, "printSheet", "Printer error: " + printer.printerName().toStdString());
}

}  // namespace

sheet::PageSize printablePageSize(const QPrinter& printer) {
  const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
  return {area.width(), area.height()};
}

void printSheet(const sheet::SheetDocument& document, QPrinter& printer) {
  QPainter painter;
  if (!painter.begin(&printer)) raiseCannotPrint(printer);
  const DeviceTextMeasure measure(printer, document.fontName());
  const sheet::SheetLayout layout(document, measure, printablePageSize(printer));
  for (int page = 0; page < layout.pageCount(); ++page) {
    if (page > 0 && !printer.newPage()) raiseCannotPrint(printer);
    paintSheetPage(painter, layout, page);
  }
  if (!painter.end() || printer.printerState() == QPrinter::Error) raiseCannotPrint(printer);
}

PrintTarget printSheetOnDefaultPrinter(const sheet::SheetDocument& document,
                                       const std::string& pdfFileWhenNoPrinter) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (!info.isNull()) {
    QPrinter printer(info, QPrinter::HighResolution);
    printSheet(document, printer);
    return {false, info.printerName().toStdString()};
  }
  if (pdfFileWhenNoPrinter.empty())
    automation::raise(PrinterError, "printSheet", "No printer is installed on this computer.");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdfFileWhenNoPrinter));
  printSheet(document, printer);
  return {true, pdfFileWhenNoPrinter};
}

namespace {

// A fit keeps the view's centre where it was, which leaves a preview sized at its opening somewhere
// down the first page: until the user scrolls, every fit shows the top of the first page.
void keepTheTopUntilScrolled(QPrintPreviewWidget& preview) {
  auto* view = preview.findChild<QGraphicsView*>();
  if (!view) return;
  QScrollBar* bar = view->verticalScrollBar();
  auto scrolled = std::make_shared<bool>(false);
  QObject::connect(bar, &QAbstractSlider::actionTriggered, &preview, [scrolled] { *scrolled = true; });
  QObject::connect(&preview, &QPrintPreviewWidget::previewChanged, &preview, [bar, scrolled] {
    if (!*scrolled) bar->setValue(bar->minimum());
  });
}

}  // namespace

void bindSheetToPreview(QPrintPreviewWidget& preview, const sheet::SheetDocument& document) {
  // The whole width of a page at any size of the window: the zoom follows the widget's width.
  preview.setZoomMode(QPrintPreviewWidget::FitToWidth);
  keepTheTopUntilScrolled(preview);
  QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, &preview, [&document](QPrinter* printer) {
    // An exception must not cross Qt's signal delivery; the preview then stays empty.
    try {
      printSheet(document, *printer);
    } catch (const automation::AutomationError& error) {
      qWarning("Print preview: %s", error.what());
    }
  });
}

}  // namespace qtview
