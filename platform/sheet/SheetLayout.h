// SPDX-License-Identifier: MIT
// Which rows and columns of a sheet document fall on which printed page, and where each text and
// border line stands on it.
#pragma once

#include <string>
#include <vector>

#include "platform/sheet/SheetDocument.h"
#include "platform/sheet/TextMeasure.h"

namespace sheet {

// Lengths in points.
struct PageSize {
  double width = 0;
  double height = 0;
};

struct Rect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  double right() const { return left + width; }
  double bottom() const { return top + height; }
};

// A text drawn left-aligned and vertically centred in `area`, and clipped to it. The area is the
// cell, widened over the empty neighbours its text overflows into, less the cell padding. A text
// wider than that room is wrapped at its blanks: `text` holds its lines separated by "\n", each
// `lineHeight` tall, and its row is as tall as they need.
struct PlacedText {
  std::string text;
  CellFont font;
  Rect area;
  double lineHeight = 0;
};

struct PlacedLine {
  double x1, y1, x2, y2;
};

// Coordinates relative to the top left corner of the page's printable area.
struct SheetPage {
  int firstCol = 1, lastCol = 0;
  int firstRow = 1, lastRow = 0;
  std::vector<PlacedText> texts;
  std::vector<PlacedLine> lines;
};

// Pages run down the rows first, then across the columns. The document's printed area is every row
// up to its row count and every column up to the last one that holds a text or a border. A text
// that overflows stops at the last column of its page where another page continues the columns,
// else at the edge of the page; a text longer than its room wraps at its blanks onto more lines of
// its row, so that no word is lost at the page's edge (a single word wider than the room is clipped).
// A column or row larger than a page gets a page of its own and is clipped. An empty document still
// has one (empty) page.
class SheetLayout {
 public:
  static constexpr double CellPadding = 2;
  static constexpr double RowPadding = 1;

  SheetLayout(const SheetDocument& document, const TextMeasure& measure, PageSize page);

  int pageCount() const { return static_cast<int>(pages_.size()); }
  const SheetPage& page(int index) const { return pages_.at(index); }
  const std::string& fontName() const { return fontName_; }

  // Sizes in the printed area and of the columns overflowing texts reach.
  double columnWidth(int col) const { return columnWidths_.at(col - 1); }
  double rowHeight(int row) const { return rowHeights_.at(row - 1); }

 private:
  struct Band {
    int first, last;
  };
  // A text cell of the printed area: the last column it reaches, its lines, their height.
  struct Span {
    SheetDocument::CellKey key;
    int end;
    std::string text;
    int lines = 1;
    double lineHeight = 0;
  };
  void measureColumns(const SheetDocument& document, const TextMeasure& measure);
  void wrapTexts(const SheetDocument& document, const TextMeasure& measure,
                 const std::vector<Band>& colBands);
  void measureRows(const SheetDocument& document, const TextMeasure& measure);
  // The right end of a text's room, relative to its page, and that page's left edge.
  double roomRight(const Span& span, Band cols, bool lastColumnBand) const;
  double widthOf(const SheetDocument& document, int col) const;
  int overflowEnd(const SheetDocument& document, int col, int row, double textWidth) const;
  static std::vector<Band> bands(const std::vector<double>& sizes, double pageSize);
  void placePage(const SheetDocument& document, Band cols, Band rows, bool lastColumnBand);
  static std::vector<double> startsOf(const std::vector<double>& sizes);

  std::string fontName_;
  PageSize pageSize_;
  int printedColumns_ = 0;
  double digitWidth_ = 0;
  std::vector<double> columnWidths_;  // index col - 1
  std::vector<double> rowHeights_;    // index row - 1
  std::vector<double> columnStarts_;  // index col - 1: the sheet's width before the column
  std::vector<double> rowStarts_;
  std::vector<Span> spans_;
  std::vector<SheetPage> pages_;
};

}  // namespace sheet
