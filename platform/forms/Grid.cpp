// SPDX-License-Identifier: MIT
#include "platform/forms/Grid.h"

#include <algorithm>

#include "platform/automation/AutomationError.h"
#include "platform/forms/Form.h"

namespace forms {

namespace {
// Keeps a table of text cells with per-cell colour, bold and alignment, per-column width and
// alignment, leading fixed rows and columns, and one current cell. The rows are the outer vector
// itself, while the column count is stored separately, so methods that resize must keep each row
// and both column vectors at that length. Most access goes through a bounds check that raises an
// error before any indexing. Formatting setters and the plain text property act on the current
// cell, which clicks and the row and column setters move. Changes are reported as one property,
// Cells.
constexpr int InvalidPropertyArrayIndex = 381;
}

Grid::Grid(Form& form, std::string name, ArraySlot slot)
    : Designed(form, std::move(name), ControlKind::Grid, slot) {
  setBackColor(colors::WindowBackground);
  setForeColor(colors::WindowText);
}

// Rejects negatives first, because callers cast these indexes to size_t straight afterwards. An
// empty grid has no valid cell, so even its current position 0, 0 raises 381 here.
void Grid::checkCell(int row, int col) const {
  if (row < 0 || row >= static_cast<int>(s_.cells.size()) || col < 0 || col >= s_.cols)
    automation::raise(InvalidPropertyArrayIndex, displayName(), "Subscript out of range");
}

int Grid::rows() const {
  touch();
  return static_cast<int>(s_.cells.size());
}

void Grid::setRows(int rows) {
  touch();
  if (rows < 0) automation::raise(automation::err::InvalidPropertyValue, displayName());
  // New rows are built with the current column count, which keeps the table rectangular; shrinking
  // drops rows from the bottom together with their contents.
  s_.cells.resize(static_cast<size_t>(rows), std::vector<GridCell>(static_cast<size_t>(s_.cols)));
  s_.fixedRows = std::min(s_.fixedRows, rows);
  // The inner max keeps the upper bound at 0 when no rows are left, since clamp needs low <= high.
  // Going from 5 rows to 3 with row 4 current gives row 2.
  s_.row = std::clamp(s_.row, 0, std::max(0, rows - 1));
  notify(Property::Cells);
}

int Grid::cols() const {
  return read(s_.cols);
}

void Grid::setCols(int cols) {
  touch();
  if (cols < 0) automation::raise(automation::err::InvalidPropertyValue, displayName());
  s_.cols = cols;
  // Rows, widths and alignments must all reach the new length, because later code checks an index
  // only against s_.cols. Added columns get width -1 and left alignment.
  for (auto& r : s_.cells) r.resize(static_cast<size_t>(cols));
  s_.colWidths.resize(static_cast<size_t>(cols), -1);
  s_.colAlignments.resize(static_cast<size_t>(cols), Alignment::Left);
  s_.fixedCols = std::min(s_.fixedCols, cols);
  s_.col = std::clamp(s_.col, 0, std::max(0, cols - 1));
  notify(Property::Cells);
}

int Grid::fixedRows() const {
  return read(s_.fixedRows);
}

void Grid::setFixedRows(int fixedRows) {
  touch();
  if (fixedRows < 0 || fixedRows > rows())
    automation::raise(automation::err::InvalidPropertyValue, displayName());
  s_.fixedRows = fixedRows;
  // Moves the current row out of the fixed area if a row remains below it: with 5 rows and row 0
  // current, fixing 1 row selects row 1, while fixing all 5 leaves row 0.
  if (s_.row < fixedRows && fixedRows < rows()) s_.row = fixedRows;
  notify(Property::Cells);
}

int Grid::fixedCols() const {
  return read(s_.fixedCols);
}

void Grid::setFixedCols(int fixedCols) {
  touch();
  if (fixedCols < 0 || fixedCols > s_.cols)
    automation::raise(automation::err::InvalidPropertyValue, displayName());
  s_.fixedCols = fixedCols;
  if (s_.col < fixedCols && fixedCols < s_.cols) s_.col = fixedCols;
  notify(Property::Cells);
}

const std::string& Grid::textMatrix(int row, int col) const {
  touch();
  checkCell(row, col);
  // The result refers into the cell storage, so copy it before adding, removing or resizing rows
  // or columns.
  return s_.cells[static_cast<size_t>(row)][static_cast<size_t>(col)].text;
}

void Grid::setTextMatrix(int row, int col, std::string text) {
  touch();
  checkCell(row, col);
  assign(s_.cells[static_cast<size_t>(row)][static_cast<size_t>(col)].text, std::move(text), Property::Cells);
}

int Grid::colWidth(int col) const {
  touch();
  if (col < 0 || col >= s_.cols) automation::raise(InvalidPropertyArrayIndex, displayName());
  return s_.colWidths[static_cast<size_t>(col)];
}

void Grid::setColWidth(int col, int width) {
  touch();
  if (col < 0 || col >= s_.cols) automation::raise(InvalidPropertyArrayIndex, displayName());
  assign(s_.colWidths[static_cast<size_t>(col)], width, Property::Cells);
}

Alignment Grid::colAlignment(int col) const {
  touch();
  if (col < 0 || col >= s_.cols) automation::raise(InvalidPropertyArrayIndex, displayName());
  return s_.colAlignments[static_cast<size_t>(col)];
}

void Grid::setColAlignment(int col, Alignment alignment) {
  touch();
  if (col < 0 || col >= s_.cols) automation::raise(InvalidPropertyArrayIndex, displayName());
  assign(s_.colAlignments[static_cast<size_t>(col)], alignment, Property::Cells);
}

Alignment Grid::cellAlignment(int row, int col) const {
  touch();
  checkCell(row, col);
  const GridCell& cell = s_.cells[static_cast<size_t>(row)][static_cast<size_t>(col)];
  // A cell follows its column until it is given an alignment of its own.
  return cell.aligned ? cell.alignment : s_.colAlignments[static_cast<size_t>(col)];
}

void Grid::setCellAlignment(Alignment alignment) {
  touch();
  checkCell(s_.row, s_.col);
  GridCell& cell = s_.cells[static_cast<size_t>(s_.row)][static_cast<size_t>(s_.col)];
  cell.alignment = alignment;
  // Set even when the value equals the column's, so a later setColAlignment no longer affects this
  // cell.
  cell.aligned = true;
  notify(Property::Cells);
}

Color Grid::cellBackColor() const {
  return cellBackColor(row(), col());
}

void Grid::setCellBackColor(Color color) {
  touch();
  checkCell(s_.row, s_.col);
  assign(s_.cells[static_cast<size_t>(s_.row)][static_cast<size_t>(s_.col)].backColor, color,
         Property::Cells);
}

Color Grid::cellBackColor(int row, int col) const {
  touch();
  checkCell(row, col);
  return s_.cells[static_cast<size_t>(row)][static_cast<size_t>(col)].backColor;
}

bool Grid::cellFontBold() const {
  return cellFontBold(row(), col());
}

void Grid::setCellFontBold(bool bold) {
  touch();
  checkCell(s_.row, s_.col);
  assign(s_.cells[static_cast<size_t>(s_.row)][static_cast<size_t>(s_.col)].bold, bold, Property::Cells);
}

bool Grid::cellFontBold(int row, int col) const {
  touch();
  checkCell(row, col);
  return s_.cells[static_cast<size_t>(row)][static_cast<size_t>(col)].bold;
}

int Grid::row() const {
  return read(s_.row);
}

void Grid::setRow(int row) {
  touch();
  // Column 0 stands in for the column here, so the check also needs at least one column.
  checkCell(row, 0);
  assign(s_.row, row, Property::Cells);
}

int Grid::col() const {
  return read(s_.col);
}

void Grid::setCol(int col) {
  touch();
  if (col < 0 || col >= s_.cols) automation::raise(InvalidPropertyArrayIndex, displayName());
  assign(s_.col, col, Property::Cells);
}

const std::string& Grid::text() const {
  return textMatrix(row(), col());
}
void Grid::setText(std::string text) {
  setTextMatrix(row(), col(), std::move(text));
}

void Grid::addItem(const std::string& tabSeparated, int index) {
  touch();
  int count = rows();
  if (index < -1 || index > count) automation::raise(automation::err::InvalidProcedureCall, displayName());
  std::vector<GridCell> cells(static_cast<size_t>(s_.cols));
  size_t start = 0;
  for (size_t c = 0; c < cells.size(); ++c) {
    size_t tab = tabSeparated.find('\t', start);
    // With 2 columns, "a", "b" and "c" separated by tabs fill the cells with "a" and "b", and "c"
    // is dropped. Too few fields leave the remaining cells blank.
    cells[c].text = tabSeparated.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  // Both -1 and the row count append. The current row keeps its number, so inserting at or above
  // it makes it point at different contents.
  s_.cells.insert(s_.cells.begin() + (index == -1 ? count : index), std::move(cells));
  notify(Property::Cells);
}

void Grid::removeItem(int row) {
  touch();
  checkCell(row, 0);
  s_.cells.erase(s_.cells.begin() + row);
  s_.row = std::clamp(s_.row, 0, std::max(0, rows() - 1));
  notify(Property::Cells);
}

void Grid::clear() {
  touch();
  // Resets text and formatting, fixed rows included, but keeps the dimensions, column settings and
  // current cell.
  for (auto& r : s_.cells)
    for (auto& cell : r) cell = GridCell{};
  notify(Property::Cells);
}

void Grid::clickCell(int row, int col) {
  if (!beginUserAction()) return;
  const bool onCell = row >= 0 && row < rows() && col >= 0 && col < s_.cols;
  // A click outside the cells, or on a fixed row when headings take no clicks, leaves the current
  // cell alone but still raises Click below. The cell is moved first so that a Click handler reads
  // the new position.
  if (onCell && (row >= s_.fixedRows || headingsTakeClicks())) {
    s_.row = row;
    s_.col = col;
    notify(Property::Cells);
  }
  raiseClick();
}

void Grid::dblClickCell(int row, int col) {
  clickCell(row, col);
  // The Click raised just before may have unloaded the form, in which case no DblClick follows.
  if (form().isLoaded()) raiseDblClick();
}

}  // namespace forms
