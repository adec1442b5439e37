// SPDX-License-Identifier: MIT
// The print sheet of a calculator window while it is laid out: labels in column 3, values in columns
// 5 and 6, one row per item, one empty row above each heading, the date in row 2.
#include "app/calculators/skeleton/PrintSheet.h"

int PrintSheet::item(const std::string& label, const std::string& value, const std::string& secondValue) {
  const int row = next_++;
  current_ = row;
  document_.setText(LabelColumn, row, label);
  if (!value.empty()) document_.setText(ValueColumn, row, value);
  if (!secondValue.empty()) document_.setText(SecondValueColumn, row, secondValue);
  current(LabelColumn, row);
  return row;
}

int PrintSheet::heading(const std::string& text, const CellLook& cellLook) {
  ++next_;
  const int row = item(text);
  look(cellLook);
  return row;
}

void PrintSheet::look(const CellLook& cellLook, bool wholeRow) {
  current(wholeRow ? sheet::SheetDocument::All : LabelColumn, current_);
  if (cellLook.bold) document_.setFontBold(true);
  if (cellLook.size > 0) document_.setFontSize(cellLook.size);
  if (cellLook.underline) document_.setFontUnderline(true);
}

void PrintSheet::current(int col, int row) {
  document_.setCol(col);
  document_.setRow(row);
}

void PrintSheet::border(int col, int row, sheet::BorderSides sides) {
  current(col, row);
  document_.setCellBorder(sides);
}

void PrintSheet::frameRows(int first, int last) {
  for (int row = first; row <= last; ++row) {
    const bool top = row == first, bottom = row == last;
    border(LabelColumn, row, {.left = true, .top = top, .bottom = bottom});
    for (int col = BorderColumn; col <= ValueColumn; ++col)
      if (top || bottom) border(col, row, {.top = top, .bottom = bottom});
    border(SecondValueColumn, row, {.right = true, .top = top, .bottom = bottom});
  }
}
