// SPDX-License-Identifier: MIT
// The calculation-formulas window's print: the material and grade of the milling window, then the
// window's inputs and calculated values as its boxes show them, without units.
#include "app/calculators/milling/frmCalculations.h"
#include "app/calculators/milling/frmMilling.h"
#include "app/calculators/skeleton/PrintSheet.h"
#include "app/calculators/skeleton/ReportValues.h"
#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/windows/frmPrint.h"
#include "platform/automation/AutomationError.h"

using namespace modQuorix;

namespace {

// The last result row: the results heading stands on row 25 and its six values follow on rows 26
// to 31. A result added or removed below moves this number too.
constexpr int LastRow = 31;

}  // namespace

// The preview belongs to the milling window: its dialog and caption serve Save as, and its bNoDefault
// is set when the preview closes.
void frmCalculations::PrintCalculations() {
  // The closed-window error raised below also ends in the error box instead of reaching the
  // caller.
  try {
    CalculatorWindow* milling = ParentForm.calculator();
    if (!milling) automation::raise(automation::err::ObjectRequired, name(), "The milling window is closed.");
    frmPrint::Open(*milling, [this](frmPrint& preview) { FillPrintSheet(preview); });
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

void frmCalculations::FillPrintSheet(frmPrint& preview) {
  // The cast is needed for the milling window's own lists and labels; it gives null for no form as
  // well as for a form of another class, and both raise the same error.
  auto* milling = dynamic_cast<frmMilling*>(ParentForm.form());
  if (!milling) automation::raise(automation::err::ObjectRequired, name(), "The milling window is closed.");
  frmMilling& w = *milling;
  sheet::SheetDocument& document = preview.sprDocument;
  document.setColWidth(PrintSheet::LabelColumn, PrintSheet::LabelColumnWidth);
  PrintSheet sheet(document);
  document.setText(PrintSheet::DateColumn, PrintSheet::DateRow, TodayText());
  sheet.moveTo(10);
  sheet.allowOverflow();
  sheet.item(GetText(1176));
  sheet.look({.bold = true, .size = 14});
  sheet.moveTo(12);
  auto emphasised = [&](const std::string& label, const std::string& value) {
    sheet.item(label, value);
    sheet.look({.size = 12}, true);
    sheet.look({.bold = true});
  };
  // Without a chosen standard one row names the material group; otherwise standard and material
  // take two. The grade therefore lands on row 13 or 14.
  if (w.cboMtrlstnd.listIndex() < 0) {
    emphasised(w.lblLabel(1).caption(), w.cboQRG.text());
  } else {
    emphasised(w.lblLabel(4).caption(), w.cboMtrlstnd.text());
    emphasised(w.lblLabel(3).caption(), w.cboMaterial.text());
  }
  // This Label1 is the milling window's, where index 3 titles the insert grade; in this window
  // Label1(3) names ap.
  emphasised(w.Label1(3).caption(), w.cboGrade.text());

  // A fixed row, so the inputs start at the same place whether the material took one row or two.
  sheet.moveTo(16);
  sheet.item(GetText(1095));
  sheet.look({.bold = true});
  // The diameter label is visible only when the Kr row holds iC or D3; otherwise the row is named
  // by the literal "Kr".
  const std::pair<std::string, const forms::TextBox*> inputs[] = {
      {Label2(0).caption(), &txtfz},
      {Label1(0).caption(), &txtDc},
      {Label1(2).visible() ? Label1(2).caption() : "Kr", &txtKr},
      {Label1(1).caption(), &txtZc},
      {Label1(3).caption(), &txtap},
      {Label1(5).caption(), &txtaei},
      {Label1(4).caption(), &txtae},
  };
  for (const auto& [label, box] : inputs) sheet.item(label, box->text());

  sheet.moveTo(25);
  sheet.item(GetText(1177));
  sheet.look({.bold = true});
  // Q and Mc are labels rather than boxes, so the pairs hold copied texts, not box pointers as
  // above.
  const std::pair<const forms::Label*, std::string> results[] = {
      {&Label2(1), txtVc.text()}, {&Label2(4), txtn.text()},    {&Label2(2), txtVf.text()},
      {&Label2(3), txtPc.text()}, {&Label3(0), lblQ.caption()}, {&Label3(1), lblMc.caption()},
  };
  for (const auto& [label, value] : results) sheet.item(label->caption(), value);
  document.setMaxRows(LastRow);
}
