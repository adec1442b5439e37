// SPDX-License-Identifier: MIT
// Which rows and columns of a sheet document fall on which printed page, and where each text and
// border line stands on it.
#include "platform/sheet/SheetLayout.h"

#include <algorithm>

namespace sheet {

// Turns the document into finished pages during construction, in steps that feed one another.
// Column widths come first and are cut into page-wide bands; only then is the room of each text
// known, so texts wrap next. Their line counts give the row heights, which are cut into bands in
// turn, and each pair of a column band and a row band becomes a page. The spans carry the texts
// through these steps.
SheetLayout::SheetLayout(const SheetDocument& document, const TextMeasure& measure, PageSize page)
    : fontName_(document.fontName()), pageSize_(page) {
  measureColumns(document, measure);
  columnStarts_ = startsOf(columnWidths_);
  // Overflowing texts may have extended columnWidths_ past the last printed column; those extra
  // columns must not open pages of their own.
  const std::vector<double> printed(columnWidths_.begin(), columnWidths_.begin() + printedColumns_);
  const auto colBands = bands(printed, page.width);
  wrapTexts(document, measure, colBands);
  measureRows(document, measure);
  rowStarts_ = startsOf(rowHeights_);
  const auto rowBands = bands(rowHeights_, page.height);
  // The last column band is recognised by its address, so the loop has to go by reference; a copy
  // would not match.
  for (const Band& cols : colBands)
    for (const Band& rows : rowBands) placePage(document, cols, rows, &cols == &colBands.back());
  if (pages_.empty()) pages_.emplace_back();
}

double SheetLayout::widthOf(const SheetDocument& document, int col) const {
  const double chars = document.colWidth(col);
  return chars > 0 ? chars * digitWidth_ + 2 * CellPadding : 0;
}

int SheetLayout::overflowEnd(const SheetDocument& document, int col, int row, double textWidth) const {
  if (!document.allowCellOverflow()) return col;
  const double needed = textWidth + 2 * CellPadding;
  double have = widthOf(document, col);
  int end = col;
  // With columns 58 wide, a text of 100 needs 104: one empty neighbour raises the room to 116 and
  // the loop stops.
  while (have < needed && end < SheetDocument::MaxColumn && document.text(end + 1, row).empty()) {
    ++end;
    have += widthOf(document, end);
  }
  return end;
}

void SheetLayout::measureColumns(const SheetDocument& document, const TextMeasure& measure) {
  digitWidth_ = measure.digitWidth(document.defaultFont());
  const int rowCount = document.maxRows();
  printedColumns_ = document.lastUsedColumn();
  int lastCol = printedColumns_;
  for (const auto& [key, cell] : document.cells()) {
    // Cells come ordered by row, so the first one past the row count ends the scan. This also
    // keeps the row of each span inside rowHeights_.
    if (key.row > rowCount) break;
    if (cell.text.empty()) continue;
    const double width = measure.textWidth(cell.text, document.font(key.col, key.row));
    const int end = overflowEnd(document, key.col, key.row, width);
    spans_.push_back({key, end, cell.text});
    lastCol = std::max(lastCol, end);
  }
  // Widths reach as far as the furthest overflow, so that columnStarts_ has an entry for the end
  // of each span.
  for (int col = 1; col <= lastCol; ++col) columnWidths_.push_back(widthOf(document, col));
}

namespace {

// The words of a text greedily filled into lines no wider than `room`; a word wider than the room
// stands on a line of its own.
std::vector<std::string> wrappedLines(const std::string& text, double room, const CellFont& font,
                                      const TextMeasure& measure) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t blank = text.find(' ', start);
    if (blank == std::string::npos) blank = text.size();
    const std::string word = text.substr(start, blank - start);
    const std::string longer = line.empty() ? word : line + " " + word;
    // With room for nine equally wide characters, "feed rate 12" becomes "feed rate" and "12". The
    // test for an empty line keeps an overwide first word from leaving a blank line before it.
    if (!line.empty() && measure.textWidth(longer, font) > room) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
    start = blank + 1;
  }
  lines.push_back(line);
  return lines;
}

}  // namespace

// Where another page continues the columns, the room ends with the band: for starts 0, 58, 116,
// 174, a band of columns 1 to 2 and a span ending at 3, the result is 116 - 2 = 114. Were that
// band the last, it would be 174 - 2 = 172, page width permitting.
double SheetLayout::roomRight(const Span& span, Band cols, bool lastColumnBand) const {
  const double x0 = columnStarts_[cols.first - 1];
  const int lastCol = lastColumnBand ? span.end : std::min(span.end, cols.last);
  return std::min(columnStarts_[lastCol] - x0 - CellPadding, pageSize_.width);
}

void SheetLayout::wrapTexts(const SheetDocument& document, const TextMeasure& measure,
                            const std::vector<Band>& colBands) {
  for (Span& span : spans_) {
    const CellFont font = document.font(span.key.col, span.key.row);
    // Set before any span is skipped, because measureRows uses the line height of each one.
    span.lineHeight = measure.lineHeight(font);
    const auto band = std::find_if(colBands.begin(), colBands.end(), [&](const Band& b) {
      return span.key.col >= b.first && span.key.col <= b.last;
    });
    if (band == colBands.end() || columnWidth(span.key.col) <= 0) continue;
    const double left = columnStarts_[span.key.col - 1] - columnStarts_[band->first - 1] + CellPadding;
    // placePage takes the right end from roomRight too, so a text is wrapped to the width it is
    // drawn in.
    const double room = roomRight(span, *band, &*band == &colBands.back()) - left;
    if (measure.textWidth(span.text, font) <= room || span.text.find(' ') == std::string::npos) continue;
    const std::vector<std::string> lines = wrappedLines(span.text, room, font, measure);
    span.lines = static_cast<int>(lines.size());
    span.text = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i) span.text += "\n" + lines[i];
  }
}

void SheetLayout::measureRows(const SheetDocument& document, const TextMeasure& measure) {
  const double base = measure.lineHeight(document.defaultFont()) + 2 * RowPadding;
  rowHeights_.assign(document.maxRows(), base);
  for (const Span& span : spans_) {
    const double height = span.lines * span.lineHeight + 2 * RowPadding;
    rowHeights_[span.key.row - 1] = std::max(rowHeights_[span.key.row - 1], height);
  }
}

// The result has one entry more than the sizes, so column col ends at starts[col]: 58, 0, 30 give
// 0, 58, 58, 88.
std::vector<double> SheetLayout::startsOf(const std::vector<double>& sizes) {
  std::vector<double> starts(sizes.size() + 1, 0);
  for (std::size_t i = 0; i < sizes.size(); ++i) starts[i + 1] = starts[i] + sizes[i];
  return starts;
}

std::vector<SheetLayout::Band> SheetLayout::bands(const std::vector<double>& sizes, double pageSize) {
  std::vector<Band> result;
  const int count = static_cast<int>(sizes.size());
  int i = 0;
  while (i < count) {
    const int first = i;
    // The first entry is taken whatever its size; otherwise an oversized one would keep the loop
    // from advancing. A page of 100 and sizes 40, 50, 30, 120 give the bands 1-2, 3-3 and 4-4.
    double total = sizes[i++];
    while (i < count && total + sizes[i] <= pageSize) total += sizes[i++];
    result.push_back({first + 1, i});
  }
  return result;
}

void SheetLayout::placePage(const SheetDocument& document, Band cols, Band rows, bool lastColumnBand) {
  SheetPage page{cols.first, cols.last, rows.first, rows.last, {}, {}};
  const double x0 = columnStarts_[cols.first - 1];
  const double y0 = rowStarts_[rows.first - 1];
  auto inBand = [&](const SheetDocument::CellKey& key) {
    return key.col >= cols.first && key.col <= cols.last && key.row >= rows.first && key.row <= rows.last;
  };

  for (const Span& span : spans_) {
    const SheetDocument::CellKey& key = span.key;
    // A text belongs to the page of its own cell; the part that overflows is not continued on the
    // next page.
    if (!inBand(key) || columnWidth(key.col) <= 0) continue;
    const double left = columnStarts_[key.col - 1] - x0 + CellPadding;
    const double right = roomRight(span, cols, lastColumnBand);
    const Rect area{left, rowStarts_[key.row - 1] - y0, std::max(0.0, right - left), rowHeight(key.row)};
    page.texts.push_back({span.text, document.font(key.col, key.row), area, span.lineHeight});
  }

  for (const auto& [key, cell] : document.cells()) {
    if (!cell.border.any() || !inBand(key)) continue;
    const double left = columnStarts_[key.col - 1] - x0, right = columnStarts_[key.col] - x0;
    const double top = rowStarts_[key.row - 1] - y0, bottom = rowStarts_[key.row] - y0;
    if (cell.border.left) page.lines.push_back({left, top, left, bottom});
    if (cell.border.right) page.lines.push_back({right, top, right, bottom});
    if (cell.border.top) page.lines.push_back({left, top, right, top});
    if (cell.border.bottom) page.lines.push_back({left, bottom, right, bottom});
  }
  pages_.push_back(std::move(page));
}

}  // namespace sheet
