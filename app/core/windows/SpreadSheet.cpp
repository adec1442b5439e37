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
  if (rowColors_.size() < static_cast<size_t>(rows()))
    rowColors_.resize(static_cast<size_t>(rows()), backColor());
  rowColors_[static_cast<size_t>(row)] = color;
  notify(forms::Property::Cells);
}

forms::Color SpreadSheet::rowBackColor(int row) const {
  if (row < 0 || static_cast<size_t>(row) >= rowColors_.size()) return backColor();
  return rowColors_[static_cast<size_t>(row)];
}

void SpreadSheet::formLoaded() {
  rowColors_.clear();
  Grid::formLoaded();
}
