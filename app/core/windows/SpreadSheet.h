// SPDX-License-Identifier: MIT
// The pick list's spreadsheet: a grid whose rows can be given a background colour of their own.
#pragma once

#include "platform/forms/Grid.h"

// Row 0 holds the column headings and column 0 the row numbers, as a spreadsheet shows them, so that
// grid columns and rows count like the spreadsheet's (data from row 1 and column 1).
class SpreadSheet : public forms::Grid {
 public:
  SpreadSheet(forms::Form& form, std::string name);

  // A spreadsheet column width counts characters of the sheet's font; 0 hides the column.
  void setSheetColWidth(int col, double characters);

  // The background of a whole row: every cell of it but the row heading, as the spreadsheet's column -1
  // gives it; rows without one show the sheet's colour. The current cell stays where it was.
  void setRowBackColor(int row, forms::Color color);
  forms::Color rowBackColor(int row) const;

 protected:
  // The sheet's cell event names the cell clicked, a heading too.
  bool headingsTakeClicks() const override { return true; }
};
