// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "platform/automation/AutomationError.h"
#include "platform/qtview/SheetPainter.h"
#include "platform/qtview/SheetPrinting.h"
#include "tests/platform/sheet/SampleReport.h"
#include "tests/platform/sheet/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Rendering runs on the offscreen platform, whatever display the machine has.
void ensureApplication() {
  // Qt reads the platform name while QApplication is constructed, so the variable has to be set
  // before the static below is first reached.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // QApplication keeps references to argc and argv for as long as it lives, so both are static
  // like the application itself. The static local also makes later calls reuse the one application
  // a process may have.
  static int argc = 1;
  static char name[] = "sheetview_tests";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
}

// Puts one text into column 3 of rows 1 to the given count. The last text carries the row number,
// so finding "Row 200" in the output shows that printing reached the end.
sheet::SheetDocument longDocument(int rows) {
  sheet::SheetDocument doc;
  for (int row = 1; row <= rows; ++row) doc.setText(3, row, "Row " + std::to_string(row));
  return doc;
}

class SheetPrintingTest : public ::testing::Test {
 protected:
  void SetUp() override { ensureApplication(); }
  // SHEETVIEW_KEEP_OUTPUT=1 keeps the PDF files for a look at their pages.
  void TearDown() override {
    // The variable counts as set whatever its value. The copy has to happen here, while the
    // fixture and its temp_ folder still exist, and it overwrites because an earlier run may have
    // left a file of the same name.
    if (std::getenv("SHEETVIEW_KEEP_OUTPUT"))
      for (const auto& entry : fs::directory_iterator(temp_.path()))
        fs::copy_file(entry.path(), fs::temp_directory_path() / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
  }

  // Prints on an A4 PDF printer and returns the path under temp_. The name may hold a folder, as
  // "missing/sample.pdf" does, and that folder is not created here; an error from printSheet
  // passes through to the test.
  fs::path printToPdf(const sheet::SheetDocument& doc, const std::string& name) {
    const fs::path file = temp_.path() / name;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(QString::fromStdString(file.string()));
    qtview::printSheet(doc, printer);
    return file;
  }

  // Reads the count that follows the six characters of "Pages:", where stoi skips the blanks
  // before the digits. Without that label the result is -1, which fails a comparison with a real
  // page count instead of throwing.
  static int pdfPages(const fs::path& file) {
    const std::string info = sheettest::commandOutput("pdfinfo '" + file.string() + "'");
    const auto at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
  }

  // The final dash sends the text to standard output, and UTF-8 lets the Polish, Czech and µ
  // literals be compared byte for byte.
  static std::string pdfText(const fs::path& file) {
    return sheettest::commandOutput("pdftotext -enc UTF-8 '" + file.string() + "' -");
  }

  // GoogleTest builds a new fixture for each test, so files of the same name in two tests do not
  // meet.
  sheettest::TempFolder temp_;
};

TEST_F(SheetPrintingTest, SampleReportPrintsToPdfWithItsTexts) {
  const fs::path file = printToPdf(sheettest::sampleReport(), "sample.pdf");
  EXPECT_EQ(pdfPages(file), 1);
  const std::string text = pdfText(file);
  // The texts cover letters beyond Latin-1 and a cell that begins with an equals sign, which has
  // to come out as plain text.
  for (const char* expected : {sheettest::kTitle, sheettest::kPolishHeader, sheettest::kCzechGroup,
                               "2024-05-17", "0.30 mm/rev", "=1.6 µm"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
}

TEST_F(SheetPrintingTest, LongDocumentPrintsOnSeveralPages) {
  const fs::path file = printToPdf(longDocument(200), "long.pdf");
  // The exact page count depends on the fonts of the machine, so this is a lower bound; the search
  // for the last row shows that the end was not cut off.
  EXPECT_GE(pdfPages(file), 3);
  EXPECT_NE(pdfText(file).find("Row 200"), std::string::npos);
}

TEST_F(SheetPrintingTest, PdfInAMissingFolderIsReported) {
  try {
    printToPdf(sheettest::sampleReport(), "missing/sample.pdf");
    ADD_FAILURE() << "no error raised";
  } catch (const automation::AutomationError& e) {
    EXPECT_EQ(e.number(), automation::err::PathFileAccess);
  }
}

TEST_F(SheetPrintingTest, WithoutAPrinterTheDefaultPrintGoesToPdf) {
  // With a real default printer the call below would put the report on paper, so the test runs
  // where there is none.
  if (!QPrinterInfo::defaultPrinter().isNull())
    GTEST_SKIP() << "this machine has a printer; nothing is printed";
  const fs::path file = temp_.path() / "fallback.pdf";
  const auto target = qtview::printSheetOnDefaultPrinter(sheettest::sampleReport(), file.string());
  EXPECT_TRUE(target.pdf);
  EXPECT_EQ(pdfPages(file), 1);
  // With neither a printer nor a file name there is nowhere to print, and that has to raise an
  // error of its own.
  try {
    qtview::printSheetOnDefaultPrinter(sheettest::sampleReport(), "");
    ADD_FAILURE() << "no error raised";
  } catch (const automation::AutomationError& e) {
    EXPECT_EQ(e.number(), qtview::PrinterError);
  }
}

// The disk fills up while the PDF file is written: a file that it replaces stays as it was, a new one is
// not left half-written, and the message names the file and the cause.
TEST_F(SheetPrintingTest, APdfThatTheDiskCannotHoldLeavesTheOldFile) {
  if (!QPrinterInfo::defaultPrinter().isNull())
    GTEST_SKIP() << "this machine has a printer; nothing goes into a file";
  const fs::path file = temp_.path() / "report.pdf";
  sheettest::expectAFullDiskToKeepTheOldFile(file, 1000, "cannot be written: File too large", [&] {
    qtview::printSheetOnDefaultPrinter(longDocument(200), file.string());
  });
}

// The first page painted on a white image at 144 dpi (2 pixels per point).
struct PaintedPage {
  // An A4 page of 595 x 842 points takes 1190 x 1684 pixels at 2 pixels per point, so it fits the
  // image. The resolution is given per metre: 144 / 0.0254 is about 5669. It is set before the
  // measure is made, because text widths depend on it.
  explicit PaintedPage(const sheet::SheetDocument& doc) : image(1200, 1700, QImage::Format_RGB32) {
    image.setDotsPerMeterX(5669);
    image.setDotsPerMeterY(5669);
    image.fill(Qt::white);
    const qtview::DeviceTextMeasure measure(image, doc.fontName());
    layout.emplace(doc, measure, sheet::PageSize{595, 842});
    QPainter painter(&image);
    qtview::paintSheetPage(painter, *layout, 0);
  }
  // Left edge of a column in pixels: the widths of the columns before it, in points, times 2. x(1)
  // is 0, and x(7) is the right edge of column 6.
  double x(int col) const {
    double left = 0;
    for (int c = 1; c < col; ++c) left += layout->columnWidth(c);
    return left * 2;
  }
  // Top edge of a row in pixels, summed in the same way, so y(19) is also the bottom edge of row
  // 18.
  double y(int row) const {
    double top = 0;
    for (int r = 1; r < row; ++r) top += layout->rowHeight(r);
    return top * 2;
  }
  // Dark pixels in a box of pixel coordinates.
  int inkIn(double left, double top, double right, double bottom) const {
    // The right and bottom limits are exclusive and fractions are cut off, so boxes that share an
    // edge do not count a pixel twice.
    int ink = 0;
    for (int py = static_cast<int>(top); py < static_cast<int>(bottom); ++py)
      for (int px = static_cast<int>(left); px < static_cast<int>(right); ++px)
        if (qGray(image.pixel(px, py)) < 128) ++ink;
    return ink;
  }

  QImage image;
  // Optional because the layout can be built only after the image has its resolution, which
  // happens in the constructor's body.
  std::optional<sheet::SheetLayout> layout;
};

TEST_F(SheetPrintingTest, BordersAreDrawnOnTheirSidesOnly) {
  const PaintedPage page(sheettest::sampleReport());
  // The top line of the result box over column 4, and no line inside the box between its rows.
  EXPECT_GT(page.inkIn(page.x(4) + 4, page.y(17) - 2, page.x(5) - 4, page.y(17) + 2), 0);
  // The band reaches 2 pixels to both sides of the edge between rows 18 and 19. Its ends stay 4
  // pixels inside column 6, which keeps that column's right line out of the count.
  EXPECT_EQ(page.inkIn(page.x(6) + 4, page.y(19) - 2, page.x(7) - 4, page.y(19) + 2), 0);
  // The right line of column 6, and none right of column 5.
  EXPECT_GT(page.inkIn(page.x(7) - 2, page.y(18) + 4, page.x(7) + 2, page.y(19) - 4), 0);
  EXPECT_EQ(page.inkIn(page.x(6) - 2, page.y(18) + 4, page.x(6) + 2, page.y(19) - 4), 0);
}

TEST_F(SheetPrintingTest, LongTextsRunOverEmptyNeighboursOnlyWhenAllowed) {
  sheet::SheetDocument doc = sheettest::sampleReport();
  const PaintedPage withOverflow(doc);
  // The title runs from column 3 over the empty columns 4 to 6 of row 10.
  EXPECT_GT(withOverflow.inkIn(withOverflow.x(5), withOverflow.y(10), withOverflow.x(7), withOverflow.y(11)),
            0);

  // The page is laid out and painted when PaintedPage is constructed, so a changed document needs
  // a new one.
  doc.setAllowCellOverflow(false);
  const PaintedPage clipped(doc);
  EXPECT_EQ(clipped.inkIn(clipped.x(4), clipped.y(10), clipped.x(7), clipped.y(11)), 0);
  // Shows that the title is still painted in its own cell; an empty page would pass the check
  // above as well.
  EXPECT_GT(clipped.inkIn(clipped.x(3), clipped.y(10), clipped.x(4), clipped.y(11)), 0);
}

TEST_F(SheetPrintingTest, PreviewShowsThePagesAsTheyPrint) {
  const sheet::SheetDocument doc = longDocument(200);
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  QPrintPreviewWidget preview(&printer);
  // The document is declared before the preview and so outlives it, which matters because the
  // preview asks for its pages to be painted later, on updatePreview.
  qtview::bindSheetToPreview(preview, doc);
  preview.updatePreview();
  // A QPrintPreviewWidget starts in FitInView, so this mode comes from the binding.
  EXPECT_EQ(preview.zoomMode(), QPrintPreviewWidget::FitToWidth);

  const fs::path file = printToPdf(doc, "same.pdf");
  EXPECT_EQ(preview.pageCount(), pdfPages(file));
}

}  // namespace
