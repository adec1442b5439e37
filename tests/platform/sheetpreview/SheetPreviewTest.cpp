// SPDX-License-Identifier: MIT
// The print preview's control: its widget in the Qt view, and printing before and after the view
// installed its printing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QScrollBar>
#include <filesystem>
#include <fstream>

#include "platform/automation/AutomationError.h"
#include "platform/forms/Form.h"
#include "platform/forms/testing/FormsTest.h"
#include "platform/qtview/FormWindow.h"
#include "platform/qtview/QtView.h"
#include "platform/sheetpreview/SheetPreview.h"
#include "platform/sheetpreview/SheetPreviewView.h"
#include "support/QtEnvironment.h"

namespace {

namespace fs = std::filesystem;

// One QApplication for the executable, gone before Qt's own statics.
const auto* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new testsupport::QtEnvironment);

class frmPreview : public forms::Form {
 public:
  frmPreview() : Form("frmPreview") {
    document.setText(3, 10, "TURNING");
    sprPrint.move(0, 0, 6000, 4000);
  }
  sheet::SheetDocument document;
  sheetpreview::SheetPreview sprPrint{*this, "sprPrint", document};
};

class SheetPreviewTest : public forms::testing::FormsTest {
 protected:
  void TearDown() override {
    sheetpreview::setSheetPrinter(nullptr);
    FormsTest::TearDown();
  }
};

TEST_F(SheetPreviewTest, WithoutTheViewsPrintingEveryPrintIsAPrinterError) {
  sheet::SheetDocument document;
  for (const std::string file : {"", "report.pdf"}) {
    try {
      sheetpreview::printSheet(document, file);
      ADD_FAILURE() << "printed";
    } catch (const automation::AutomationError& e) {
      EXPECT_EQ(e.number(), sheetpreview::PrinterError);
    }
  }
}

TEST_F(SheetPreviewTest, TheViewShowsTheDocumentInAPrintPreview) {
  sheetpreview::installSheetPreviewView();
  qtview::QtView view(app, 96);
  auto form = app.create<frmPreview>();
  form->show();
  auto previews = view.windowFor(*form).findChildren<QPrintPreviewWidget*>();
  ASSERT_EQ(previews.size(), 1);
  EXPECT_EQ(previews[0]->accessibleDescription(), "sprPrint");
  EXPECT_EQ(previews[0]->width(), 400);
  form->unload();
}

// The page fills the preview's width, and follows when the preview grows or shrinks.
TEST_F(SheetPreviewTest, ThePageFitsThePreviewsWidthAndFollowsItsSize) {
  sheetpreview::installSheetPreviewView();
  qtview::QtView view(app, 96);
  auto form = app.create<frmPreview>();
  form->show();
  QPrintPreviewWidget* preview = view.windowFor(*form).findChild<QPrintPreviewWidget*>();
  ASSERT_NE(preview, nullptr);
  auto zoomAtWidth = [&](int twips) {
    form->sprPrint.setWidth(twips);
    QCoreApplication::processEvents();
    return preview->zoomFactor();
  };
  EXPECT_EQ(preview->zoomMode(), QPrintPreviewWidget::FitToWidth);
  const double narrow = zoomAtWidth(6000);
  const double wide = zoomAtWidth(12000);
  EXPECT_GT(narrow, 0.2);
  EXPECT_NEAR(wide / narrow, 2.0, 0.15);  // twice the width, twice the page (less the fixed margins)
  EXPECT_NEAR(zoomAtWidth(6000), narrow, 1e-9);

  // Sized by its window, the preview still shows the top of the first page; once the user scrolled,
  // a fit leaves the place to Qt.
  QScrollBar* pageBar = preview->findChild<QGraphicsView*>()->verticalScrollBar();
  ASSERT_GT(pageBar->maximum(), pageBar->minimum());
  EXPECT_EQ(pageBar->value(), pageBar->minimum());
  zoomAtWidth(12000);
  EXPECT_EQ(pageBar->value(), pageBar->minimum());
  pageBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  const int scrolledTo = pageBar->value();
  EXPECT_GT(scrolledTo, pageBar->minimum());
  zoomAtWidth(11000);
  EXPECT_NE(pageBar->value(), pageBar->minimum());
  form->unload();
}

TEST_F(SheetPreviewTest, TheViewPrintsIntoAPdfFileWhereThereIsNoPrinter) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
  sheetpreview::installSheetPreviewView();
  const fs::path file = fs::temp_directory_path() / ("sheetpreview-" + std::to_string(::getpid()) + ".pdf");
  frmPreview window;
  sheetpreview::printSheet(window.document, file.string());
  std::string head(4, '\0');
  std::ifstream(file, std::ios::binary).read(head.data(), 4);
  EXPECT_EQ(head, "%PDF");
  fs::remove(file);
  try {
    sheetpreview::printSheet(window.document, "");
    ADD_FAILURE() << "printed without a printer and a file";
  } catch (const automation::AutomationError& e) {
    EXPECT_EQ(e.number(), sheetpreview::PrinterError);
  }
}

}  // namespace
