// SPDX-License-Identifier: MIT
// The turning window's print sheet: material, tool, result box, workpiece, machine, estimated result,
// productivity and surface roughness, as the window shows them.
#include "app/calculators/skeleton/PrintSheet.h"
#include "app/calculators/skeleton/ReportValues.h"
#include "app/calculators/turning/frmTurning.h"
#include "app/core/Language.h"

using modQuorix::GetText;

namespace {

constexpr CellLook Section{.bold = true, .size = 10};
constexpr CellLook SubSection{.underline = true};
// Items of a sub-section stand indented under its heading.
const std::string Indent = "  ";

}  // namespace

// Rows follow the order of the calls, and the values are read from the controls, not from the
// component. Label indexes come from the design: lblRes has each caption at an even index and its
// unit at the next one.
void frmTurning::LayOutPrintSheet(PrintSheet& sheet) {
  const std::optional<std::string> description = GroupDescription();
  WriteSheetHead(sheet, 1093);
  WriteSheetMaterial(sheet, Label1(0), description);

  // For round inserts the box holds the diameter, which is printed with the tool below instead.
  // Codes from 40 up, 40 being profiling in the help pictures, have no angle section.
  if (!bRound && iFormel < 40) {
    sheet.heading(GetText(1208), Section);
    sheet.item(lblParam(8).caption(), txtKriC.text() + lblParam(9).caption());
  }
  sheet.heading(UpperCase(GetText(1209)), Section);
  // False for "Conventional" and also when nothing is selected; the row then has the plain grade
  // caption and an empty third cell.
  const bool wiper = cboWiper.text().starts_with("Wiper");
  sheet.item(wiper ? Label1(3).caption() : GetText(1028), cboGrade.text(), wiper ? cboWiper.text() : "");
  if (bRound)
    sheet.item(lblParam(8).caption(), WithUnit(txtKriC.text(), lblParam(9)));
  else
    sheet.item(lblParam(10).caption(), WithUnit(txtre.text(), lblParam(11)));

  // The heading's row is kept as the top of the frame drawn below. frameRows closes it at the last
  // row written so far, so an item belongs in the box only if it is added before that call.
  const int resultBox = sheet.heading(UpperCase(Label1(2).caption()), Section);
  sheet.item(lblRes(0).caption(), WithUnit(lblVc.caption(), lblRes(1)));
  sheet.item(lblParam(12).caption(), WithUnit(txtap.text(), lblParam(13)));
  sheet.item(lblParam(0).caption(), WithUnit(txtfn.text(), lblParam(1)));
  sheet.frameRows(resultBox, sheet.lastRow());

  sheet.heading(UpperCase(GetText(1210)), Section);
  // The diameters go into two cells, and the unit stands only after the second.
  sheet.item(lblParam(14).caption(), txtd(0).text(), WithUnit(txtd(1).text(), lblParam(15)));
  sheet.item(lblParam(16).caption(), WithUnit(txtlz.text(), lblParam(17)));
  sheet.heading(UpperCase(GetText(1211)), Section);
  // The unit is lblParam(20), not the label after the caption's index: lblParam(19) is the caption
  // of the passes.
  sheet.item(GetText(1166), WithUnit(txtMaxn.text(), lblParam(20)));

  sheet.heading(UpperCase(Label1(5).caption()), Section);
  sheet.item(lblRes(10).caption(), WithUnit(lblVcStartStop.caption(), lblRes(11)));
  sheet.item(lblRes(2).caption(), WithUnit(lbln.caption(), lblRes(3)));
  sheet.item(lblRes(8).caption(), WithUnit(lblPc.caption(), lblRes(9)));
  sheet.heading(GetText(1212), SubSection);
  sheet.item(Indent + lblRes(4).caption(), WithUnit(lblQ.caption(), lblRes(5)));
  sheet.item(Indent + lblRes(6).caption(), WithUnit(lblTc.caption(), lblRes(7)));
  // A host may open the window with a code above 40: the sheet then ends with the cutting time.
  if (iFormel > 40) return;
  // Code 40 itself still reaches these rows, although it skipped the angle section, because that
  // test is below 40 and this one above 40.
  sheet.item(Indent + lblParam(6).caption(), WithUnit(txtt.text(), lblParam(7)));
  sheet.item(Indent + lblParam(19).caption(), txtnap.text());
  sheet.heading(GetText(1213), SubSection);
  sheet.item(Indent + lblRes(12).caption(), WithUnit(lblRt.caption(), lblRes(13)));
  sheet.item(Indent + lblRes(14).caption(), WithUnit(lblRa.caption(), lblRes(15)));
  sheet.item(Indent + lblRes(16).caption(), WithUnit(lblRMS.caption(), lblRes(17)));
}
