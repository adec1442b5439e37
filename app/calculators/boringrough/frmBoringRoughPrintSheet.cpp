// SPDX-License-Identifier: MIT
// The rough boring window's print sheet: material, tool, insert, the result box, workpiece, machine and
// the estimated results, as the window shows them.
#include "app/calculators/boringrough/frmBoringRough.h"
#include "app/calculators/skeleton/PrintSheet.h"
#include "app/calculators/skeleton/ReportValues.h"
#include "app/core/Language.h"

using modQuorix::GetText;

// Writes the sheet from the captions and texts the window shows at that moment, so values appear
// in the current unit system and language and nothing is calculated again. Sections follow one
// another from material to estimated results, each item landing under the heading written before
// it.
void frmBoringRough::LayOutPrintSheet(PrintSheet& sheet) {
  const std::optional<std::string> description = GroupDescription();
  WriteSheetHead(sheet, 1207);
  WriteSheetMaterial(sheet, Label1(0), description);

  SheetHeading(sheet, GetText(1208));
  sheet.item(lblParam(8).caption(), txtKr.text() + lblParam(9).caption());
  SheetHeading(sheet, GetText(1209));
  sheet.item(Label1(3).caption(), cboGrade.text());
  sheet.item(lblParam(10).caption(), WithUnit(txtre.text(), lblParam(11)));

  const int resultBox = SheetHeading(sheet, Label1(2).caption());
  sheet.item(lblRes(0).caption(), CuttingSpeedValue());
  // The total is the last entry of the ap list: diameters 50, 60 and 80 give steps of 5 and 10, so
  // 15.
  sheet.item(lblRes(20).caption(), WithUnit(TotalStepDepth(), lblRes(21)));
  sheet.item(lblParam(0).caption(), WithUnit(txtfz.text(), lblParam(1)));
  // Must come before the next heading, or lastRow would take that section into the frame.
  sheet.frameRows(resultBox, sheet.lastRow());

  SheetHeading(sheet, GetText(1210));
  sheet.item(lblParam(14).caption(), WithUnit(DiameterTexts(), lblParam(15)));
  sheet.item(lblParam(16).caption(), WithUnit(txtL.text(), lblParam(17)));
  SheetHeading(sheet, GetText(1211));
  sheet.item(lblParam(18).caption(), WithUnit(txtMaxn.text(), lblParam(20)));
  WriteSheetEstimatedResults(sheet);
}
