// SPDX-License-Identifier: MIT
// The fine boring window's print sheet: material, tool with the rows its kind and shank show, insert,
// the result box, workpiece, machine and the estimated results, as the window shows them.
#include "app/calculators/boringfine/frmBoringFine.h"
#include "app/calculators/skeleton/PrintSheet.h"
#include "app/calculators/skeleton/ReportValues.h"
#include "app/core/Language.h"

using modQuorix::GetText;

void frmBoringFine::LayOutPrintSheet(PrintSheet& sheet) {
  const std::optional<std::string> description = GroupDescription();
  WriteSheetHead(sheet, 1214);
  WriteSheetMaterial(sheet, Label1(0), description);

  SheetHeading(sheet, GetText(1208));
  sheet.item(lblParam(0).caption(), txtKr.text() + lblParam(1).caption());
  sheet.item(fraType.caption(), ChosenToolType());
  // The overhang and the bar diameter stand here while the window shows them, with their units.
  if (lblParam(20).visible()) sheet.item(lblParam(20).caption(), txtL3.text() + lblParam(21).caption());
  if (lblParam(18).visible()) sheet.item(lblParam(18).caption(), txtD21.text() + lblParam(19).caption());

  SheetHeading(sheet, GetText(1209));
  sheet.item(GetText(1130), cboWiper.text());
  sheet.item(Label1(3).caption(), cboGrade.text());
  sheet.item(lblParam(2).caption(), WithUnit(txtre.text(), lblParam(3)));

  const int resultBox = SheetHeading(sheet, Label1(2).caption());
  sheet.item(lblRes(0).caption(), CuttingSpeedValue());
  sheet.item(lblParam(10).caption(), WithUnit(txtap.text(), lblParam(11)));
  sheet.item(lblParam(4).caption(), WithUnit(txtfz.text(), lblParam(5)));
  sheet.frameRows(resultBox, sheet.lastRow());

  SheetHeading(sheet, GetText(1210));
  sheet.item(lblParam(12).caption(), WithUnit(txtd.text(), lblParam(13)));
  sheet.item(lblParam(14).caption(), WithUnit(txtL.text(), lblParam(15)));
  SheetHeading(sheet, GetText(1211));
  sheet.item(lblParam(16).caption(), WithUnit(txtMaxn.text(), lblParam(17)));
  WriteSheetEstimatedResults(sheet);
}
