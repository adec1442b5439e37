// SPDX-License-Identifier: MIT
// The report frames a window fills: the rows of a print sheet's head, a look given to a cell after its
// row got one, and the run lists of a rich-text report.
#include <gtest/gtest.h>

#include "SkeletonTest.h"
#include "app/calculators/skeleton/PrintSheet.h"
#include "app/calculators/skeleton/ReportText.h"
#include "app/calculators/skeleton/ReportValues.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/frmUtskr.h"

namespace skeletontest {
namespace {

using namespace modQuorix;

// Checks the reports a window produces, by reading the finished output back. A print sheet is
// requested through the File menu and copied out of the preview, while a rich-text report is
// written straight into a holder window. The callbacks sheetRows and reportLines supply the
// content, so each test decides which rows or runs the report code has to place. The last test
// needs no window and covers the change of letter case.
class ReportsTest : public SkeletonTest {
 protected:
  // The sheet of a print preview requested through the File menu.
  sheet::SheetDocument preview(FakeCalculator& w) {
    // These tests print without calculating first, so the menu item is enabled by hand.
    w.mnuFilePrintPreview.setEnabled(true);
    return printPreview(w);
  }
};

TEST_F(ReportsTest, TheHeadOfASheetStandsInTheWindowsRows) {
  struct Case {
    const char* name;
    SheetHeadRows rows;
    bool host;
    // In host mode the product line takes the row where the first heading would stand and moves
    // that heading down by two, for example from 13 to 15.
    int hostLine;  // 0: none
    int firstHeading;
  } cases[] = {
      {"turning", {10, 11, 13}, false, 0, 13}, {"turning, host", {10, 11, 13}, true, 13, 15},
      {"parting", {10, 11, 12}, false, 0, 12}, {"parting, host", {10, 11, 12}, true, 12, 14},
      {"threading", {5, 6, 8}, false, 0, 8},   {"threading, host", {5, 6, 8}, true, 8, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gbFromHost = c.host;
    // The products are set in the stand-alone cases too, so the heading's unmoved row there shows
    // that the line depends on host mode and not on the products.
    gsProduct1 = "X1";
    gsProduct2 = "Y";
    auto w = open();
    w->lblHeader.setCaption("the header");
    w->headRows = c.rows;
    w->sheetRows = [](PrintSheet& sheet) { sheet.heading("FIRST HEADING", {.bold = true}); };
    const sheet::SheetDocument sheet = preview(*w);
    // A date written as yyyy-mm-dd has 10 characters.
    EXPECT_EQ(sheet.text(PrintSheet::DateColumn, PrintSheet::DateRow).size(), 10u);
    EXPECT_EQ(sheet.text(3, c.rows.title), UpperCase(text(1093)));
    EXPECT_TRUE(sheet.font(3, c.rows.title).bold);
    EXPECT_EQ(sheet.text(3, c.rows.header), "the header");
    if (c.hostLine) {
      EXPECT_EQ(sheet.text(3, c.hostLine), "X1, Y");
    }
    EXPECT_EQ(sheet.text(3, c.firstHeading), "FIRST HEADING");
    // The heading is the last row in use, so nothing has been written below it.
    EXPECT_EQ(sheet.maxRows(), c.firstHeading);
    dismiss(*w);
  }
}

TEST_F(ReportsTest, ALookForTheLabelCellAfterItsRowGotOne) {
  auto w = open();
  int row = 0;
  // Runs while the preview is being built; `row` is captured by reference so that the checks after
  // the preview can use it.
  w->sheetRows = [&row](PrintSheet& sheet) {
    row = sheet.item("label", "value");
    // With true the look goes to the whole row, label and value; the next call leaves it out and
    // reaches the label's cell alone.
    sheet.look({.size = 12}, true);
    sheet.look({.bold = true});
    // If the item stands in row 20, rows 21 and 22 stay empty and the next item goes to 23, which
    // is row + 3.
    sheet.skip(2);
    sheet.item("after two empty rows");
    EXPECT_EQ(sheet.lastRow(), row + 3);
  };
  const sheet::SheetDocument sheet = preview(*w);
  ASSERT_EQ(sheet.text(3, row), "label");
  EXPECT_TRUE(sheet.font(3, row).bold);
  EXPECT_EQ(sheet.font(3, row).size, 12);
  EXPECT_FALSE(sheet.font(5, row).bold) << "the value's cell keeps the row's look alone";
  EXPECT_EQ(sheet.font(5, row).size, 12);
  EXPECT_EQ(sheet.text(3, row + 3), "after two empty rows");
}

TEST_F(ReportsTest, AWindowsRunListsGrowWithItsReport) {
  auto w = open();
  // The capacity equals the number of rows appended below, so the last row fills the final place.
  w->runs = {{.underline = true, .capacity = 25}};
  w->reportLines = [](ReportText& text) {
    for (int i = 0; i < 25; ++i) {
      text.append(0, "row " + std::to_string(i));
      text.line();
    }
  };
  auto holder = app.create<frmUtskr>();
  holder->load();
  w->WriteReportText(*holder);
  EXPECT_TRUE(prompts().empty());
  richtext::RichTextBox& box = holder->rtxtPrint;
  // The rows count from 0, so "row 24" is the 25th; its 6 characters are selected to read their
  // format.
  box.setSelStart(box.text().rfind("row 24"));
  box.setSelLength(6);
  EXPECT_EQ(box.selUnderline(), true) << "the 25th run is formatted";
  holder->unload();
}

// Each letter with a diacritic takes several bytes in UTF-8, so a change byte by byte would miss
// it. The sharp s is left alone in both directions rather than becoming two letters.
TEST(ReportValuesTest, CapitalsAndSmallLettersTakeTheDiacriticsAlong) {
  struct Case {
    const char* name;
    const char* text;
    const char* upper;
    const char* lower;
  } cases[] = {
      {"plain", "Standard", "STANDARD", "standard"},
      {"diacritics", "Třída Ökonomie", "TŘÍDA ÖKONOMIE", "třída ökonomie"},
      {"the micro sign and the sharp s stay", "µ ß", "µ ß", "µ ß"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UpperCase(c.text), c.upper);
    EXPECT_EQ(LowerCase(c.text), c.lower);
  }
}

}  // namespace
}  // namespace skeletontest
