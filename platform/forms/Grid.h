// SPDX-License-Identifier: MIT
// A grid of text cells with fixed heading rows and columns and a current cell (row, column from 0).
#pragma once

#include <vector>

#include "platform/forms/Control.h"

namespace forms {

struct GridCell {
  std::string text;
  Alignment alignment = Alignment::Left;
  bool aligned = false;  // the cell has its own alignment
  Color backColor = 0;   // 0: the grid's colours
  bool bold = false;
  bool operator==(const GridCell&) const = default;
};

struct GridState {
  int cols = 2;
  int fixedRows = 1;
  int fixedCols = 1;
  std::vector<std::vector<GridCell>> cells = std::vector<std::vector<GridCell>>(2, std::vector<GridCell>(2));
  std::vector<int> colWidths = {-1, -1};
  std::vector<Alignment> colAlignments = {Alignment::Left, Alignment::Left};
  int row = 1;
  int col = 1;
};

class Grid : public Designed<Control, GridState> {
 public:
  Grid(Form& form, std::string name, ArraySlot slot = {});

  int rows() const;
  // Fewer rows drop the last ones, more add empty ones.
  void setRows(int rows);
  int cols() const;
  void setCols(int cols);
  int fixedRows() const;
  void setFixedRows(int fixedRows);  // 380 when more than Rows
  int fixedCols() const;
  void setFixedCols(int fixedCols);  // 380 when more than Cols

  // Cell text; 381 when the cell does not exist.
  const std::string& textMatrix(int row, int col) const;
  void setTextMatrix(int row, int col, std::string text);
  int colWidth(int col) const;  // twips, -1: the default width
  void setColWidth(int col, int width);
  Alignment colAlignment(int col) const;
  void setColAlignment(int col, Alignment alignment);
  Alignment cellAlignment(int row, int col) const;
  // CellAlignment: the alignment of the current cell.
  void setCellAlignment(Alignment alignment);
  // CellBackColor: the background of the current cell. As on the platform's grid, 0 gives the cell the
  // grid's colours back (black is 0x000001), and a cell without a colour of its own reads 0.
  Color cellBackColor() const;
  void setCellBackColor(Color color);
  Color cellBackColor(int row, int col) const;
  // CellFontBold: whether the current cell's text is bold (the grid's font otherwise).
  bool cellFontBold() const;
  void setCellFontBold(bool bold);
  bool cellFontBold(int row, int col) const;

  // The current cell.
  int row() const;
  void setRow(int row);
  int col() const;
  void setCol(int col);
  const std::string& text() const;  // of the current cell
  void setText(std::string text);

  // Adds a row (cells separated by tabs) at the end or before `index`.
  void addItem(const std::string& tabSeparated, int index = -1);
  void removeItem(int row);
  void clear();  // empties every cell, keeps the rows and columns

  bool focusable() const override { return true; }

  // The user clicks a cell: it becomes the current cell, then Click (and DblClick for a double click).
  // A cell of a fixed row cannot become current: a click there, or on the grid's empty area (row or
  // column -1), leaves Row and Col as they were and still raises Click.
  void clickCell(int row, int col);
  void dblClickCell(int row, int col);

 protected:
  // A spreadsheet's cell events name the heading cells too: there, a click on one makes it current.
  virtual bool headingsTakeClicks() const { return false; }

 private:
  void checkCell(int row, int col) const;
};

}  // namespace forms
