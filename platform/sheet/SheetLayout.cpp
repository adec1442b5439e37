// SPDX-License-Identifier: MIT
// Which rows and columns of a sheet document fall on which printed page, and where each text and
// border line stands on it.
#include "platform/sheet/SheetLayout.h"

#include <algorithm>

namespace sheet {

SheetLayout::SheetLayout(const SheetDocument& document, const TextMeasure& measure, PageSize page)
    : fontName_(document.fontName()), pageSize_(page) {
  measureColumns(document, measure);
  measureRows(document, measure);
  columnStarts_ = startsOf(columnWidths_);
  rowStarts_ = startsOf(rowHeights_);
  const std::vector<double> printed(columnWidths_.begin(), columnWidths_.begin() + printedColumns_);
  const auto colBands = bands(printed, page.width);
  const auto rowBands = bands(rowHeights_, page.height);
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
    if (key.row > rowCount) break;
    if (cell.text.empty()) continue;
    const double width = measure.textWidth(cell.text, document.font(key.col, key.row));
    const int end = overflowEnd(document, key.col, key.row, width);
    spans_.push_back({key, end});
    lastCol = std::max(lastCol, end);
  }
  for (int col = 1; col <= lastCol; ++col) columnWidths_.push_back(widthOf(document, col));
}

void SheetLayout::measureRows(const SheetDocument& document, const TextMeasure& measure) {
  const double base = measure.lineHeight(document.defaultFont()) + 2 * RowPadding;
  rowHeights_.assign(document.maxRows(), base);
  for (const auto& [key, end] : spans_) {
    const double height = measure.lineHeight(document.font(key.col, key.row)) + 2 * RowPadding;
    rowHeights_[key.row - 1] = std::max(rowHeights_[key.row - 1], height);
  }
}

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

  for (const auto& [key, end] : spans_) {
    if (!inBand(key) || columnWidth(key.col) <= 0) continue;
    const int lastCol = lastColumnBand ? end : std::min(end, cols.last);
    const double left = columnStarts_[key.col - 1] - x0 + CellPadding;
    const double right = std::min(columnStarts_[lastCol] - x0 - CellPadding, pageSize_.width);
    const Rect area{left, rowStarts_[key.row - 1] - y0, std::max(0.0, right - left), rowHeight(key.row)};
    page.texts.push_back({document.text(key.col, key.row), document.font(key.col, key.row), area});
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
