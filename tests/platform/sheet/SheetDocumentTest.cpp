// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>

#include "platform/automation/AutomationError.h"
#include "platform/sheet/SheetDocument.h"
#include "tests/platform/sheet/SampleReport.h"

namespace {

using sheet::BorderSides;
using sheet::CellFont;
using sheet::SheetDocument;

TEST(SheetDocumentTest, TextsAndColumnWidths) {
  SheetDocument doc;
  doc.setText(3, 10, "TITLE");
  // A second text for the same cell replaces the first, and a cell never written reads as an empty
  // string, not as an error.
  doc.setText(3, 10, "TITLE 2");
  doc.setColWidth(3, 20);
  EXPECT_EQ(doc.text(3, 10), "TITLE 2");
  EXPECT_EQ(doc.text(4, 10), "");
  EXPECT_EQ(doc.colWidth(3), 20);
  EXPECT_EQ(doc.colWidth(4), SheetDocument::DefaultColumnWidth);
}

TEST(SheetDocumentTest, InvalidArgumentsRaise380) {
  // The values lie just outside the accepted ranges: columns and rows count from 1, widths go up
  // to 255 and font sizes up to 409. setCol refuses -2 although it takes SheetDocument::All for a
  // whole row.
  struct Case {
    const char* name;
    std::function<void(SheetDocument&)> action;
  } cases[] = {
      {"text in column 0", [](SheetDocument& d) { d.setText(0, 1, "x"); }},
      {"text in row 0", [](SheetDocument& d) { d.setText(1, 0, "x"); }},
      {"text in column -1", [](SheetDocument& d) { d.setText(-1, 1, "x"); }},
      {"text beyond the last column",
       [](SheetDocument& d) { d.setText(SheetDocument::MaxColumn + 1, 1, "x"); }},
      {"text beyond the last row", [](SheetDocument& d) { d.setText(1, SheetDocument::MaxRow + 1, "x"); }},
      {"negative column width", [](SheetDocument& d) { d.setColWidth(3, -1); }},
      {"column width above 255", [](SheetDocument& d) { d.setColWidth(3, 256); }},
      {"current column -2", [](SheetDocument& d) { d.setCol(-2); }},
      {"current row 0", [](SheetDocument& d) { d.setRow(0); }},
      {"font size 0", [](SheetDocument& d) { d.setFontSize(0); }},
      {"font size above 409", [](SheetDocument& d) { d.setFontSize(410); }},
      {"negative row count", [](SheetDocument& d) { d.setMaxRows(-1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a new document, so no earlier call can affect the result.
    SheetDocument doc;
    try {
      c.action(doc);
      ADD_FAILURE() << "no error raised";
    } catch (const automation::AutomationError& e) {
      EXPECT_EQ(e.number(), automation::err::InvalidPropertyValue);
    }
  }
}

TEST(SheetDocumentTest, FontOfTheCurrentCell) {
  SheetDocument doc;
  doc.setCol(3);
  doc.setRow(10);
  doc.setFontBold(true);
  doc.setFontSize(14);
  doc.setText(3, 10, "TITLE");
  // The fields are size, bold and underline. The neighbours to the right and below keep the
  // default font, so the two font calls touched a single cell.
  EXPECT_EQ(doc.font(3, 10), (CellFont{14, true, false}));
  EXPECT_EQ(doc.font(4, 10), doc.defaultFont());
  EXPECT_EQ(doc.font(3, 11), doc.defaultFont());
}

TEST(SheetDocumentTest, WholeRowFontReachesEveryCellOfTheRow) {
  SheetDocument doc;
  doc.setText(5, 12, "written before");
  doc.setCol(5);
  doc.setRow(12);
  doc.setFontUnderline(true);  // a font of the cell's own, before the row's
  doc.setCol(SheetDocument::All);
  doc.setFontSize(12);
  doc.setText(3, 12, "written after");
  EXPECT_EQ(doc.font(3, 12).size, 12);
  // The row's size reaches a cell that already has a font of its own, but its underline stays: a
  // font call changes one property and leaves the others.
  EXPECT_EQ(doc.font(5, 12), (CellFont{12, false, true}));
  // Column 200 was never written, so the row's font does not depend on cells that exist.
  EXPECT_EQ(doc.font(200, 12).size, 12);
  EXPECT_EQ(doc.font(3, 13), doc.defaultFont());
}

TEST(SheetDocumentTest, CellFontStartsFromTheRowFont) {
  // Emphasis: the whole row in 12 points, then its cell in column 3 bold.
  SheetDocument doc;
  doc.setCol(SheetDocument::All);
  doc.setRow(12);
  doc.setFontSize(12);
  // Row 12 stays current, so this narrows the selection from the row to one cell. The new bold
  // font has to start from the row's 12 points; starting from the sheet's default would lose them.
  doc.setCol(3);
  doc.setFontBold(true);
  EXPECT_EQ(doc.font(3, 12), (CellFont{12, true, false}));
  EXPECT_EQ(doc.font(5, 12), (CellFont{12, false, false}));
}

TEST(SheetDocumentTest, BlockAndColumnAndSheetSelections) {
  SheetDocument doc;
  // The arguments are column and row of two opposite corners, so this selects columns 5 and 6 in
  // rows 3 and 4.
  doc.selectBlock(6, 4, 5, 3);  // corners in any order
  doc.setFontBold(true);
  EXPECT_TRUE(doc.font(5, 3).bold && doc.font(6, 4).bold && doc.font(5, 4).bold);
  EXPECT_FALSE(doc.font(7, 4).bold || doc.font(5, 5).bold);

  doc.setCol(2);  // ends the block
  // Column 2 with all rows selects the whole column, including rows without any text, such as
  // 1000.
  doc.setRow(SheetDocument::All);
  doc.setFontUnderline(true);
  EXPECT_TRUE(doc.font(2, 1000).underline);
  EXPECT_FALSE(doc.font(5, 3).underline);

  // With column and row both set to All, the call changes the default font. The size also has to
  // reach fonts set earlier: the cell in column 5 keeps its bold and column 2 its underline, and
  // both become 8 points.
  doc.setCol(SheetDocument::All);
  doc.setFontSize(8);
  EXPECT_EQ(doc.defaultFont().size, 8);
  EXPECT_EQ(doc.font(5, 3), (CellFont{8, true, false}));
  EXPECT_EQ(doc.font(2, 7), (CellFont{8, false, true}));
}

TEST(SheetDocumentTest, BordersOnCombinationsOfSides) {
  // The report frames columns 3 to 6 of rows 17 to 20 in several calls, so the corners show
  // whether a later side is added to the earlier ones or replaces them.
  SheetDocument doc = sheettest::sampleReport();
  struct Case {
    const char* name;
    int col, row;
    BorderSides expected;
  } cases[] = {
      {"first row, left corner", 3, 17, {.left = true, .top = true}},
      {"first row, inner", 4, 17, {.top = true}},
      {"first row, right corner", 6, 17, {.right = true, .top = true}},
      {"middle row, left", 3, 18, {.left = true}},
      {"middle row, inner", 5, 18, {}},
      {"middle row, right", 6, 19, {.right = true}},
      {"last row, left corner", 3, 20, {.left = true, .bottom = true}},
      {"last row, inner", 5, 20, {.bottom = true}},
      {"last row, right corner", 6, 20, {.right = true, .bottom = true}},
      {"outside the box", 7, 18, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(doc.border(c.col, c.row), c.expected);
  }
}

TEST(SheetDocumentTest, RemovingABorderKeepsTheOtherSides) {
  SheetDocument doc;
  doc.setCol(3);
  doc.setRow(5);
  doc.setCellBorder({.left = true, .right = true, .top = true, .bottom = true});
  // The style None removes just the sides named: of the four, left and top go while right and
  // bottom stay.
  doc.setCellBorder({.left = true, .top = true}, sheet::BorderStyle::None);
  EXPECT_EQ(doc.border(3, 5), (BorderSides{.right = true, .bottom = true}));
}

TEST(SheetDocumentTest, WholeRowBorderReachesTheColumnsInUse) {
  SheetDocument doc;
  // The texts in row 1 make column 4 the last one in use for the whole sheet. Row 3 has no text,
  // yet its border runs from column 1 to 4, including columns 1 and 3, which are empty. A row's
  // font, by contrast, reaches beyond the columns in use.
  doc.setText(2, 1, "a");
  doc.setText(4, 1, "b");
  doc.setCol(SheetDocument::All);
  doc.setRow(3);
  doc.setCellBorder({.bottom = true});
  for (int col = 1; col <= 4; ++col) EXPECT_TRUE(doc.border(col, 3).bottom) << col;
  EXPECT_FALSE(doc.border(5, 3).bottom);
}

TEST(SheetDocumentTest, RowCountIsTheLastUsedRowUntilSet) {
  SheetDocument doc;
  EXPECT_EQ(doc.maxRows(), 0);
  doc.setText(3, 10, "x");
  doc.setCol(4);
  doc.setRow(12);
  doc.setFontBold(true);  // a font alone does not use a row
  EXPECT_EQ(doc.maxRows(), 10);
  // A border is visible when printed, so it uses its row and column even without a text: the count
  // grows from 10 to 12 and the last column from 3 to 4.
  doc.setCellBorder({.top = true});
  EXPECT_EQ(doc.maxRows(), 12);
  EXPECT_EQ(doc.lastUsedColumn(), 4);
  // A count that was set wins over the rows in use, even when it is smaller.
  doc.setMaxRows(8);
  EXPECT_EQ(doc.maxRows(), 8);
  EXPECT_EQ(doc.text(3, 10), "x");  // kept, only outside the document
}

}  // namespace
