// SPDX-License-Identifier: MIT
// The pick list's spreadsheet: a grid whose rows can be given a background colour of their own.
#include "app/core/windows/SpreadSheet.h"

#include <cmath>

namespace {
// A character of the sheet's 8-point font is about 7 pixels wide, and a column keeps 5 pixels of margin.
constexpr int PixelsPerCharacter = 7;
constexpr int MarginPixels = 5;
}  // namespace

SpreadSheet::SpreadSheet(forms::Form& form, std::string name) : Grid(form, std::move(name)) {}

void SpreadSheet::setSheetColWidth(int col, double characters) {
  const int pixels =
      characters <= 0 ? 0 : static_cast<int>(std::lround(characters * PixelsPerCharacter)) + MarginPixels;
  setColWidth(col, pixels * forms::TwipsPerPixelAt96Dpi);
}

void SpreadSheet::setRowBackColor(int row, forms::Color color) {
  if (row < 0 || row >= rows()) return;
  const int currentRow = this->row();
  const int currentCol = col();
  setRow(row);
  for (int c = fixedCols(); c < cols(); ++c) {
    setCol(c);
    setCellBackColor(color);
  }
  setRow(currentRow);
  setCol(currentCol);
}

forms::Color SpreadSheet::rowBackColor(int row) const {
  if (row < 0 || row >= rows() || fixedCols() >= cols()) return backColor();
  const forms::Color own = cellBackColor(row, fixedCols());
  return own != 0 ? own : backColor();
}
