// SPDX-License-Identifier: MIT
// The print preview's control: its widget in the Qt view, and printing before and after the view
// installed its printing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <filesystem>
#include <fstream>

#include "platform/automation/AutomationError.h"
#include "platform/forms/Form.h"
#include "platform/forms/testing/FormsTest.h"
#include "platform/qtview/FormWindow.h"
#include "platform/qtview/QtView.h"
#include "platform/sheetpreview/SheetPreview.h"
#include "platform/sheetpreview/SheetPreviewView.h"

namespace {

namespace fs = std::filesystem;

void ensureApplication() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "sheetpreview_tests";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
}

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
  void SetUp() override { ensureApplication(); }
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
  EXPECT_DOUBLE_EQ(previews[0]->zoomFactor(), 1.0);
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
