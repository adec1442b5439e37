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
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <string_view>

#include "platform/automation/AutomationError.h"
#include "platform/files/FileReplacement.h"
#include "platform/qtview/SheetPainter.h"

namespace qtview {

namespace {

[[noreturn]] void raiseCannotPrint(const QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat)
    automation::raise(automation::err::PathFileAccess, "printSheet",
                      "The PDF file " + printer.outputFileName().toStdString() + " cannot be written.");
  automation::raise(PrinterError, "printSheet", "Printer error: " + printer.printerName().toStdString());
}

// The end-of-file marker with which a PDF file ends.
bool endsAsAPdfFile(const std::filesystem::path& file) {
  constexpr std::string_view Marker = "%%EOF";
  std::ifstream in(file, std::ios::binary);
  if (!in.seekg(-static_cast<std::streamoff>(Marker.size() + 2), std::ios::end)) return false;
  std::string tail(Marker.size() + 2, '\0');
  in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
  return in.gcount() > 0 && tail.find(Marker) != std::string::npos;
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
  printSheetToPdf(document, pdfFileWhenNoPrinter);
  return {true, pdfFileWhenNoPrinter};
}

void printSheetToPdf(const sheet::SheetDocument& document, const std::string& file) {
  std::string reason;
  const bool written = files::writeWholeFile(
      file,
      [&document](const std::filesystem::path& temporary) -> std::string {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(temporary.string()));
        errno = 0;
        bool printed = true;
        try {
          printSheet(document, printer);
        } catch (const automation::AutomationError&) {
          printed = false;
        }
        // The printer keeps the cause of a failed write to itself: the system's last error tells it.
        const int error = errno;
        // The printer takes no notice of a write that fails (a full disk): its file then lacks the end
        // that every PDF file has.
        if (printed && endsAsAPdfFile(temporary)) return {};
        return error != 0 ? std::strerror(error) : "the file was cut short";
      },
      reason);
  if (!written)
    automation::raise(automation::err::PathFileAccess, "printSheet",
                      "The PDF file " + file + " cannot be written: " + reason);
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
