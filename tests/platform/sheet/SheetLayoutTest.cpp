// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sheet/SheetLayout.h"
#include "tests/platform/sheet/SampleReport.h"

namespace {

using sheet::SheetDocument;
using sheet::SheetLayout;

// Every character 5 points wide, lines 1.2 times the font size: column widths are 5 points per digit
// plus the padding on both sides.
class FixedPitch : public sheet::TextMeasure {
 public:
  // Counts bytes, not characters, so the tests that check text widths keep to ASCII, where the two
  // agree.
  double textWidth(std::string_view utf8, const sheet::CellFont&) const override { return 5.0 * utf8.size(); }
  double lineHeight(const sheet::CellFont& font) const override { return 1.2 * font.size; }
  double digitWidth(const sheet::CellFont&) const override { return 5; }
};

// Nine digits of 5 points, the default column width, with padding on both sides.
constexpr double kColumn = 9 * 5 + 2 * SheetLayout::CellPadding;  // a column of default width
// 12 is the line height of the default font, 1.2 times 10.
constexpr double kRow = 12 + 2 * SheetLayout::RowPadding;         // a row in the default 10 points
// Large enough that the tests using it get a single page and page breaks play no part.
constexpr sheet::PageSize kLargePage{1000, 1000};

TEST(SheetLayoutTest, OverflowRunsOverEmptyNeighboursOnly) {
  // Thirty characters need 150 points, which the text's own column 2 gets together with columns 3
  // to 5. Eight characters need 40 and fit the 45 points inside one column.
  struct Case {
    const char* name;
    bool allow;
    int blockerCol;  // a neighbour holding a text, 0 for none
    int textLength;
    int expectedLastCol;
  } cases[] = {
      {"long text reaches what it needs", true, 0, 30, 5},
      {"a written neighbour stops it", true, 4, 30, 3},
      {"the first neighbour written: no overflow", true, 3, 30, 2},
      {"switched off: stays in its cell", false, 0, 30, 2},
      {"short text stays in its cell", true, 0, 8, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SheetDocument doc;
    doc.setAllowCellOverflow(c.allow);
    doc.setText(2, 1, std::string(c.textLength, 'x'));
    if (c.blockerCol) doc.setText(c.blockerCol, 1, "b");
    // The measure is a temporary that is gone after this statement, so the layout has to finish
    // its measuring in the constructor.
    const SheetLayout layout(doc, FixedPitch(), kLargePage);
    const auto& texts = layout.page(0).texts;
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, std::string(c.textLength, 'x'));
    // The area begins in column 2, one column's width plus the padding from the left.
    EXPECT_DOUBLE_EQ(texts[0].area.left, kColumn + SheetLayout::CellPadding);
    EXPECT_DOUBLE_EQ(texts[0].area.right(), (c.expectedLastCol) * kColumn - SheetLayout::CellPadding);
  }
}

TEST(SheetLayoutTest, OverflowPastTheLastColumnRunsToThePageEdge) {
  SheetDocument doc;
  doc.setAllowCellOverflow(true);
  // 26 characters need 130 points, more than columns 7 and 8 offer. The overflow may run into
  // column 9, but it does not add printed columns: the last one stays 7.
  doc.setText(7, 2, "2024-05-17 and a long note");  // reaches column 9
  const SheetLayout wide(doc, FixedPitch(), kLargePage);
  ASSERT_EQ(wide.pageCount(), 1);
  EXPECT_EQ(wide.page(0).lastCol, 7);
  EXPECT_DOUBLE_EQ(wide.page(0).texts.at(0).area.right(), 9 * kColumn - SheetLayout::CellPadding);

  const SheetLayout narrow(doc, FixedPitch(), {8 * kColumn, 1000});
  ASSERT_EQ(narrow.pageCount(), 1);
  // Here the page ends first, with column 8, and the area stops right at the page's edge, with no
  // padding taken off.
  EXPECT_DOUBLE_EQ(narrow.page(0).texts.at(0).area.right(), 8 * kColumn);
}

TEST(SheetLayoutTest, RowsFollowTheirLargestFont) {
  const SheetDocument doc = sheettest::sampleReport();
  const SheetLayout layout(doc, FixedPitch(), kLargePage);
  // Row 1 is empty and still has the height of a line in the default font.
  EXPECT_DOUBLE_EQ(layout.rowHeight(1), kRow);
  EXPECT_DOUBLE_EQ(layout.rowHeight(10), 1.2 * 14 + 2 * SheetLayout::RowPadding);
  EXPECT_DOUBLE_EQ(layout.rowHeight(11), 1.2 * 12 + 2 * SheetLayout::RowPadding);
  // The width of 20 counts digits of the default font, so it does not grow with the 14-point title
  // in this column.
  EXPECT_DOUBLE_EQ(layout.columnWidth(3), 20 * 5 + 2 * SheetLayout::CellPadding);
}

TEST(SheetLayoutTest, PagesRunDownThenAcross) {
  SheetDocument doc;
  for (int row = 1; row <= 20; ++row) doc.setText(1, row, "r");
  doc.setText(5, 1, "c");
  // Two columns and ten rows fit a page.
  const SheetLayout layout(doc, FixedPitch(), {2 * kColumn + 1, 10 * kRow + 1});
  // Five columns make three groups of at most two, and twenty rows make two groups of ten. Columns
  // 3 and 4 hold no text but still get their two pages, as column 5 is in use.
  ASSERT_EQ(layout.pageCount(), 6);
  struct Expected {
    int firstCol, lastCol, firstRow, lastRow;
  } expected[] = {{1, 2, 1, 10},  {1, 2, 11, 20}, {3, 4, 1, 10},
                  {3, 4, 11, 20}, {5, 5, 1, 10},  {5, 5, 11, 20}};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const auto& page = layout.page(i);
    EXPECT_EQ(page.firstCol, expected[i].firstCol);
    EXPECT_EQ(page.lastCol, expected[i].lastCol);
    EXPECT_EQ(page.firstRow, expected[i].firstRow);
    EXPECT_EQ(page.lastRow, expected[i].lastRow);
  }
  // Coordinates start again at each page's corner.
  ASSERT_EQ(layout.page(1).texts.size(), 10u);
  EXPECT_DOUBLE_EQ(layout.page(1).texts[0].area.top, 0);
  // Page 4 has the text of column 5 alone, which starts at the padding again.
  ASSERT_EQ(layout.page(4).texts.size(), 1u);
  EXPECT_DOUBLE_EQ(layout.page(4).texts[0].area.left, SheetLayout::CellPadding);
}

TEST(SheetLayoutTest, OverflowIsClippedAtThePageEdge) {
  SheetDocument doc;
  doc.setAllowCellOverflow(true);
  // Forty characters need 200 points, about twice the page. Without a blank the text cannot wrap,
  // so it is cut at the edge; the text in column 5 is what brings the further pages.
  doc.setText(1, 1, std::string(40, 'x'));
  doc.setText(5, 2, "c");
  const SheetLayout layout(doc, FixedPitch(), {2 * kColumn + 1, 1000});
  ASSERT_EQ(layout.pageCount(), 3);
  EXPECT_DOUBLE_EQ(layout.page(0).texts.at(0).area.right(), 2 * kColumn - SheetLayout::CellPadding);
  EXPECT_TRUE(layout.page(1).texts.empty());  // the overflowed part is not continued
}

// No word is lost at the page's edge or under a written neighbour: a text longer than its room wraps
// at its blanks into lines that each fit, and its row grows to hold them.
TEST(SheetLayoutTest, ATextLongerThanItsRoomWrapsAtItsBlanks) {
  // From column 3 the room is columns 3 and 4, about 90 points plus padding. "Kestra-V internal"
  // takes 85 and fits, but with " coolant" it would take 125, so the break falls before that word.
  struct Case {
    const char* name;
    int col;
    int blockerCol;  // a neighbour holding a text, 0 for none
    const char* text;
    const char* shown;
  } cases[] = {
      {"past the page edge", 3, 0, "Kestra-V drill Kestra-V internal coolant",
       "Kestra-V drill\nKestra-V internal\ncoolant"},
      {"under a written neighbour", 1, 3, "Cutting speed at the edge", "Cutting speed at\nthe edge"},
      {"in its room: one line", 3, 0, "Kestra-V drill", "Kestra-V drill"},
      {"one word wider than its room: clipped, not broken", 3, 0, "Kestra-V-internal-coolant-drill",
       "Kestra-V-internal-coolant-drill"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SheetDocument doc;
    doc.setAllowCellOverflow(true);
    doc.setText(c.col, 1, c.text);
    doc.setText(1, 2, "next");
    doc.setText(4, 3, "w");  // the printed columns end with column 4
    if (c.blockerCol) doc.setText(c.blockerCol, 1, "b");
    const SheetLayout layout(doc, FixedPitch(), {4 * kColumn + 1, 1000});
    ASSERT_EQ(layout.pageCount(), 1);
    const auto& texts = layout.page(0).texts;
    // Looks the text up by its place, in row 1 and within its own column, because its content may
    // now hold line breaks.
    const auto placed = std::find_if(texts.begin(), texts.end(), [&](const auto& t) {
      return t.area.top == 0 && t.area.left > (c.col - 1) * kColumn && t.area.left < c.col * kColumn;
    });
    ASSERT_NE(placed, texts.end());
    EXPECT_EQ(placed->text, c.shown);
    const int lines = 1 + static_cast<int>(std::count(placed->text.begin(), placed->text.end(), '\n'));
    std::size_t start = 0;
    // A single line is left out, since one long word may be wider than its area: the 31 characters
    // of the last case need 155 points. For the last line find returns npos, which min turns into
    // the end of the text.
    for (int i = 0; i < lines && lines > 1; ++i) {
      const std::size_t end = std::min(placed->text.find('\n', start), placed->text.size());
      EXPECT_LE(5.0 * (end - start), placed->area.width) << placed->text.substr(start, end - start);
      start = end + 1;
    }
    EXPECT_DOUBLE_EQ(placed->lineHeight, 12);
    // Three lines make the row 36 points high plus its padding, and the row below has to start at
    // that new height.
    EXPECT_DOUBLE_EQ(layout.rowHeight(1), lines * 12 + 2 * SheetLayout::RowPadding);
    const auto next =
        std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == "next"; });
    ASSERT_NE(next, texts.end());
    EXPECT_DOUBLE_EQ(next->area.top, layout.rowHeight(1));
  }
}

TEST(SheetLayoutTest, ALargerColumnGetsAPageOfItsOwn) {
  SheetDocument doc;
  // 255 digits take 1275 points, far more than the page's three default columns. The column cannot
  // be split, so it stands alone on page 1, and columns 1 and 3 go to the pages before and after
  // it.
  doc.setColWidth(2, 255);
  doc.setText(1, 1, "a");
  doc.setText(2, 1, "b");
  doc.setText(3, 1, "c");
  const SheetLayout layout(doc, FixedPitch(), {3 * kColumn, 1000});
  ASSERT_EQ(layout.pageCount(), 3);
  EXPECT_EQ(layout.page(1).firstCol, 2);
  EXPECT_EQ(layout.page(1).lastCol, 2);
}

TEST(SheetLayoutTest, RowCountEndsTheDocument) {
  SheetDocument doc;
  doc.setText(3, 5, "in");
  doc.setText(3, 9, "out");
  // The count works in both directions: row 7 ends the page although rows 6 and 7 are empty, and
  // the text in row 9 is left out.
  doc.setMaxRows(7);
  const SheetLayout layout(doc, FixedPitch(), kLargePage);
  EXPECT_EQ(layout.page(0).lastRow, 7);
  ASSERT_EQ(layout.page(0).texts.size(), 1u);
  EXPECT_EQ(layout.page(0).texts[0].text, "in");
}

TEST(SheetLayoutTest, EmptyDocumentHasOneEmptyPage) {
  const SheetLayout layout(SheetDocument(), FixedPitch(), kLargePage);
  // Even an empty document has a page, so page(0) can be asked for without a check.
  ASSERT_EQ(layout.pageCount(), 1);
  EXPECT_TRUE(layout.page(0).texts.empty());
  EXPECT_TRUE(layout.page(0).lines.empty());
}

TEST(SheetLayoutTest, BorderLinesStandOnTheCellEdges) {
  SheetDocument doc;
  doc.setCol(2);
  doc.setRow(3);
  doc.setCellBorder({.left = true, .bottom = true});
  const SheetLayout layout(doc, FixedPitch(), kLargePage);
  const auto& lines = layout.page(0).lines;
  ASSERT_EQ(lines.size(), 2u);
  // Column 2 lies between one and two column widths, and row 3 between two and three row heights.
  // The left line comes first in the list and runs down the cell, the bottom line second and runs
  // across it.
  const double left = kColumn, right = 2 * kColumn, top = 2 * kRow, bottom = 3 * kRow;
  EXPECT_DOUBLE_EQ(lines[0].x1, left);
  EXPECT_DOUBLE_EQ(lines[0].x2, left);
  EXPECT_DOUBLE_EQ(lines[0].y1, top);
  EXPECT_DOUBLE_EQ(lines[0].y2, bottom);
  EXPECT_DOUBLE_EQ(lines[1].x1, left);
  EXPECT_DOUBLE_EQ(lines[1].x2, right);
  EXPECT_DOUBLE_EQ(lines[1].y1, bottom);
  EXPECT_DOUBLE_EQ(lines[1].y2, bottom);
}

}  // namespace
