// SPDX-License-Identifier: MIT
// The parting and grooving window's print sheet: material, insert, the boxed result, workpiece,
// machine, the results from start to stop diameter and the productivity, as the window shows them.
#include "app/calculators/partgroov/frmPartGroov.h"
#include "app/calculators/skeleton/PrintSheet.h"
#include "app/calculators/skeleton/ReportValues.h"
#include "app/core/Language.h"

using modQuorix::GetText;

namespace {

constexpr CellLook Section{.bold = true, .size = 10};
constexpr CellLook SubSection{.underline = true};
// Items of a sub-section stand indented under its heading.
const std::string Indent = "  ";
// The material heading (or the host's products) follows the header row directly.
constexpr SheetHeadRows HeadRows{.title = 10, .header = 11, .hostLineOrFirstHeading = 12};

}  // namespace

void frmPartGroov::LayOutPrintSheet(PrintSheet& sheet) {
  const std::optional<std::string> description = GroupDescription();
  WriteSheetHead(sheet, 1093, HeadRows);
  WriteSheetMaterial(sheet, Label1(0), description);

  sheet.heading(UpperCase(GetText(1209)), Section);
  sheet.item(Label1(3).caption(), cboGrade.text());
  sheet.item(lblParam(12).caption(), WithUnit(txtla.text(), lblParam(13)));
  sheet.item(lblParam(8).caption(), WithUnit(txta.text(), lblParam(9)));
  sheet.item(lblParam(10).caption(), txtre(0).text(), WithUnit(txtre(1).text(), lblParam(11)));

  const int resultBox = sheet.heading(UpperCase(Label1(2).caption()), Section);
  sheet.item(lblRes(0).caption(), WithUnit(lblVc.caption(), lblRes(1)));
  sheet.item(lblParam(0).caption(), WithUnit(txtfn.text(), lblParam(1)));
  sheet.frameRows(resultBox, sheet.lastRow());

  sheet.heading(UpperCase(GetText(1210)), Section);
  sheet.item(lblParam(14).caption(), txtd(0).text(), WithUnit(txtd(1).text(), lblParam(15)));
  sheet.heading(UpperCase(GetText(1211)), Section);
  sheet.item(lblParam(16).caption(), WithUnit(txtn_max.text(), lblParam(17)));

  sheet.heading(UpperCase(Label1(5).caption()), Section);
  sheet.item(lblRes(2).caption(), WithUnit(lblVcStartStop.caption(), lblRes(3)));
  sheet.item(lblRes(4).caption(), WithUnit(lbln.caption(), lblRes(5)));
  sheet.item(lblRes(6).caption(), WithUnit(lblPc.caption(), lblRes(7)));
  sheet.heading(GetText(1212), SubSection);
  sheet.item(Indent + lblRes(8).caption(), WithUnit(lblQ.caption(), lblRes(9)));
  sheet.item(Indent + lblRes(10).caption(), WithUnit(lblTc.caption(), lblRes(11)));
}
