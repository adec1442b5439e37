// SPDX-License-Identifier: MIT
// The threading window's print sheet: the units line, the head in rows 5, 6 and 8, material, insert,
// thread, and the result box with the infeed table in columns 4 to 6.
#include "app/calculators/skeleton/PrintSheet.h"
#include "app/calculators/skeleton/ReportValues.h"
#include "app/calculators/threading/frmThreading.h"
#include "app/core/Language.h"

using modQuorix::GetText;

namespace {

constexpr CellLook Section{.bold = true, .size = 10};
constexpr SheetHeadRows ThreadingHead{.title = 5, .header = 6, .hostLineOrFirstHeading = 8};
constexpr int TableColumn = PrintSheet::BorderColumn;
// Wide enough for the table's longest texts on paper in every language: the pass heading
// ("Gennemløb") and a value with its inch value ("0.20 / 0.0079").
constexpr double TableColumnWidth = 11;
constexpr double ValueColumnWidth = 12;

}  // namespace

void frmThreading::LayOutPrintSheet(PrintSheet& sheet) {
  sheet::SheetDocument& document = sheet.document();
  document.setColWidth(TableColumn, TableColumnWidth);
  document.setColWidth(PrintSheet::ValueColumn, ValueColumnWidth);
  document.setColWidth(PrintSheet::SecondValueColumn, ValueColumnWidth);
  const std::optional<std::string> description = GroupDescription();
  document.setText(TableColumn, PrintSheet::DateRow, UnitsLine());
  WriteSheetHead(sheet, GetText(1090) + " " + UpperCase(GetText(1077)), ThreadingHead);
  WriteSheetMaterial(sheet, Label1(0), description);

  sheet.heading(UpperCase(GetText(1209)), Section);
  sheet.item(Label1(3).caption(), cboGrade.text());
  sheet.item(GetText(1247), ProfileCode());
  sheet.item(lblParam(1).caption(), cboPoints.text());

  sheet.heading(UpperCase(GetText(1248)), Section);
  sheet.item(lblParam(2).caption(), DiameterValue());
  sheet.item(GetText(1220), PitchValue(true));
  sheet.item(lblParam(4).caption(), txtStarts.text());
  sheet.item(lblRes(4).caption(), LeadValue(true));
  sheet.item(lblRes(6).caption(), WithUnit(lblHelixAngle.caption(), lblRes(7)));

  const int resultBox = sheet.heading(UpperCase(Label1(2).caption()), Section);
  sheet.item(lblRes(0).caption(), WithUnit(lblVc.caption(), lblRes(1)));
  sheet.item(lblRes(2).caption(), WithUnit(lbln.caption(), lblRes(3)));
  sheet.skip(1);
  sheet.item(lblRes(8).caption(), WithUnit(lblShim.caption(), lblRes(7)) + " (" + ShimNote() + ")");
  sheet.skip(1);
  sheet.item(lblParam(6).caption(), txtnap.text());
  sheet.item(lblRes(10).caption(), WithUnit(lblap.caption(), lblRes(9)));
  sheet.item(UnitNote());
  sheet.item(GetText(1252));
  sheet.skip(1);

  // The table's caption and cells stand one column in, under the values.
  const int caption = sheet.nextRow();
  document.setText(TableColumn, caption, lblRes(11).caption());
  document.setCol(TableColumn);
  document.setRow(caption);
  document.setFontUnderline(true);
  sheet.skip(1);
  for (int row = 0; row < fgap.rows(); ++row) {
    const int sheetRow = sheet.nextRow();
    for (int col = 0; col < 3; ++col)
      document.setText(TableColumn + col, sheetRow, fgap.textMatrix(row, col));
    sheet.skip(1);
  }
  sheet.frameRows(resultBox, sheet.lastRow());
}
