// SPDX-License-Identifier: MIT
// The spreadsheet document that a calculator fills and the print preview shows, prints and exports.
#pragma once

#include <compare>
#include <map>
#include <optional>
#include <string>

#include "platform/sheet/CellFormat.h"

namespace sheet {

// Cells are addressed by column and row, both counted from 1. Every cell holds text only: numbers are
// written as the text the window displays (the workbook export makes a number of a text that is one).
// Operations that set a font or a border act on the selection: the current cell (Col, Row) or a block. A
// column of -1 stands for every column of the selected rows, a row of -1 for every row of the selected
// columns; both -1 is the whole sheet.
class SheetDocument {
 public:
  static constexpr int All = -1;
  // The largest sheet a workbook can hold.
  static constexpr int MaxColumn = 16384;
  static constexpr int MaxRow = 1048576;
  // Column widths count digits of the default font.
  static constexpr double DefaultColumnWidth = 9;
  static constexpr double MaxColumnWidth = 255;
  static constexpr double MaxFontSize = 409;

  SheetDocument() = default;

  // The default font's family; every cell shares it.
  const std::string& fontName() const { return fontName_; }
  // The font of cells, rows and columns that were given none of their own.
  const CellFont& defaultFont() const { return defaultFont_; }

  // Width of one column in digits of the default font; 0 hides the column. Error 380 outside
  // 0 to 255 or for a column outside the sheet.
  void setColWidth(int col, double width);
  double colWidth(int col) const;

  // Error 380 for a cell outside the sheet.
  void setText(int col, int row, std::string text);
  // "" for a cell never written.
  const std::string& text(int col, int row) const;

  // The current cell; each ends a block selection. Error 380 outside the sheet (-1 is allowed).
  void setCol(int col);
  void setRow(int row);
  int col() const { return col_; }
  int row() const { return row_; }
  // Selects the block between two corners, in any order.
  void selectBlock(int col, int row, int col2, int row2);

  // Font of the selection. A row or column selection changes that attribute of the row or column and
  // of every cell in it that has a font of its own, so the whole row really changes; other attributes
  // stay. Error 380 for a size outside (0, 409].
  void setFontBold(bool bold);
  void setFontSize(double points);
  void setFontUnderline(bool underline);
  // The font a cell shows: its own, else its row's, else its column's, else the default.
  CellFont font(int col, int row) const;

  // Whether a text wider than its cell runs on over the empty cells to its right; one switch for the
  // whole sheet.
  void setAllowCellOverflow(bool allow) { allowCellOverflow_ = allow; }
  bool allowCellOverflow() const { return allowCellOverflow_; }

  // Draws (Solid) or removes (None) a line on the given sides of every cell of the selection; the
  // cells' other sides keep what they had. Whole-row or whole-column selections reach the cells up
  // to the last column and row in use.
  void setCellBorder(BorderSides sides, BorderStyle style = BorderStyle::Solid);
  BorderSides border(int col, int row) const;

  // Rows of the document: the preview, the print and the export end there. Until it is set, the
  // document ends with the last row that holds a text or a border. Error 380 for a negative count.
  void setMaxRows(int rows);
  int maxRows() const;
  // The last column that holds a text or a border (0 for an empty sheet).
  int lastUsedColumn() const;
  int lastUsedRow() const;

  struct CellKey {
    int row;
    int col;
    friend auto operator<=>(const CellKey&, const CellKey&) = default;
  };
  struct Cell {
    std::string text;
    std::optional<CellFont> font;
    BorderSides border;
  };
  // Every cell written or formatted, ordered by row, then column.
  const std::map<CellKey, Cell>& cells() const { return cells_; }

 private:
  struct Range {
    int firstCol, lastCol, firstRow, lastRow;
  };
  template <typename Change>
  void changeFont(Change change);
  Range selection() const;
  Cell& cellAt(int col, int row);

  std::string fontName_ = "Arial";
  CellFont defaultFont_;
  std::map<CellKey, Cell> cells_;
  std::map<int, CellFont> rowFonts_;
  std::map<int, CellFont> columnFonts_;
  std::map<int, double> columnWidths_;
  int col_ = 1;
  int row_ = 1;
  std::optional<std::pair<int, int>> blockEnd_;
  bool allowCellOverflow_ = false;
  std::optional<int> maxRows_;
};

}  // namespace sheet
