// SPDX-License-Identifier: MIT
// A report sheet laid out the way the calculators fill theirs: date, title with overflow, header,
// headings, items, a framed result box and an underlined sub-heading.
#pragma once

#include "platform/sheet/SheetDocument.h"

namespace sheettest {

// These texts are also searched for in the printed PDF. At 46 characters the title is far longer
// than column 3 with its width of 20, so it needs its neighbours' room.
inline constexpr const char* kTitle = "CUTTING DATA FOR GENERAL TURNING AND PROFILING";
inline constexpr const char* kCzechGroup = "Nelegovaná ocel, žíhaná — čšťůř";
inline constexpr const char* kPolishHeader = "Toczenie ogólne: żółć, ąę, ŁŚŹ";

// Draws the sides row by row, then the top and bottom edges as blocks. setCellBorder adds to the
// sides a cell already has, so the corner in column 3 of the first row ends up with left and top.
// The last block stays selected afterwards.
inline void frameResultBox(sheet::SheetDocument& doc, int firstRow, int lastRow) {
  for (int row = firstRow; row <= lastRow; ++row) {
    doc.setCol(3);
    doc.setRow(row);
    doc.setCellBorder({.left = true});
    doc.setCol(6);
    doc.setCellBorder({.right = true});
  }
  doc.selectBlock(3, firstRow, 6, firstRow);
  doc.setCellBorder({.top = true});
  doc.selectBlock(3, lastRow, 6, lastRow);
  doc.setCellBorder({.bottom = true});
}

inline sheet::SheetDocument sampleReport() {
  sheet::SheetDocument doc;
  doc.setColWidth(3, 20);
  doc.setText(7, 2, "2024-05-17");

  // Font calls act on the current cell, while setText names its own cell and does not move it. The
  // column therefore stays 3 from here to the result box, and a setRow comes before the fonts of
  // each heading.
  doc.setCol(3);
  doc.setRow(10);
  doc.setAllowCellOverflow(true);
  doc.setText(3, 10, kTitle);
  doc.setFontBold(true);
  doc.setFontSize(14);

  doc.setRow(11);
  doc.setFontSize(12);
  doc.setText(3, 11, kPolishHeader);

  doc.setRow(13);
  doc.setText(3, 13, "WORKPIECE  MATERIAL");
  doc.setFontBold(true);
  doc.setFontSize(12);
  doc.setText(3, 14, "QRG: P1.1");
  doc.setText(5, 14, kCzechGroup);
  doc.setText(3, 15, "HB");
  doc.setText(5, 15, "180 Brinell");

  doc.setRow(17);
  doc.setText(3, 17, " RESULT");
  doc.setFontBold(true);
  doc.setFontSize(10);
  doc.setText(3, 18, "Cutting speed (Vc): ");
  doc.setText(5, 18, "245 m/min");
  doc.setText(3, 19, "ap: ");
  doc.setText(5, 19, "2.0 mm");
  doc.setText(3, 20, "fn : ");
  doc.setText(5, 20, "0.30 mm/rev");
  frameResultBox(doc, 17, 20);

  // Moves away from the block that frameResultBox left selected, before the underline is set.
  doc.setRow(22);
  doc.setText(3, 22, "Surface roughness");
  doc.setFontUnderline(true);
  doc.setText(3, 23, "  Ra :");
  doc.setText(5, 23, "=1.6 µm");
  // Fixes the end of the document at its last written row.
  doc.setMaxRows(23);
  return doc;
}

}  // namespace sheettest
