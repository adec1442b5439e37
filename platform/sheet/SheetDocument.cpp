// SPDX-License-Identifier: MIT
// The spreadsheet document that a calculator fills and the print preview shows, prints and exports.
#include "platform/sheet/SheetDocument.h"

#include <algorithm>

#include "platform/automation/AutomationError.h"

namespace sheet {

namespace {

// Keeps a sparse sheet: a cell enters the ordered map once it is written or formatted, while row,
// column and default fonts and column widths are held beside it. Font and border setters take no
// coordinates but act on the selection, so setCol, setRow or selectBlock has to come first. The
// font setters share changeFont, which edits the level the selection addresses, and font()
// resolves those levels on reading. The used extent is computed from the cells on request.
const std::string kEmpty;

// All passes only where a selection is set; -1 must not become a key in the cell or width maps.
void checkColumn(int col, bool allowAll) {
  if ((allowAll && col == SheetDocument::All) || (col >= 1 && col <= SheetDocument::MaxColumn)) return;
  automation::raise(automation::err::InvalidPropertyValue, "SheetDocument",
                    "Column " + std::to_string(col) + " is outside the sheet.");
}

void checkRow(int row, bool allowAll) {
  if ((allowAll && row == SheetDocument::All) || (row >= 1 && row <= SheetDocument::MaxRow)) return;
  automation::raise(automation::err::InvalidPropertyValue, "SheetDocument",
                    "Row " + std::to_string(row) + " is outside the sheet.");
}

void applySides(BorderSides& target, BorderSides sides, bool on) {
  if (sides.left) target.left = on;
  if (sides.right) target.right = on;
  if (sides.top) target.top = on;
  if (sides.bottom) target.bottom = on;
}

}  // namespace

void SheetDocument::setColWidth(int col, double width) {
  checkColumn(col, false);
  // Negating the whole range test also turns away NaN, for which both comparisons are false.
  if (!(width >= 0 && width <= MaxColumnWidth))
    automation::raise(automation::err::InvalidPropertyValue, "SheetDocument", "Invalid column width.");
  columnWidths_[col] = width;
}

double SheetDocument::colWidth(int col) const {
  auto it = columnWidths_.find(col);
  return it != columnWidths_.end() ? it->second : DefaultColumnWidth;
}

void SheetDocument::setText(int col, int row, std::string text) {
  checkColumn(col, false);
  checkRow(row, false);
  cellAt(col, row).text = std::move(text);
}

const std::string& SheetDocument::text(int col, int row) const {
  auto it = cells_.find({row, col});
  return it != cells_.end() ? it->second.text : kEmpty;
}

void SheetDocument::setCol(int col) {
  checkColumn(col, true);
  col_ = col;
  blockEnd_.reset();
}

void SheetDocument::setRow(int row) {
  checkRow(row, true);
  row_ = row;
  blockEnd_.reset();
}

void SheetDocument::selectBlock(int col, int row, int col2, int row2) {
  // All corners are checked before any member changes, so a refused one leaves the former
  // selection in force.
  checkColumn(col, true);
  checkColumn(col2, true);
  checkRow(row, true);
  checkRow(row2, true);
  col_ = col;
  row_ = row;
  blockEnd_ = {col2, row2};
}

SheetDocument::Range SheetDocument::selection() const {
  const int col2 = blockEnd_ ? blockEnd_->first : col_;
  const int row2 = blockEnd_ ? blockEnd_->second : row_;
  Range r{std::min(col_, col2), std::max(col_, col2), std::min(row_, row2), std::max(row_, row2)};
  // All is -1 and so the smaller of the two corners: columns 3 and -1 give first -1 and last 3,
  // and the last is then set to -1 as well.
  if (r.firstCol == All) r.lastCol = All;
  if (r.firstRow == All) r.lastRow = All;
  return r;
}

SheetDocument::Cell& SheetDocument::cellAt(int col, int row) {
  return cells_[{row, col}];
}

template <typename Change>
void SheetDocument::changeFont(Change change) {
  const Range r = selection();
  const bool allCols = r.firstCol == All;
  const bool allRows = r.firstRow == All;
  auto inRange = [&](const CellKey& key) {
    return (allCols || (key.col >= r.firstCol && key.col <= r.lastCol)) &&
           (allRows || (key.row >= r.firstRow && key.row <= r.lastRow));
  };
  auto changeLine = [&](std::map<int, CellFont>& fonts, int first, int last) {
    for (int i = first; i <= last; ++i) {
      // A line without a font starts from a copy of the default; one that has a font keeps its
      // other attributes.
      auto [it, added] = fonts.try_emplace(i, defaultFont_);
      change(it->second);
    }
  };

  if (allCols && allRows) {
    change(defaultFont_);
    // Row and column fonts are full copies that hide the default, so they have to change along
    // with it.
    for (auto& [index, f] : rowFonts_) change(f);
    for (auto& [index, f] : columnFonts_) change(f);
  } else if (allCols) {
    changeLine(rowFonts_, r.firstRow, r.lastRow);
  } else if (allRows) {
    changeLine(columnFonts_, r.firstCol, r.lastCol);
  } else {
    for (int row = r.firstRow; row <= r.lastRow; ++row)
      for (int col = r.firstCol; col <= r.lastCol; ++col) {
        // The font is resolved before the cell gets its own, so a cell in a bold row that is given
        // size 12 stays bold.
        CellFont f = font(col, row);
        change(f);
        cellAt(col, row).font = f;
      }
    return;
  }
  // A cell's own font outranks those of its row and column, so without this pass it would keep the
  // old attribute.
  for (auto& [key, cell] : cells_)
    if (cell.font && inRange(key)) change(*cell.font);
}

void SheetDocument::setFontBold(bool bold) {
  changeFont([bold](CellFont& f) { f.bold = bold; });
}

void SheetDocument::setFontSize(double points) {
  if (!(points > 0 && points <= MaxFontSize))
    automation::raise(automation::err::InvalidPropertyValue, "SheetDocument", "Invalid font size.");
  changeFont([points](CellFont& f) { f.size = points; });
}

void SheetDocument::setFontUnderline(bool underline) {
  changeFont([underline](CellFont& f) { f.underline = underline; });
}

CellFont SheetDocument::font(int col, int row) const {
  if (auto it = cells_.find({row, col}); it != cells_.end() && it->second.font) return *it->second.font;
  if (auto it = rowFonts_.find(row); it != rowFonts_.end()) return it->second;
  if (auto it = columnFonts_.find(col); it != columnFonts_.end()) return it->second;
  return defaultFont_;
}

void SheetDocument::setCellBorder(BorderSides sides, BorderStyle style) {
  Range r = selection();
  if (r.firstCol == All) {
    r.firstCol = 1;
    // With column 5 the last in use, a whole-row selection covers columns 1 to 5; in an empty
    // sheet the result is 0 and the loops do not run.
    r.lastCol = lastUsedColumn();
  }
  if (r.firstRow == All) {
    r.firstRow = 1;
    r.lastRow = lastUsedRow();
  }
  const bool on = style == BorderStyle::Solid;
  for (int row = r.firstRow; row <= r.lastRow; ++row)
    for (int col = r.firstCol; col <= r.lastCol; ++col) {
      // An absent cell has no line to remove, and cellAt would create it.
      if (!on && !cells_.contains({row, col})) continue;
      applySides(cellAt(col, row).border, sides, on);
    }
}

BorderSides SheetDocument::border(int col, int row) const {
  auto it = cells_.find({row, col});
  return it != cells_.end() ? it->second.border : BorderSides{};
}

void SheetDocument::setMaxRows(int rows) {
  if (rows < 0 || rows > MaxRow)
    automation::raise(automation::err::InvalidPropertyValue, "SheetDocument", "Invalid row count.");
  maxRows_ = rows;
}

int SheetDocument::maxRows() const {
  return maxRows_ ? *maxRows_ : lastUsedRow();
}

int SheetDocument::lastUsedColumn() const {
  int last = 0;
  // The map is ordered by row first, so the last column can turn up anywhere and the whole map is
  // scanned. A cell with only a font does not count.
  for (const auto& [key, cell] : cells_)
    if (!cell.text.empty() || cell.border.any()) last = std::max(last, key.col);
  return last;
}

int SheetDocument::lastUsedRow() const {
  for (auto it = cells_.rbegin(); it != cells_.rend(); ++it)
    if (!it->second.text.empty() || it->second.border.any()) return it->first.row;
  return 0;
}

}  // namespace sheet
