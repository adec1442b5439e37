// SPDX-License-Identifier: MIT
// The milling window's print sheet: the material block, the parameters with the feed entered last,
// and the results with the two other feeds, as the window shows them and without units.
#include "app/calculators/milling/frmMilling.h"
#include "app/calculators/skeleton/PrintSheet.h"
#include "app/calculators/skeleton/ReportValues.h"
#include "app/core/Language.h"
#include "app/core/modQuorix.h"

using namespace modQuorix;

namespace {

constexpr int TitleRow = 10;
constexpr int FirstBodyRow = 12;  // no header line: row 11 stays empty
constexpr CellLook Heading{.bold = true};

// The row in 12 points, its label bold.
void emphasise(PrintSheet& sheet) {
  sheet.look({.size = 12}, true);
  sheet.look({.bold = true});
}

}  // namespace

void frmMilling::LayOutPrintSheet(PrintSheet& sheet) {
  const std::string description = GroupDescription().value_or("");
  sheet.document().setText(PrintSheet::DateColumn, PrintSheet::DateRow, TodayText());
  sheet.moveTo(TitleRow);
  sheet.item(GetText(1090));
  sheet.allowOverflow();
  sheet.look({.bold = true, .size = 14});
  sheet.moveTo(FirstBodyRow);
  if (gbFromHost) {
    // The comma stands also when the host named one product only.
    sheet.item(gsProduct1 + ", " + gsProduct2);
    sheet.look({.size = 12}, true);
    sheet.skip(1);
  }
  if (cboMtrlstnd.listIndex() >= 0) {
    sheet.item(lblLabel(4).caption(), cboMtrlstnd.text());
    emphasise(sheet);
    sheet.item(lblLabel(3).caption(), cboMaterial.text());
    emphasise(sheet);
    sheet.allowOverflow();
    sheet.item(cboMaterial.toolTipText(), description);
  } else {
    sheet.item(lblLabel(1).caption() + " " + cboQRG.text(), description);
    emphasise(sheet);
    sheet.allowOverflow();
  }
  sheet.item(lblLabel(2).caption(), txtHB.text());
  sheet.item(Label1(3).caption(), cboGrade.text());
  emphasise(sheet);

  // The feed entered last stands among the parameters, the two the calculation derived among the
  // results.
  const struct {
    forms::Label& caption;
    forms::TextBox& box;
  } feeds[] = {{lblParam(0), txtfz}, {lblParam(2), txtHex}, {lblParam(4), txthm}};
  const int entered = iFeedInput >= 1 && iFeedInput <= 3 ? iFeedInput - 1 : 1;
  sheet.heading(GetText(1095), Heading);
  sheet.item(feeds[entered].caption.caption(), feeds[entered].box.text());
  sheet.item(lblParam(6).caption(), txtd.text());
  sheet.item(lblParam(8).caption(), txtKriCD3.text());
  sheet.item(lblParam(10).caption(), txtz.text());
  sheet.item(lblParam(12).caption(), txtap.text());
  sheet.item(lblParam(16).caption(), txtaeiDw.text());
  sheet.item(lblParam(14).caption(), txtaeDm.text());

  sheet.heading(GetText(1031), Heading);
  for (int i = 0; i < 3; ++i)
    if (i != entered) sheet.item(feeds[i].caption.caption(), feeds[i].box.text());
  // The vfm row too: a general-milling window hides it, and the sheet shows its empty or zero value.
  const std::pair<int, forms::Label*> results[] = {{0, &lblVc}, {2, &lbln},  {4, &lblVf},     {6, &lblVfm},
                                                   {8, &lblPc}, {10, &lblQ}, {12, &lblTorque}};
  for (auto [caption, value] : results) sheet.item(lblRes(caption).caption(), value->caption());
}
