// SPDX-License-Identifier: MIT
// The holemaking window's print sheet: the rows of its report, labels in column 3 and values with
// their units in column 5, as the window shows them.
#include "app/calculators/holemaking/frmDrilling.h"
#include "app/calculators/skeleton/PrintSheet.h"
#include "app/calculators/skeleton/ReportValues.h"
#include "app/core/Language.h"
#include "app/core/modQuorix.h"

using namespace modQuorix;

namespace {

constexpr CellLook Larger{.size = 12};
constexpr CellLook Strong{.bold = true};

}  // namespace

// The rows are read from the window's captions and boxes as text and nothing is calculated again,
// so the sheet carries the units, the rounding and the blanks of the last results shown. The order
// of the calls is the order of the rows, and a look call comes after the item it styles.
void frmDrilling::LayOutPrintSheet(PrintSheet& sheet) {
  const std::string description = GroupDescription().value_or("");
  sheet.document().setText(PrintSheet::DateColumn, PrintSheet::DateRow, TodayText());
  sheet.item(GetText(1092));
  sheet.allowOverflow();
  sheet.look({.bold = true, .size = 14});
  sheet.moveTo(13);
  if (gbFromHost) {
    // With an empty second product the first stands alone, without a trailing comma.
    sheet.item(gsProduct2.empty() ? gsProduct1 : gsProduct1 + ", " + gsProduct2);
    sheet.look(Larger, true);
    sheet.skip(1);
  }
  sheet.item(GetText(1254), lblHeader.caption());
  sheet.look({.bold = true, .size = 12}, true);
  sheet.skip(2);

  // The material rows in the larger size; the hardness row keeps the sheet's own.
  if (cboMtrlstnd.listIndex() < 0) {
    sheet.item(lblLabel(1).caption(), cboQRG.text() + "  " + description);
    sheet.look(Larger, true);
  } else {
    sheet.item(lblLabel(4).caption(), cboMtrlstnd.text());
    sheet.look(Larger, true);
    sheet.item(lblLabel(3).caption(), cboMaterial.text());
    sheet.look(Larger, true);
    sheet.item("", cboMaterial.toolTipText() + "  " + description);
    sheet.look(Larger, true);
  }
  sheet.item(lblLabel(2).caption(), WithUnit(txtHB.text(), lblLabel(5)));
  // The caption is read from the window because RefreshTexts gives it text 1028 for drill types
  // 11, 12, 14 and 21.
  sheet.item(Label1(3).caption(), cboGrade.text());
  sheet.look(Larger, true);
  if (cboWiper.visible()) {
    sheet.item(GetText(1255), cboWiper.text());
    sheet.look(Larger, true);
  }
  sheet.skip(2);

  sheet.item(GetText(1095));
  sheet.look(Strong);
  sheet.item(lblParam(0).caption(), WithUnit(txtd.text(), lblParam(1)));
  sheet.item(lblParam(2).caption(), WithUnit(txtDepth.text(), lblParam(3)));
  sheet.item(lblParam(4).caption(), WithUnit(txtfn.text(), lblParam(5)));
  sheet.item(lblParam(6).caption(), WithUnit(txtVf.text(), lblParam(7)));
  sheet.item(lblParam(8).caption(), WithUnit(txtVc.text(), lblParam(9)));
  sheet.item(lblParam(10).caption(), WithUnit(txtn.text(), lblParam(11)));
  sheet.skip(1);

  // MarkResult switches this caption between texts 1031 and 1152, so the printed heading also
  // tells whether the result lay inside the recommended range.
  sheet.item(Label1(2).caption());
  sheet.look(Strong);
  sheet.item(lblRes(0).caption(), WithUnit(lblPc.caption(), lblRes(1)));
  sheet.item(lblRes(2).caption(), WithUnit(lblFf.caption(), lblRes(3)));
  sheet.item(lblRes(4).caption(), WithUnit(lblMc.caption(), lblRes(5)));
  sheet.item(lblRes(6).caption(), WithUnit(lblQ.caption(), lblRes(7)));
  sheet.skip(1);
  // Flow stands outside the visibility test below; after a failed coolant calculation its value is
  // empty.
  sheet.item(lblRes(8).caption(), WithUnit(lblql.caption(), lblRes(9)));
  // One label's visibility decides for pressure, volume and the temperature advice, so these must
  // be shown and hidden together.
  if (lblRes(10).visible()) {
    sheet.item(lblRes(10).caption(), WithUnit(lblp.caption(), lblRes(11)));
    // The volume's unit is label 16, before its caption 17; in the other result rows the unit is
    // the caption's index plus one.
    sheet.item(lblRes(17).caption(), WithUnit(lblV.caption(), lblRes(16)));
    sheet.item(lblMsg.caption());
  }
  sheet.skip(1);
  // Without a hole depth above 0 both this value and the depth ratio are empty texts.
  sheet.item(lblRes(12).caption(), WithUnit(lblt.caption(), lblRes(13)));
  sheet.item(lblRes(14).caption(), WithUnit(lblHD.caption(), lblRes(15)));
}
