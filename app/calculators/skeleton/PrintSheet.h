// SPDX-License-Identifier: MIT
// The print sheet of a calculator window while it is laid out: labels in column 3, values in columns
// 5 and 6, one row per item, one empty row above each heading, the date in row 2.
#pragma once

#include <string>

#include "platform/sheet/SheetDocument.h"

// The font given to the cell just written (or to the row chosen with WholeRow); a size of 0 keeps it.
struct CellLook {
  bool bold = false;
  double size = 0;
  bool underline = false;
};

class PrintSheet {
 public:
  static constexpr int LabelColumn = 3;
  static constexpr int BorderColumn = 4;  // the result box's borders only
  static constexpr int ValueColumn = 5;
  static constexpr int SecondValueColumn = 6;
  static constexpr int DateColumn = 7;
  static constexpr int DateRow = 2;
  static constexpr int FirstRow = 10;
  static constexpr double LabelColumnWidth = 20;

  // The first item goes to `firstRow`.
  explicit PrintSheet(sheet::SheetDocument& document, int firstRow = FirstRow)
      : document_(document), next_(firstRow) {}

  sheet::SheetDocument& document() { return document_; }
  // The row the next item goes to.
  int nextRow() const { return next_; }
  // The last row written (the first row - 1 before the first).
  int lastRow() const { return next_ - 1; }
  // The next item goes to `row`.
  void moveTo(int row) { next_ = row; }
  // `rows` empty rows before the next item.
  void skip(int rows) { next_ += rows; }

  // An item in the next row: the label in column 3, the values in columns 5 and 6 (an empty value
  // leaves its cell alone). The label's cell becomes the current cell. Returns the row.
  int item(const std::string& label, const std::string& value = {}, const std::string& secondValue = {});
  // A heading one row further down, in column 3, current and given its look. Returns the row.
  int heading(const std::string& text, const CellLook& look);

  // The label cell of the row written last gets the look; with wholeRow its whole row does (and a
  // later look of the cell alone still reaches the cell).
  void look(const CellLook& look, bool wholeRow = false);
  // Texts wider than their cells run on over the empty cells to their right.
  void allowOverflow() { document_.setAllowCellOverflow(true); }

  // A solid frame from column 3 to column 6 around the rows first to last.
  void frameRows(int first, int last);

  // The sheet ends with the last row written.
  void end() { document_.setMaxRows(lastRow()); }

 private:
  void current(int col, int row);
  void border(int col, int row, sheet::BorderSides sides);

  sheet::SheetDocument& document_;
  int next_;
  int current_ = 0;  // the row of the last item
};
